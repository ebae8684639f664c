// The model of Outlook's folders, with no window.
#include "wizard/FolderTree.h"
#include "shell/SessionState.h"
#include "tests/wizard/WizardFixture.h"

using namespace host;
using namespace testing;

namespace
{

class FolderTree : public CWizardFixture
{
protected:
    void Build(EFolderKind nWantedKind = KIND_EMAIL, bool bSortByName = false)
    {
        const CNameSpace nameSpace = g_spApp.GetNamespace().Value();
        std::vector<SFolderItem> arrStores;
        BuildFolderTree(nameSpace, nameSpace.GetFolders().Value(), nWantedKind, arrStores, 0, bSortByName);

        m_nodes.clear();
        m_arrPaths.clear();
        Note(arrStores, L"");
    }

    CTexts PathsBelow(const std::wstring& strParent) const
    {
        CTexts arrPaths;
        for (const std::wstring& strPath : m_arrPaths)
        {
            if (strPath.starts_with(strParent + L'/'))
                arrPaths.push_back(strPath.substr(strParent.size() + 1));
        }
        return arrPaths;
    }

    std::map<std::wstring, SFolderItem> m_nodes; // by path
    CTexts m_arrPaths;                           // from top to bottom

private:
    void Note(const std::vector<SFolderItem>& arrItems, const std::wstring& strPrefix)
    {
        for (const SFolderItem& item : arrItems)
        {
            m_arrPaths.push_back(strPrefix + item.strName);
            m_nodes.emplace(strPrefix + item.strName, item);
            Note(item.arrSubFolders, strPrefix + item.strName + L'/');
        }
    }
};

TEST_F(FolderTree, OnlyFoldersOfTheWantedKindAreBoldAndInColour)
{
    constexpr int DISTRIBUTION_LISTS = 7;
    Mailbox().AddFolder(L"Archive/Posts", POST_FOLDER);
    Mailbox().AddFolder(L"Archive/Lists", DISTRIBUTION_LISTS);
    Mailbox().AddFolder(L"Archive/Unreadable").fail = {L"DefaultItemType"};
    Mailbox().AddFolder(L"Holidays", CALENDAR_FOLDER);

    const std::tuple<const wchar_t*, EFolderKind, int> cases[] = {
        {L"Mailbox", KIND_EMAIL, 11},
        {L"Holidays", KIND_CALENDAR, 11},
        {L"Mailbox/Inbox", KIND_EMAIL, 1},
        {L"Mailbox/Drafts", KIND_EMAIL, 12},
        {L"Mailbox/Outbox", KIND_EMAIL, 5},
        {L"Mailbox/Sent Items", KIND_EMAIL, 9},
        {L"Mailbox/Deleted Items", KIND_EMAIL, 10},
        {L"Mailbox/Contacts", KIND_CONTACT, 7},
        {L"Mailbox/Tasks", KIND_TASK, 3},
        {L"Mailbox/Notes", KIND_NOTE, 4},
        {L"Mailbox/Journal", KIND_JOURNAL, 2},
        {L"Mailbox/Calendar", KIND_CALENDAR, 6},
        {L"Archive/Old", KIND_EMAIL, 0},
        {L"Archive/Posts", KIND_EMAIL, 0},
        {L"Archive/Lists", KIND_OTHER, 0},
        {L"Archive/Unreadable", KIND_OTHER, 0},
    };
    for (const EFolderKind nWanted : {KIND_EMAIL, KIND_CONTACT, KIND_JOURNAL, KIND_TASK, KIND_NOTE, KIND_CALENDAR})
    {
        Build(nWanted);
        for (const auto& [szPath, nKind, nImage] : cases)
        {
            SCOPED_TRACE(Message() << szPath << " when kind " << nWanted << " is wanted");
            const SFolderItem& node = m_nodes.at(szPath);
            EXPECT_EQ(node.nKind, nKind);
            EXPECT_EQ(node.nState, nKind == nWanted ? TVIS_BOLD : 0U);
            EXPECT_EQ(node.nImage, nKind == nWanted ? nImage : nImage + 13);
        }
    }
}

TEST_F(FolderTree, DefaultFolderIsKnownOnlyByBothOfItsIDs)
{
    Mailbox().Folder(L"Archive/Old").strEntryID = Mailbox().Folder(L"Mailbox/Inbox").strEntryID;
    Mailbox().Folder(L"Mailbox/Drafts").fail = {L"StoreID"};
    Build();
    EXPECT_EQ(m_nodes.at(L"Mailbox/Inbox").nImage, IMAGE_INBOX);
    EXPECT_EQ(m_nodes.at(L"Archive/Old").nImage, IMAGE_FOLDER);
    EXPECT_EQ(m_nodes.at(L"Mailbox/Drafts").nImage, IMAGE_FOLDER);

    g_bDefaultFoldersMissing = true;
    Build();
    EXPECT_EQ(m_nodes.at(L"Mailbox/Inbox").nImage, IMAGE_FOLDER);
}

TEST_F(FolderTree, SortsEveryLevelByCodeUnits)
{
    for (const std::wstring strName : {L"b", L"b/z", L"b/y", L"\uFF21", L"\u00E4", L"ab", L"B", L"a"})
        Mailbox().AddFolder(L"Archive/Old/" + strName);

    Build(KIND_EMAIL, false);
    EXPECT_EQ(m_arrPaths.front(), L"Mailbox");
    EXPECT_THAT(PathsBelow(L"Archive/Old"), ElementsAre(L"b", L"b/z", L"b/y", L"\uFF21", L"\u00E4", L"ab", L"B", L"a"));

    Build(KIND_EMAIL, true);
    EXPECT_EQ(m_arrPaths.front(), L"Archive");
    EXPECT_THAT(PathsBelow(L"Archive/Old"), ElementsAre(L"B", L"a", L"ab", L"b", L"b/y", L"b/z", L"\u00E4", L"\uFF21"));
}

TEST_F(FolderTree, SortKeepsOutlooksOrderAmongEqualNames)
{
    // Enough of them for an unstable sort to show. Each is told by its subfolder.
    CTexts arrExpected;
    for (int i = 0; i < 40; ++i)
    {
        const std::wstring strNumber = std::to_wstring(i);
        Mailbox().AddFolder(L"Archive/Old/" + strNumber).strName = L"Same";
        Mailbox().AddFolder(L"Archive/Old/" + strNumber + L'/' + strNumber);
        arrExpected.push_back(strNumber);
    }
    Build(KIND_EMAIL, true);
    EXPECT_EQ(PathsBelow(L"Archive/Old/Same"), arrExpected);
}

TEST_F(FolderTree, FailingCallLeavesAGapAndTheRestIsRead)
{
    for (const std::wstring strName : {L"A", L"A/1", L"A/2", L"B", L"B/1"})
        Mailbox().AddFolder(L"Archive/Old/" + strName);

    const std::pair<const wchar_t*, CTexts> cases[] = {
        {L"GetFolderFromID", {L"A", L"B", L"B/1"}}, {L"EntryID", {L"A", L"B", L"B/1"}},
        {L"Folders", {L"A", L"B", L"B/1"}},         {L"GetFirst", {L"A", L"B", L"B/1"}},
        {L"GetNext", {L"A", L"A/1", L"B", L"B/1"}}, {L"Name", {L"", L"/1", L"/2", L"B", L"B/1"}},
    };
    for (const auto& [szMember, arrExpected] : cases)
    {
        Mailbox().Folder(L"Archive/Old/A").fail = {szMember};
        Build();
        EXPECT_EQ(PathsBelow(L"Archive/Old"), arrExpected) << szMember;
    }

    Break(L"Folders");
    Build();
    EXPECT_THAT(m_arrPaths, IsEmpty());
}

} // namespace
