#include "search/ScanTally.h"

#include "platform/Format.h"

#include <algorithm>
#include <utility>

void CScanTally::AddProgress(int nItems)
{
    m_nProgress += nItems;
    if (m_nProgressTotal != 0)
        ShowProgress(static_cast<int>(std::min(m_nProgress, m_nProgressTotal) * 100 / m_nProgressTotal));
}

void CScanTally::CompleteProgress()
{
    ShowProgress(100);
}

void CScanTally::ShowCounters()
{
    if (std::exchange(m_nScannedShown, m_nScanned) != m_nScanned)
        m_observer.OnScannedText(Format(m_kind.szScannedFormat, m_nScanned));
    if (std::exchange(m_nDuplicatesShown, m_nDuplicates) != m_nDuplicates)
        m_observer.OnDuplicatesText(Format(m_kind.szDuplicatesFormat, m_nDuplicates));
}

void CScanTally::ShowProgress(int nPercent)
{
    if (std::exchange(m_nPercentShown, nPercent) != nPercent)
        m_observer.OnProgress(nPercent);
}
