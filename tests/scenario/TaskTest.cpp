// From the button's click to the changed mailbox, through the built DLL.
#include "tests/host/Scenario.h"

#include <gmock/gmock.h>

namespace host
{
namespace
{

using testing::UnorderedElementsAreArray;

using Labels = std::vector<std::wstring>;

// The two scanned folders lie under different top-level folders and have names outside ASCII, so
// the whole path from the JSON to the result has to keep them.
constexpr wchar_t FIRST[] = L"Mailbox/Büro";
constexpr wchar_t SECOND[] = L"Archive/Old/旧";
constexpr wchar_t TARGET[] = L"Archive/Duplicates";
constexpr wchar_t DELETED[] = L"Mailbox/Deleted Items";

struct SKind
{
    const wchar_t* szClass;
    int nFolderType;
    const wchar_t* szTitle = L"Subject";
    const wchar_t* szTime = L"CreationTime";
};

// A task's kind is the index into this table, so the order is that of the codes: 3 is the note.
constexpr SKind KINDS[] = {
    {L"_MailItem", MAIL_FOLDER, L"Subject", L"ReceivedTime"},
    {L"_ContactItem", CONTACT_FOLDER, L"FullName"},
    {L"_TaskItem", TASK_FOLDER},
    {L"_NoteItem", NOTE_FOLDER},
    {L"_JournalItem", JOURNAL_FOLDER},
    {L"_AppointmentItem", CALENDAR_FOLDER},
};

// The number in a label is the item's age in days.
CMailbox MakeMailbox(const SKind& kind)
{
    CMailbox mailbox = CMailbox::WithDefaultFolders();
    mailbox.AddFolder(L"Archive");
    mailbox.AddFolder(L"Archive/Old");
    for (const wchar_t* szPath : {FIRST, SECOND, TARGET})
        mailbox.AddFolder(szPath, kind.nFolderType);

    // Read once, so that first-tie and second-tie, both 7 days old, get exactly the same time.
    const double dtNow = Now();
    const auto Add = [&](const wchar_t* szPath, const wchar_t* szLabel, const wchar_t* szTitle, const wchar_t* szBody,
                         int nDays) -> SItem& {
        return mailbox.AddItem(
            szPath,
            {szLabel, kind.szClass, {{kind.szTitle, szTitle}, {L"Body", szBody}, {kind.szTime, dtNow - nDays}}});
    };
    // The items titled X with the body Grüße are the copies. near4 differs from them in title and
    // body by the spelling of the body alone, so it is a duplicate just in the cases whose chosen
    // fields do not tell it apart. The two ties share title, body and time across the folders.
    Add(FIRST, L"x8", L"X", L"Grüße", 8);
    Add(FIRST, L"x40", L"X", L"Grüße", 40);
    Add(FIRST, L"x3", L"X", L"Grüße", 3);
    Add(FIRST, L"near4", L"X", L"Grüsse", 4);
    Add(FIRST, L"first-tie", L"Y", L"", 7);
    Add(SECOND, L"x7", L"X", L"Grüße", 7);
    Add(SECOND, L"second-tie", L"Y", L"", 7);
    // Has the copies' text but another class, and no case lists it as a duplicate.
    Add(SECOND, L"meeting", L"X", L"Grüße", 2).strClass = L"_MeetingItem";
    return mailbox;
}

// What becomes of a duplicate.
struct SEffect
{
    // Tells whether the duplicate remains in its folder; szArrivesIn names the folder that gains
    // an item for it.
    bool bStays;
    const wchar_t* szArrivesIn;
    bool bFlagged = false;
};

constexpr SEffect COPIED_AND_FLAGGED{true, TARGET, true};
constexpr SEffect COPIED{true, TARGET};
constexpr SEffect MOVED{false, TARGET};
constexpr SEffect BINNED{false, DELETED};
constexpr SEffect DESTROYED{false, L""};

struct SCase
{
    const char* szName;
    const char* szTask; // scans FIRST and SECOND, and has TARGET for its target
    bool bSecondFolderLeads;
    SEffect effect;
    // In EmailEachFolder x40 is the oldest of x40, x8 and x3, so x8 and x3 are listed; x7 has no
    // copy in its own folder. With a limit of 10 days x40 is left out, and TaskEachFolder lists
    // just x8 because the newer x3 stays.
    Labels duplicates;

    // GoogleTest finds this function by its name and prints the case's name in place of its raw
    // bytes.
    friend void PrintTo(const SCase& test, std::ostream* pStream) { *pStream << test.szName; }
};

// Of e-mails the oldest copy stays, of the other kinds the newest, and in a tie the one in the leading folder.
// clang-format off
const SCase CASES[] = {
    {"EmailEachFolder",    R"({"kind": 0, "mode": 1, "action": 5})",
     false, COPIED_AND_FLAGGED, {L"x8", L"x3"}},
    {"EmailByPriority",    R"({"kind": 0, "mode": 2, "action": 7, "days": 30, "fields": [0, 1, 6]})",
     true,  DESTROYED, {L"x7", L"near4", L"x3", L"first-tie"}},
    {"ContactEachFolder",  R"({"kind": 1, "mode": 1, "action": 1, "fields": [0, 8, 104]})",
     false, MOVED,     {L"x40", L"x8"}},
    {"ContactByPriority",  R"({"kind": 1, "mode": 2, "action": 3})",
     false, BINNED,    {L"x40", L"x8", L"x7", L"second-tie"}},
    {"TaskEachFolder",     R"({"kind": 2, "mode": 1, "action": 4, "days": 10})",
     false, DESTROYED, {L"x8"}},
    {"TaskByPriority",     R"({"kind": 2, "mode": 2, "action": 2, "days": 365})",
     true,  COPIED,    {L"x40", L"x8", L"x7", L"first-tie"}},
    {"NoteEachFolder",     R"({"kind": 3, "mode": 1, "fields": [0]})",
     false, BINNED,    {L"x40", L"x8", L"near4"}},
    {"NoteByPriority",     R"({"kind": 3, "mode": 2, "action": 1, "fields": [1]})",
     true,  MOVED,     {L"x40", L"x8", L"x7", L"first-tie"}},
    {"JournalEachFolder",  R"({"kind": 4, "mode": 1, "action": 2})",
     false, COPIED,    {L"x40", L"x8"}},
    {"JournalByPriority",  R"({"kind": 4, "mode": 2, "action": 4, "days": 5, "fields": [0, 2]})",
     false, DESTROYED, {L"near4"}},
    {"CalendarEachFolder", R"({"kind": 5, "mode": 1, "action": 3, "fields": [1, 22]})",
     false, BINNED,    {L"x7"}},
    {"CalendarByPriority", R"({"kind": 5, "mode": 2, "action": 1, "days": 20})",
     true,  MOVED,     {L"x8", L"x7", L"first-tie"}},
};
// clang-format on

std::vector<SItem> ExpectedItems(const CMailbox& before, const std::wstring& strPath, const SCase& test)
{
    // Starts from the items before the run: duplicates drop out unless they stay, and the
    // destination gains one item for each.
    std::vector<SItem> arrItems;
    for (SItem& item : before.Items(strPath))
    {
        const bool bDuplicate = std::ranges::count(test.duplicates, item.strLabel);
        if (bDuplicate && test.effect.bFlagged)
            item.props.insert({{L"FlagStatus", 2}, {L"FlagIcon", 6}});
        if (!bDuplicate || test.effect.bStays)
            arrItems.push_back(item);
    }
    // Taken from the mailbox before the run and so without the flag: just the original is expected
    // to carry it.
    if (strPath == test.effect.szArrivesIn)
        for (const std::wstring& strLabel : test.duplicates)
            arrItems.push_back(before.Item(strLabel));
    return arrItems;
}

void ExpectCleanEnd(const Json& result)
{
    EXPECT_EQ(result["report"].back(), (Json{{"status", 0}, {"text", "Successfully finished."}}));
    EXPECT_EQ(result["violations"], Json::array());
    // Items have to be released while the scan goes on: MakeMailbox puts 8 items into the scanned
    // folders, twice this limit.
    EXPECT_LE(result["openItemsPeak"], 4);
    EXPECT_EQ(result["liveObjects"], 0);
    EXPECT_EQ(result["canUnload"], true);
}

using WholeTask = testing::TestWithParam<SCase>;

TEST_P(WholeTask, ChangesTheDuplicatesAndNothingElse)
{
    const SCase& test = GetParam();
    Json task = Json::parse(test.szTask);
    task["folders"] = Json::array({ToUtf8(FIRST), ToUtf8(SECOND)});
    // The order of the folders is their priority, which decides the ties in mode 2.
    if (test.bSecondFolderLeads)
        std::swap(task["folders"][0], task["folders"][1]);
    task["target"] = ToUtf8(TARGET);
    const CMailbox before = MakeMailbox(KINDS[task["kind"].get<int>()]);

    const Json result = RunScenario({{"folders", WriteFolders(before)}, {"task", task}});

    const CMailbox after = ReadMailbox(result);
    // Goes through the folders that the task does not name as well, which must be unchanged.
    for (const SFolder& folder : before.Folders())
        EXPECT_THAT(after.Items(folder.strPath), UnorderedElementsAreArray(ExpectedItems(before, folder.strPath, test)))
            << ToUtf8(folder.strPath);
    // The space keeps a count of 4 from matching 14.
    EXPECT_THAT(result["counters"][1].get<std::string>(),
                testing::EndsWith(" " + std::to_string(test.duplicates.size())));
    ExpectCleanEnd(result);
}

// The case names become part of the test names, so each szName must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, WholeTask, testing::ValuesIn(CASES), [](const auto& each) { return each.param.szName; });

TEST(SampleMailbox, ItsTaskDeletesTheLaterCopiesAndSparesTheNearMisses)
{
    const Json result = RunScenario(ReadJsonFile(SAMPLE_MAILBOX));

    EXPECT_THAT(ReadMailbox(result).Labels(L"Alex Morgan/Deleted Items"),
                testing::UnorderedElementsAre(L"budget-again", L"lunch-again", L"lunch-third", L"kick-off-again",
                                              L"ticket-again"));
    ExpectCleanEnd(result);
}

} // namespace
} // namespace host
