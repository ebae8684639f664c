/*
 * Counts fractional milliseconds from its construction, on a clock that never goes back; assigning
 * a fresh stopwatch restarts it.
 */
#pragma once

#include <chrono>

namespace bench
{

using Milliseconds = std::chrono::duration<double, std::milli>;

class CStopwatch
{
public:
    Milliseconds Elapsed() const { return std::chrono::steady_clock::now() - m_start; }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

} // namespace bench
