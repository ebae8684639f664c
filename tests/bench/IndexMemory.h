#pragma once

#include "tests/bench/Workload.h"

namespace bench
{

// How much the process's heaps have grown, in bytes per item, when a scan has filed its last item. It switches
// the cache of BSTRs off for good, so nothing should be timed afterwards.
double MeasureIndexMemory(CWorkload& workload);

} // namespace bench
