#pragma once

#include "tests/bench/Stopwatch.h"
#include "tests/bench/Workload.h"

namespace bench
{

// The least that a scan could cost: its six calls for each item, from a multithreaded apartment, with no window,
// no index and none of the add-in's wrappers.
Milliseconds TimeBareLoop(CWorkload& workload);

} // namespace bench
