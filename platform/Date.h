// Automation dates: days since 30 December 1899 in local time, with the time of day as the fraction.
#pragma once

#include <wtypes.h>

DATE GetLocalNow();

// Compares two dates as moments in time.
bool IsEarlier(DATE dtLeft, DATE dtRight);
