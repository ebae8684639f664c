#pragma once

#include "tests/bench/Stopwatch.h"

namespace bench
{

struct SConnectionTimes
{
    Milliseconds load; // finding and loading the DLL, and creating the add-in
    Milliseconds connect;
};

// Loads the registered DLL, connects it with its notice suppressed, and unloads it.
SConnectionTimes TimeConnection();

} // namespace bench
