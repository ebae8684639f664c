/*
 * Fills a host's Inbox with generated e-mails, describes the task that scans them, and checks
 * afterwards that a run made the expected calls and showed the expected counts. The choice of keys
 * affects both the contents and the number of calls expected, so a change to one must be matched
 * in the other.
 */
#include "tests/bench/Workload.h"

#include "platform/Format.h"
#include "search/Actions.h"
#include "search/KindProfile.h"

namespace bench
{
namespace
{

constexpr wchar_t INBOX[] = L"Mailbox/Inbox";

constexpr int CALLS_PER_ITEM = 6;
constexpr int CALLS_PER_DIGEST = 4;      // DownloadState, Attachments, their Count, and Body
constexpr int MOST_CALLS_TO_SET_UP = 30; // in a crowd, with its one comparison

// The key sets the subject and the sender, and the serial number sets the rest. Senders repeat
// after 50 keys, so keys 1 and 51 share one, but their subjects still differ. The reference at the
// end of the body keeps e-mails with equal keys from being duplicates.
host::SItem MakeEmail(int nSerial, int nKey)
{
    std::wstring strBody;
    for (int i = 0; i < 20; ++i)
        strBody += L"Please find the figures for this week below.\r\n";
    strBody += Format(L"Our reference: %05d", nSerial);

    return {.strLabel = std::to_wstring(nSerial),
            .props = {{L"Subject", Format(L"RE: Delivery schedule and invoice for order %d", nKey)},
                      {L"SenderEmailAddress", Format(L"firstname.lastname%d@example.com", nKey % 50)},
                      {L"Body", strBody},
                      {L"ReceivedTime", 45000 + nSerial / 100.0}}};
}

} // namespace

CWorkload::CWorkload(int nItems, EKeys eKeys) : m_nItems(nItems), m_eKeys(eKeys)
{
    for (int i = 1; i <= nItems; ++i)
        m_outlook.Mailbox().AddItem(INBOX, MakeEmail(i, eKeys == EKeys::Shared ? 0 : i));
}

STaskInfo CWorkload::Task(int nSearchMode) const
{
    const host::SFolder& inbox = m_outlook.Mailbox().Folder(INBOX);
    STaskInfo task{
        .nSearchMode = nSearchMode,
        .arrFolders = {{.nValid = 1, .strEntryID = inbox.strEntryID, .strStoreID = inbox.strStoreID, .strName = INBOX}},
        .nAction = ACTION_EMAIL_FLAG};
    for (const SCompareFieldRow& row : GetKindProfile(ITEM_EMAIL).fields)
        task.abCompareFields[row.nField] = row.bChecked;
    return task;
}

void CWorkload::CheckCalls() const
{
    // 2,000 distinct e-mails must take 12,000 to 12,030 calls, and 2,000 with a shared key 20,000
    // to 20,030. Too few is an error as well, as the time would then be that of a scan which left
    // something out.
    const int nExpected = m_nItems * (CALLS_PER_ITEM + (m_eKeys == EKeys::Shared ? CALLS_PER_DIGEST : 0));
    const int nCalls = m_outlook.Counters().nInvoke;
    if (nCalls < nExpected || nCalls > nExpected + MOST_CALLS_TO_SET_UP)
        throw host::CError(Format(L"%d e-mails took %d calls instead of about %d", m_nItems, nCalls, nExpected));
    if (!m_outlook.Violations().empty())
        throw host::CError(L"the host refused " + m_outlook.Violations().front());
}

void CWorkload::CheckCounters(const std::wstring& strScanned, const std::wstring& strDuplicates) const
{
    const SKindProfile& kind = GetKindProfile(ITEM_EMAIL);
    // No duplicates are expected for shared keys either, because the bodies differ.
    if (strScanned != Format(kind.szScannedFormat, m_nItems) || strDuplicates != Format(kind.szDuplicatesFormat, 0))
        throw host::CError(
            Format(L"%d distinct e-mails gave \"%s\" and \"%s\"", m_nItems, strScanned.c_str(), strDuplicates.c_str()));
}

} // namespace bench
