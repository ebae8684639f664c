#pragma once

#include "tests/bench/Stopwatch.h"
#include "tests/bench/Workload.h"

namespace bench
{

// Runs the task in the progress window: the time from opening the window until it offers to close.
Milliseconds TimeWindowScan(CWorkload& workload, int nSearchMode);

} // namespace bench
