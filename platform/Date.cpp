#include "platform/Date.h"

#include <oleauto.h>

#include <cmath>

namespace
{

// Before day 0 the days count backwards but the time of day still counts forwards.
double OnTimeLine(DATE dt)
{
    const double fDay = std::trunc(dt);
    return fDay + std::abs(dt - fDay);
}

} // namespace

DATE GetLocalNow()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    DATE dtNow = 0;
    SystemTimeToVariantTime(&now, &dtNow);
    return dtNow;
}

bool IsEarlier(DATE dtLeft, DATE dtRight)
{
    return OnTimeLine(dtLeft) < OnTimeLine(dtRight);
}
