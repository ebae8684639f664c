/*
 * Builds a mailbox in memory, turns a test's choices into a task record, runs a scan on the two
 * and puts the outcome into text that a test can compare. The constructor leaves a task that can
 * run as it is, and a test then adds items, changes the choices or makes calls fail. Run passes
 * the rig itself as the observer, so the scan's callbacks fill the recorded lines. The layout is
 * read from the mailbox, but the count of duplicates comes from those lines and needs a run first.
 */
#include "tests/search/ScanRig.h"

#include "search/KindProfile.h"

#include <algorithm>

namespace
{

constexpr double SOME_DAY = 45000.5;

host::CMailbox MakeMailbox()
{
    host::CMailbox mailbox;
    mailbox.AddFolder(L"Mailbox");
    mailbox.AddFolder(L"Archive");
    for (const std::wstring& strPath : {FOLDER_A, FOLDER_B, ARCHIVE, TARGET, ARCHIVE_TARGET, ARCHIVE_DELETED_ITEMS})
        mailbox.AddFolder(strPath);
    mailbox.AddFolder(DELETED_ITEMS, host::MAIL_FOLDER, host::DEFAULT_DELETED_ITEMS);
    return mailbox;
}

} // namespace

std::vector<EOperation> OperationsOf(int nItemKind)
{
    using enum EOperation;
    // The position in the list, counted from 1, is the action's code, so the order matters: Move
    // is 3 for e-mail and 1 for the other kinds.
    if (nItemKind == ITEM_EMAIL)
        return {Flag, Unflag, Move, Copy, CopyAndFlag, Delete, DeletePermanently, MarkExpired};
    return {Move, Copy, Delete, DeletePermanently};
}

SReportItem StartLine(const std::wstring& strPath)
{
    return {REPORT_FOLDER, strPath + L"    Scanning the folder..."};
}

SReportItem CompletionLine(const std::wstring& strPath, int nDuplicates, int nScanned)
{
    return {REPORT_FOLDER, strPath + L"    Scanning the folder is completed. Duplicates: " +
                               std::to_wstring(nDuplicates) + L". Total scanned: " + std::to_wstring(nScanned) + L"."};
}

SReportItem FailedActionsLine(const std::wstring& strPath, int nFailed)
{
    return {REPORT_WARNING, strPath + L"    Failed to process " + std::to_wstring(nFailed) + L" of the duplicates."};
}

void PrintTo(const SReportItem& line, std::ostream* pStream)
{
    *pStream << line.nStatus << " \"" << host::ToUtf8(line.strText) << '"';
}

// The kind's code is the index into TEST_KINDS, whose rows must therefore follow the codes. The
// mode is kept twice, here and in the task record, so that a test can make the two disagree.
CScanRig::CScanRig(int nItemKind, int nSearchMode)
    : m_kind(TEST_KINDS[nItemKind]), m_outlook(MakeMailbox()), m_nSearchMode(nSearchMode)
{
    m_task.nSearchMode = nSearchMode;
    Choose({FOLDER_A});
    Choose(EOperation::DeletePermanently);
    for (const SCompareFieldRow& row : GetKindProfile(nItemKind).fields)
        m_task.abCompareFields[row.nField] = row.bChecked;
}

void CScanRig::Add(const std::wstring& strPath, const std::vector<std::wstring>& arrLabels)
{
    for (const std::wstring& strLabel : arrLabels)
        Mailbox().AddItem(
            strPath, {strLabel, m_kind.szClass, {{m_kind.szTitle, strLabel.substr(0, 1)}, {m_kind.szTime, SOME_DAY}}});
}

void CScanRig::MakeWorse(std::wstring_view label) const
{
    // One day is added for e-mail, where the later copy loses, and taken away for the other kinds,
    // where the earlier one does. Repeated calls add up.
    std::get<double>(Item(label).props[m_kind.szTime]) += m_kind.fWorse;
}

void CScanRig::Choose(const std::vector<std::wstring>& arrPaths)
{
    m_task.arrFolders.clear();
    for (const std::wstring& strPath : arrPaths)
        m_task.arrFolders.push_back(Describe(strPath));
}

void CScanRig::Choose(EOperation eOperation, const std::wstring& strTarget)
{
    const std::vector<EOperation> arrOperations = OperationsOf(m_kind.nKind);
    m_task.nAction = static_cast<int>(std::ranges::find(arrOperations, eOperation) - arrOperations.begin()) + 1;
    m_task.folderTarget = Describe(strTarget);
}

void CScanRig::TickOnly(const std::vector<size_t>& arrFields)
{
    m_task.abCompareFields = {};
    for (const size_t nField : arrFields)
        m_task.abCompareFields[nField] = 1;
}

void CScanRig::AnswerCalls(std::wstring_view member, host::Answer answer)
{
    // The lambda keeps a view of the name and not its characters, so the text must outlive the
    // scan, as a literal does.
    m_outlook.Intercept([=](const host::SCall& call) { return call.strMember == member ? answer : host::Answer::Run; });
}

void CScanRig::Run()
{
    RunScan(
        {m_kind.nKind, m_nSearchMode, m_task, m_bHasApplication ? m_outlook.Application().Get() : nullptr, m_patience},
        *this);

    EXPECT_THAT(m_outlook.Violations(), testing::IsEmpty());
    EXPECT_EQ(m_outlook.Counters().nLiveObjects, 0);
    EXPECT_LE(m_outlook.Counters().nOpenItemsPeak, 4);
}

std::string CScanRig::Layout() const
{
    std::wstring strLayout;
    for (const host::SFolder& folder : Mailbox().Folders())
    {
        if (!folder.arrItems.empty())
            strLayout += (strLayout.empty() ? L"" : L"; ") + folder.strName + L':';
        for (const host::StoredItemPtr& spItem : folder.arrItems)
            strLayout += L' ' + spItem->strLabel + (spItem->bCopy ? L"'" : L"");
    }
    return host::ToUtf8(strLayout);
}

int CScanRig::CountDuplicates() const
{
    const std::wstring& strText = m_arrDuplicatesTexts.back();
    // From "Duplicate notes:    2" this takes what follows the colon, and stoi skips the blanks.
    return std::stoi(strText.substr(strText.find(L':') + 1));
}

SFolderSimple CScanRig::Describe(const std::wstring& strPath) const
{
    const host::SFolder& folder = Mailbox().Folder(strPath);
    return {1, 0, folder.strEntryID, folder.strStoreID, strPath};
}
