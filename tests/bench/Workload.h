// A host whose Inbox holds e-mails of which no two are duplicates.
#pragma once

#include "search/TaskInfo.h"
#include "tests/host/Outlook.h"

namespace bench
{

enum class EKeys
{
    Distinct,
    Shared, // only the last words of the bodies differ, so all e-mails fall into one bucket
};

class CWorkload
{
public:
    explicit CWorkload(int nItems, EKeys eKeys = EKeys::Distinct);

    int Items() const { return m_nItems; }
    host::COutlook& Outlook() { return m_outlook; }

    // Scans the Inbox, comparing the properties that the wizard ticks by itself.
    STaskInfo Task(int nSearchMode) const;

    // These throw unless a run did the work that it is taken for: by the calls since the host's counters were
    // reset, and by the last texts of the window's two counters.
    void CheckCalls() const;
    void CheckCounters(const std::wstring& strScanned, const std::wstring& strDuplicates) const;

private:
    const int m_nItems;
    const EKeys m_eKeys;
    host::COutlook m_outlook;
};

} // namespace bench
