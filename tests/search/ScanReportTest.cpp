// What a scan tells its window: the lines in each kind's and mode's own words, the counters, the progress.
#include "search/ScanTally.h"
#include "tests/search/ScanRig.h"

#include <cstdlib>

namespace
{

using testing::ElementsAre;

// Requests above this many bytes make the operator new below throw. SIZE_MAX means no limit, as no
// request can be larger. A test that lowers it must put it back before its expectations, which
// allocate too.
size_t g_nLargestAllocation = SIZE_MAX;

struct SWording
{
    std::wstring strCounted;
    std::wstring strNameSpaceFolder;
    std::wstring strDestination;
    std::wstring strItems;
    EReportStatus nOpenStatus;
    std::wstring strOpen;
};

SWording WordingOf(int nItemKind, int nMode)
{
    const bool bAcross = nMode == SEARCH_BY_PRIORITY;
    if (nItemKind == ITEM_EMAIL)
        return {L"emails",
                L"email folder",
                L"destination",
                bAcross ? L"e-mail messages" : L"email messages",
                REPORT_FOLDER_SKIPPED,
                L"Failed to open the folder."};

    // Indexed by the kind's code, so the order must follow the codes. The empty first entry keeps
    // the place of e-mail, which has returned above.
    const std::wstring strNoun = std::array{L"", L"contact", L"task", L"note", L"journal", L"calendar"}[nItemKind];
    const std::wstring strPlural = nItemKind == ITEM_CALENDAR ? L"calendar items" : strNoun + L's';
    const std::wstring strOpen = L"Can not open the folder!";
    if (bAcross)
        return {strPlural, strNoun + L" folder", L"destination", strNoun + L" items", REPORT_ERROR, strOpen};
    return {strPlural, L"folder", L"target", strPlural, REPORT_FOLDER_SKIPPED, strOpen};
}

template <class TCheck>
void ForEachKindAndMode(TCheck check)
{
    for (const STestKind& kind : TEST_KINDS)
        for (const int nMode : SEARCH_MODES)
        {
            SCOPED_TRACE(testing::Message() << kind.szClass << ", mode " << nMode);
            check(kind.nKind, nMode, WordingOf(kind.nKind, nMode));
        }
}

TEST(ScanReport, TheFirstFaultOfTheSetUpFailsTheTask)
{
    ForEachKindAndMode([](int nItemKind, int nMode, const SWording& wording) {
        // The order is that in which the scan looks at its set-up, and the loop below depends on
        // it. 3 minus a whole number never equals that number, so the record's mode then disagrees
        // with the one that the rig passes beside it.
        const std::pair<std::wstring, void (*)(CScanRig&)> faults[] = {
            {L"Unable to get name space!\n\nPlease ensure there is a default " + wording.strNameSpaceFolder +
                 L" in Outlook.",
             [](CScanRig& rig) { rig.AnswerCalls(L"GetNamespace", host::Answer::Fail); }},
            {L"Invaild Search Mode.", [](CScanRig& rig) { rig.m_task.nSearchMode = 3 - rig.m_task.nSearchMode; }},
            {L"There are not any selected folders.", [](CScanRig& rig) { rig.m_task.arrFolders.clear(); }},
            {L"None of the selected properties can be compared.", [](CScanRig& rig) { rig.TickOnly({}); }},
            {L"Failed to get the " + wording.strDestination + L" folder.",
             [](CScanRig& rig) {
                 rig.Choose(EOperation::Move);
                 rig.Mailbox().Folder(TARGET).fail = {L"GetFolderFromID"};
             }},
            {L"Failed to get the folder Deleted Items.",
             [](CScanRig& rig) { rig.Mailbox().Folder(DELETED_ITEMS).fail = {L"GetDefaultFolder"}; }},
        };
        // Each round has the fault at nFirst and those after it, which shows that the scan reports
        // the first and stops. With nFirst = 2 no property is ticked and two folders fail as well,
        // yet only the missing selection is reported.
        for (size_t nFirst = 0; nFirst < std::size(faults); ++nFirst)
        {
            CScanRig rig(nItemKind, nMode);
            rig.Add(FOLDER_A, {L"x2", L"x1"});
            for (size_t i = nFirst; i < std::size(faults); ++i)
                faults[i].second(rig);
            rig.Run();

            EXPECT_THAT(rig.m_arrReport, ElementsAre(SReportItem{REPORT_ERROR, faults[nFirst].first}, FAILURE_LINE));
            EXPECT_THAT(rig.m_arrScannedTexts, ElementsAre(L"Total " + wording.strCounted + L" scanned:    0"));
            EXPECT_THAT(rig.m_arrDuplicatesTexts, ElementsAre(L"Duplicate " + wording.strCounted + L":    0"));
            EXPECT_THAT(rig.m_arrProgress, ElementsAre());
            EXPECT_EQ(rig.Layout(), "A: x2 x1");
        }
    });
}

TEST(ScanReport, WithoutOutlookThereIsOnlyTheFinalLine)
{
    CScanRig rig;
    rig.m_bHasApplication = false;
    rig.Run();
    EXPECT_THAT(rig.m_arrReport, ElementsAre(FAILURE_LINE));
}

TEST(ScanReport, AFolderThatIsPassedOverGetsOneLineAndTheTaskGoesOn)
{
    ForEachKindAndMode([](int nItemKind, int nMode, const SWording& wording) {
        CScanRig rig(nItemKind, nMode);
        // FOLDER_A comes last and is the only one that can be scanned, so its lines prove that
        // none of the four before it ended the task.
        const std::vector<std::wstring> arrPaths = {TARGET, FOLDER_B, ARCHIVE, ARCHIVE_TARGET, FOLDER_A};
        for (const std::wstring& strPath : arrPaths)
            rig.Add(strPath, {strPath == FOLDER_A ? L"x2" : L"x", strPath == FOLDER_A ? L"x1" : L"x"});
        rig.Mailbox().Folder(FOLDER_B).fail = {L"GetFolderFromID"};
        rig.Mailbox().Folder(ARCHIVE).fail = {L"Items"};
        rig.Mailbox().Folder(ARCHIVE_TARGET).fail = {L"Count"};
        rig.Choose(arrPaths);
        rig.Choose(EOperation::Move);
        rig.Run();

        const std::wstring strNoItems = L"    Failed to get " + wording.strItems + L'.';
        const std::vector<SReportItem> arrExpected = {
            StartLine(TARGET),
            {REPORT_FOLDER_SKIPPED, TARGET + L"    This folder was skipped. It has been selected as the " +
                                        wording.strDestination + L" folder for found duplicates."},
            StartLine(FOLDER_B),
            {wording.nOpenStatus, FOLDER_B + L"    " + wording.strOpen},
            StartLine(ARCHIVE),
            {REPORT_WARNING, ARCHIVE + strNoItems},
            StartLine(ARCHIVE_TARGET),
            {REPORT_WARNING, ARCHIVE_TARGET + strNoItems},
            StartLine(FOLDER_A),
            CompletionLine(FOLDER_A, 1, 2),
            SUCCESS_LINE,
        };
        EXPECT_EQ(rig.m_arrReport, arrExpected);
        EXPECT_EQ(rig.Layout(), "A: x1; B: x x; Old: x x; Target: x x x2; Kept: x x");
        // The numbers follow from a total of 4: two items in the target and two in FOLDER_A, as
        // the other folders cannot be counted. Passing over the target gives 2 of 4, and then each
        // scanned item adds a quarter.
        EXPECT_THAT(rig.m_arrProgress, ElementsAre(50, 75, 100));
    });
}

TEST(ScanReport, TheCountersFollowEveryItemAcrossFolders)
{
    CScanRig rig(ITEM_NOTE);
    rig.Add(FOLDER_A, {L"x2", L"x1"});
    rig.Add(FOLDER_B, {L"y2", L"y1"});
    rig.Choose({FOLDER_A, FOLDER_B});
    rig.Run();
    // The rig's default mode takes each folder by itself, yet both counters run on from one folder
    // to the next: 3 and 4 are the items of FOLDER_B.
    EXPECT_THAT(rig.m_arrScannedTexts, ElementsAre(L"Total notes scanned:    1", L"Total notes scanned:    2",
                                                   L"Total notes scanned:    3", L"Total notes scanned:    4"));
    EXPECT_THAT(rig.m_arrDuplicatesTexts,
                ElementsAre(L"Duplicate notes:    0", L"Duplicate notes:    1", L"Duplicate notes:    2"));
}

TEST(ScanReport, AFolderThatHasGrownIsScannedWholeAndProgressStopsAtTheEnd)
{
    for (const bool bWasEmpty : {false, true})
    {
        CScanRig rig(ITEM_EMAIL, SEARCH_BY_PRIORITY);
        if (!bWasEmpty)
            rig.Add(FOLDER_A, {L"u", L"v"});
        // The new items arrive only when the report has a line, after the total for the progress
        // has been taken. That total is therefore 0 or 2, while the scan meets two or four items.
        rig.m_outlook.Intercept([&](const host::SCall& call) {
            if (call.strMember == L"Items" && !rig.m_arrReport.empty())
                rig.Add(FOLDER_A, {L"x2", L"x1"});
            return host::Answer::Run;
        });
        rig.Run();
        EXPECT_EQ(rig.Layout(), bWasEmpty ? "A: x1" : "A: u v x1");
        // With a total of 2 the first two items give 50 and 100, and the two that came later add
        // nothing. With a total of 0 there is a single 100.
        EXPECT_EQ(rig.m_arrProgress, (bWasEmpty ? std::vector{100} : std::vector{50, 100}));
    }
}

TEST(ScanReport, ProgressDoesNotOverflow)
{
    CScanRig rig;
    CScanTally tally(GetKindProfile(ITEM_EMAIL), rig);
    // The total fits into 32 unsigned bits, but the sum of 3,000,000,000 passes the signed limit,
    // and a hundred times either part passes both. A percentage worked out in 32 bits would go
    // wrong here.
    tally.SetProgressTotal(4'000'000'000);
    tally.AddProgress(2'000'000'000);
    tally.AddProgress(1'000'000'000);
    EXPECT_THAT(rig.m_arrProgress, ElementsAre(50, 75));
}

TEST(ScanReport, AnIndexThatDoesNotFitCostsTheFolderOrTheTask)
{
    const SReportItem shortage{REPORT_WARNING, L"    Failed to alloc memory. There is not enough memory."};
    for (const int nMode : SEARCH_MODES)
    {
        CScanRig rig(ITEM_EMAIL, nMode);
        rig.Add(FOLDER_A, std::vector<std::wstring>(1000, L"x"));
        rig.Add(FOLDER_B, {L"y2", L"y1"});
        rig.Choose({FOLDER_A, FOLDER_B});
        // One byte less than 1000 index entries take in one block, so there is no room for
        // FOLDER_A's index, while the two entries of FOLDER_B still fit.
        g_nLargestAllocation = 1000 * sizeof(SDupItem) - 1;
        rig.Run();
        g_nLargestAllocation = SIZE_MAX;

        const std::vector eachFolder = {StartLine(FOLDER_A), shortage, StartLine(FOLDER_B),
                                        CompletionLine(FOLDER_B, 1, 2), SUCCESS_LINE};
        // By itself each folder has its own index, so the shortage costs FOLDER_A alone and the
        // task still succeeds. By priority one index serves both folders, and without it not even
        // a start line appears.
        EXPECT_EQ(rig.m_arrReport, (nMode == SEARCH_EACH_FOLDER ? eachFolder : std::vector{shortage, FAILURE_LINE}));
    }
}

} // namespace

// Replaced for the whole test program, so that a test can let memory run out.
[[gnu::noinline]] void* operator new(size_t nBytes)
{
    // malloc may return null for a size of 0, while operator new must return a block or throw,
    // hence at least one byte. A request over the limit ends in the same exception as a real
    // shortage.
    if (void* pBlock = nBytes <= g_nLargestAllocation ? std::malloc(std::max<size_t>(nBytes, 1)) : nullptr)
        return pBlock;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* pBlock) noexcept
{
    std::free(pBlock);
}

[[gnu::noinline]] void operator delete(void* pBlock, size_t) noexcept
{
    std::free(pBlock);
}
