// Runs a scan with no window, on the host's own thread, and records what it tells.
#pragma once

#include "search/Actions.h"
#include "search/Scan.h"
#include "tests/host/Outlook.h"

#include <gmock/gmock.h>

// What the tests know of an item kind, without asking the code that they test.
struct STestKind
{
    int nKind;
    const wchar_t* szClass;
    const wchar_t* szTitle; // the property behind the first flag
    const wchar_t* szTime;
    double fWorse; // added to a time, makes a copy lose under the time rule
};

inline constexpr STestKind TEST_KINDS[] = {
    {ITEM_EMAIL, L"_MailItem", L"Subject", L"ReceivedTime", +1},
    {ITEM_CONTACT, L"_ContactItem", L"FullName", L"CreationTime", -1},
    {ITEM_TASK, L"_TaskItem", L"Subject", L"CreationTime", -1},
    {ITEM_NOTE, L"_NoteItem", L"Subject", L"CreationTime", -1},
    {ITEM_JOURNAL, L"_JournalItem", L"Subject", L"CreationTime", -1},
    {ITEM_CALENDAR, L"_AppointmentItem", L"Subject", L"CreationTime", -1},
};

inline constexpr int SEARCH_MODES[] = {SEARCH_EACH_FOLDER, SEARCH_BY_PRIORITY};

// The operations of a kind's actions, the first of which has the code 1.
std::vector<EOperation> OperationsOf(int nItemKind);

// The rig's folders. An item that moves within "Archive" keeps its id.
inline const std::wstring FOLDER_A = L"Mailbox/A";
inline const std::wstring FOLDER_B = L"Mailbox/B";
inline const std::wstring TARGET = L"Mailbox/Target";
inline const std::wstring DELETED_ITEMS = L"Mailbox/Deleted Items";
inline const std::wstring ARCHIVE = L"Archive/Old";
inline const std::wstring ARCHIVE_TARGET = L"Archive/Kept";
inline const std::wstring ARCHIVE_DELETED_ITEMS = L"Archive/Deleted Items";

inline const SReportItem SUCCESS_LINE{REPORT_SUCCEEDED, L"Successfully finished."};
inline const SReportItem FAILURE_LINE{REPORT_FAILED, L"Task failure."};
SReportItem StartLine(const std::wstring& strPath);
SReportItem CompletionLine(const std::wstring& strPath, int nDuplicates, int nScanned);
SReportItem FailedActionsLine(const std::wstring& strPath, int nFailed);
void PrintTo(const SReportItem& line, std::ostream* pStream);

// Unless told otherwise it deletes permanently in FOLDER_A, with the flags that the wizard offers.
class CScanRig : public IScanObserver
{
public:
    explicit CScanRig(int nItemKind = ITEM_EMAIL, int nSearchMode = SEARCH_EACH_FOLDER);

    host::CMailbox& Mailbox() const { return m_outlook.Mailbox(); }

    // One item for each label, in index order. Those whose labels begin with the same letter are
    // duplicates, and all have the same time.
    void Add(const std::wstring& strPath, const std::vector<std::wstring>& arrLabels);
    host::SItem& Item(std::wstring_view label) const { return Mailbox().Item(label); }
    // Lets the item lose to its duplicates under the time rule.
    void MakeWorse(std::wstring_view label) const;

    void Choose(const std::vector<std::wstring>& arrPaths);
    void Choose(EOperation eOperation, const std::wstring& strTarget = TARGET);
    void TickOnly(const std::vector<size_t>& arrFields);

    // Gives this answer to every call of the member, and lets all others run.
    void AnswerCalls(std::wstring_view member, host::Answer answer);

    // Also checks what holds for every scan: no violation, no leak and few open items.
    void Run();

    // The folders that are not empty, as in "A: x1 y; Target: x2'". The prime marks a copy.
    std::string Layout() const;
    int CountDuplicates() const;

    const STestKind& m_kind;
    host::COutlook m_outlook;
    STaskInfo m_task;
    std::chrono::milliseconds m_patience = std::chrono::seconds(60);
    bool m_bHasApplication = true;
    bool m_bStop = false;

    std::vector<SReportItem> m_arrReport;
    std::vector<int> m_arrProgress;
    std::vector<std::wstring> m_arrScannedTexts;
    std::vector<std::wstring> m_arrDuplicatesTexts;

private:
    void OnReportLine(const SReportItem& line) override { m_arrReport.push_back(line); }
    void OnProgress(int nPercent) override { m_arrProgress.push_back(nPercent); }
    void OnScannedText(const std::wstring& strText) override { m_arrScannedTexts.push_back(strText); }
    void OnDuplicatesText(const std::wstring& strText) override { m_arrDuplicatesTexts.push_back(strText); }
    bool IsStopRequested() const override { return m_bStop; }

    SFolderSimple Describe(const std::wstring& strPath) const;

    const int m_nSearchMode;
};
