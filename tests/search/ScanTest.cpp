// Which items a scan meets, which copy stays, how a scan ends early and what it costs.
#include "search/fields/EmailFields.h"
#include "tests/search/ScanRig.h"

#include <algorithm>
#include <cmath>

namespace
{

using host::Answer;
using host::SCall;
using testing::ElementsAre;

TEST(Scan, TheTimeDecidesWhichCopyStaysAndPriorityOnlyBreaksTies)
{
    for (const STestKind& kind : TEST_KINDS)
    {
        SCOPED_TRACE(kind.szClass);
        CScanRig rig(kind.nKind, SEARCH_BY_PRIORITY);
        // Each letter is one group of copies, and FOLDER_B has the highest priority. The t items
        // tie, so t1 stays by priority. w1 and b2 are worse, so w2 and b1 stay. For e-mail m1 is
        // two days late and m3 one, so m3 would beat m1 but loses to m2.
        rig.Add(FOLDER_B, {L"t1", L"w1", L"b1", L"m1", L"z1"});
        rig.Add(FOLDER_A, {L"t2", L"w2", L"b2", L"m2", L"z2"});
        rig.Add(ARCHIVE, {L"m3"});
        // m2 takes over from m1, and then its time is the one that m3 has to beat.
        for (const wchar_t* szLabel : {L"w1", L"b2", L"m1", L"m1", L"m3"})
            rig.MakeWorse(szLabel);
        rig.Item(L"z2").fail = {kind.szTime}; // earlier than any other
        rig.Choose({FOLDER_B, FOLDER_A, ARCHIVE});
        rig.Run();
        // An unreadable time counts as the earliest. The earliest e-mail stays, so z2 wins there,
        // while in the other kinds the latest stays and z2 loses to z1.
        EXPECT_EQ(rig.Layout(), kind.nKind == ITEM_EMAIL ? "A: w2 m2 z2; B: t1 b1" : "A: w2 m2; B: t1 b1 z1");
    }
}

TEST(Scan, EachFolderByItselfNeverLooksAtAnother)
{
    CScanRig rig;
    rig.Add(FOLDER_A, {L"x1", L"y1"});
    rig.Add(FOLDER_B, {L"x2", L"y2"});
    rig.Add(ARCHIVE, {L"x3"});
    rig.Choose({FOLDER_A, FOLDER_B, ARCHIVE});
    rig.Run();
    EXPECT_EQ(rig.Layout(), "A: x1 y1; B: x2 y2; Old: x3");
    // A folder with a single item cannot hold a duplicate of its own, so it is completed with
    // nothing scanned.
    EXPECT_THAT(rig.m_arrReport, testing::Contains(CompletionLine(ARCHIVE, 0, 0)));
}

TEST(Scan, TheDayWindowBeginsAtMidnightAndAdmitsAnUnreadableTime)
{
    for (const STestKind& kind : TEST_KINDS)
        for (const int nDays : {1, 365, 0, -1})
        {
            const double fToday = std::floor(host::Now());
            // For 0 and -1, which set no window, the items are placed as for one day, where a
            // window would shut out the y items.
            const double fLimit = fToday - std::max(nDays, 1);
            CScanRig rig(kind.nKind);
            rig.Add(FOLDER_A, {L"x2", L"x1", L"y2", L"y1", L"z2", L"z1"});
            for (const std::wstring strCopy : {L"1", L"2"})
            {
                rig.Item(L"x" + strCopy).props[kind.szTime] = fLimit;
                rig.Item(L"y" + strCopy).props[kind.szTime] = fLimit - 0.00001;
                rig.Item(L"z" + strCopy).fail = {kind.szTime};
            }
            rig.m_task.nDays = nDays;
            rig.Run();
            // If midnight has passed during the run, the scan may have worked with another limit
            // than the one computed above, so the result says nothing.
            if (std::floor(host::Now()) != fToday)
                continue;
            // With a window the y items, less than a second too early, are neither counted nor
            // compared, which leaves two pairs and four items. The x items lie exactly on the
            // limit and belong to it.
            EXPECT_EQ(rig.Layout(), nDays >= 1 ? "A: x1 y2 y1 z1" : "A: x1 y1 z1") << nDays;
            EXPECT_EQ(rig.m_arrReport.at(1),
                      nDays >= 1 ? CompletionLine(FOLDER_A, 2, 4) : CompletionLine(FOLDER_A, 3, 6));
        }
}

TEST(Scan, ItemsOfAnotherTypeOrOutOfReachArePassedOverUncounted)
{
    CScanRig rig;
    // The scan runs from the last index to the first. x1 is counted and stays, x2 has another
    // type, x3 cannot be fetched, and x4 is still recognized as a duplicate of x1: one duplicate
    // among two scanned.
    rig.Add(FOLDER_A, {L"x4", L"x3", L"x2", L"x1"});
    rig.Item(L"x2").strClass = L"_MeetingItem";
    rig.Item(L"x3").fail = {L"Item"};
    rig.Run();
    EXPECT_EQ(rig.Layout(), "A: x3 x2 x1");
    EXPECT_EQ(rig.m_arrReport.at(1), CompletionLine(FOLDER_A, 1, 2));
}

TEST(Scan, AnItemThatComesUpTwiceIsNotItsOwnDuplicate)
{
    CScanRig rig;
    rig.Add(FOLDER_A, {L"leaves", L"u", L"v"});
    // When "leaves" goes from the front, the items behind it move down by one index. The scan has
    // met v at 3 and goes on to 2, where v now is again.
    rig.Mailbox().AddDeparture({1, L"leaves"});
    rig.Run();
    EXPECT_EQ(rig.Layout(), "A: u v");
    EXPECT_EQ(rig.CountDuplicates(), 0);
}

TEST(Scan, AMailboxThatIsOpenTwiceDoesNotDuplicateItself)
{
    CScanRig rig(ITEM_EMAIL, SEARCH_BY_PRIORITY);
    rig.Add(FOLDER_A, {L"u", L"v"});
    rig.Mailbox().OpenAgain(FOLDER_A, ARCHIVE);
    rig.Choose({FOLDER_A, ARCHIVE});
    rig.Run();
    EXPECT_THAT(rig.Mailbox().Labels(FOLDER_A), ElementsAre(L"u", L"v"));
    EXPECT_EQ(rig.CountDuplicates(), 0);
}

TEST(Scan, AMailboxThatIsOpenTwiceIsProcessedOnce)
{
    for (const int nMode : SEARCH_MODES)
    {
        CScanRig rig(ITEM_EMAIL, nMode);
        rig.Add(FOLDER_A, {L"x2", L"x1"});
        rig.Mailbox().OpenAgain(FOLDER_A, ARCHIVE);
        rig.Choose({FOLDER_A, ARCHIVE});
        // A copied duplicate stays where it is and comes up again through the second path.
        // Processing it twice would put a second x2 into the target, which deleting could not
        // show.
        rig.Choose(EOperation::Copy);
        rig.Run();
        EXPECT_THAT(rig.Mailbox().Labels(TARGET), ElementsAre(L"x2")) << nMode;
        EXPECT_EQ(rig.CountDuplicates(), 1) << nMode;
    }
}

TEST(Scan, ADuplicateThatComesUpTwiceIsProcessedOnce)
{
    CScanRig rig;
    rig.Add(FOLDER_A, {L"leaves", L"x2", L"x1"});
    // "leaves" goes after x2 has been met at index 2, so x2 comes up again at 1. As copying does
    // not remove it, only the scan's own memory keeps it from a second copy.
    rig.Mailbox().AddDeparture({2, L"leaves"});
    rig.Choose(EOperation::Copy);
    rig.Run();
    EXPECT_EQ(rig.Layout(), "A: x2 x1; Target: x2'");
}

TEST(Scan, AnItemWhoseIdsCannotBeReadIsNeverADuplicate)
{
    for (const bool bStoreID : {false, true})
    {
        CScanRig rig(ITEM_EMAIL, SEARCH_BY_PRIORITY);
        rig.Add(FOLDER_A, {L"x1", L"y1"});
        rig.Add(FOLDER_B, {L"x2", L"y2"});
        // This covers both roles of an item without ids: x2 would lose to x1, while y2 would take
        // the place of y1. Neither may happen.
        rig.MakeWorse(L"y1");
        rig.m_outlook.Intercept([=](const SCall& call) {
            const bool bFails = call.strFolder == FOLDER_B && call.strMember == (bStoreID ? L"StoreID" : L"EntryID");
            return bFails ? Answer::Fail : Answer::Run;
        });
        rig.Choose({FOLDER_A, FOLDER_B});
        rig.Run();
        EXPECT_EQ(rig.Layout(), "A: x1 y1; B: x2 y2");
        EXPECT_EQ(rig.CountDuplicates(), 0);
    }
}

TEST(Scan, ACopyThatIsGoneCannotBeTheOneThatStays)
{
    CScanRig rig;
    rig.Add(FOLDER_A, {L"x3", L"x2", L"x1"});
    // x1 is met first and goes when x2 comes up. Deleting x2 then would leave no copy at all, so
    // x2 has to become the one that stays, and x3 is deleted as its duplicate.
    rig.Mailbox().AddDeparture({2, L"x1"});
    // With nothing but the subject to compare, a match could be declared without looking at x1
    // again, and its absence would go unnoticed.
    rig.TickOnly({FIELD_EMAIL_SUBJECT});
    rig.Run();
    EXPECT_EQ(rig.Layout(), "A: x2");
}

TEST(Scan, ADisplacedCopyThatCannotBeFetchedAgainIsNotCounted)
{
    CScanRig rig;
    rig.Add(FOLDER_A, {L"x3", L"x2", L"x1"});
    rig.MakeWorse(L"x1");
    // x2 displaces the worse x1, which must be fetched by its id to be deleted. That second fetch
    // fails, so x1 stays and is left out of the count, and x3 is the one duplicate.
    rig.m_outlook.Intercept([nFetches = 0](const SCall& call) mutable {
        return call.strMember == L"GetItemFromID" && ++nFetches == 2 ? Answer::Fail : Answer::Run;
    });
    rig.Run();
    EXPECT_EQ(rig.Layout(), "A: x2 x1");
    EXPECT_THAT(rig.m_arrReport, ElementsAre(StartLine(FOLDER_A), CompletionLine(FOLDER_A, 1, 3), SUCCESS_LINE));
}

TEST(Scan, ABusyOutlookIsWaitedFor)
{
    CScanRig rig;
    rig.Add(FOLDER_A, {L"u", L"x2", L"x1"});
    // The flag flips with each call, so the first is rejected and the next one runs. Trying again
    // once is enough to get through.
    const auto rejectEveryOther = [bReject = false](const SCall&) mutable {
        return (bReject = !bReject) ? Answer::Rejected : Answer::Run;
    };
    rig.m_outlook.Intercept(rejectEveryOther);
    rig.m_outlook.InterceptPlumbing(rejectEveryOther);
    rig.Run();
    EXPECT_EQ(rig.Layout(), "A: u x1");
    EXPECT_THAT(rig.m_arrReport, ElementsAre(StartLine(FOLDER_A), CompletionLine(FOLDER_A, 1, 3), SUCCESS_LINE));
}

TEST(Scan, EndsEarlyOnStopOrWhenOutlookDoesNotAnswerAndStillReportsFailedActions)
{
    struct SCase
    {
        Answer answer; // to reading the subjects of u and v, which would be equal if unreadable
        bool bStop;
    };
    for (const SCase each :
         {SCase{Answer::Run, true}, SCase{Answer::Rejected, true}, SCase{Answer::Rejected, false},
          SCase{Answer::RetryLater, false}, SCase{Answer::Disconnected, false}, SCase{Answer::Broken, false},
          SCase{Answer{RPC_E_SERVERFAULT}, false}, SCase{Answer{HRESULT_FROM_WIN32(RPC_S_COMM_FAILURE)}, false},
          SCase{Answer{E_OUTOFMEMORY}, false}})
    {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<HRESULT>(each.answer) << ' ' << each.bStop);
        CScanRig rig;
        rig.Add(FOLDER_A, {L"y2", L"y1", L"v", L"u", L"x2", L"x1"});
        rig.Item(L"x2").fail = {L"Move"};
        // x1 and x2 have labels of two characters and are read as usual. The case's answer first
        // strikes at u, the third item.
        rig.m_outlook.Intercept([&](const SCall& call) {
            if (call.strMember != L"Subject" || call.strLabel.size() != 1)
                return Answer::Run;
            rig.m_bStop = each.bStop;
            return each.answer;
        });
        // An hour of patience shows that a stop ends the wait by itself. Without a stop, 20 ms
        // keep the test short when the host goes on rejecting calls.
        rig.m_patience = each.bStop ? std::chrono::hours(1) : std::chrono::milliseconds(20);
        rig.Choose({FOLDER_A, FOLDER_B});
        rig.Run();

        // There is no completion line and no start line for FOLDER_B, but the failed action on x2
        // is still told. A stop is not a failure and so adds no final line.
        std::vector<SReportItem> arrExpected = {StartLine(FOLDER_A), FailedActionsLine(FOLDER_A, 1)};
        if (!each.bStop)
            arrExpected.push_back(FAILURE_LINE);
        EXPECT_EQ(rig.m_arrReport, arrExpected);
        EXPECT_EQ(rig.Layout(), "A: y2 y1 v u x2 x1");
        EXPECT_EQ(rig.m_arrScannedTexts.back(), L"Total emails scanned:    3");
        EXPECT_LT(rig.m_arrProgress.back(), 100);
    }
}

TEST(Scan, AnItemThatCannotSayItsTypeFailsTheTask)
{
    CScanRig rig;
    rig.Add(FOLDER_A, {L"x2", L"x1"});
    // The failure concerns the question for the type and is not a plain no. Taking it for one
    // would pass over the items silently and report success.
    rig.m_outlook.InterceptPlumbing(
        [](const SCall& call) { return call.strInterface == L"_MailItem" ? Answer{E_FAIL} : Answer::Run; });
    rig.Run();
    EXPECT_THAT(rig.m_arrReport, ElementsAre(StartLine(FOLDER_A), FAILURE_LINE));
}

TEST(Scan, ADistinctEmailCostsSixCallsAndNoLookUp)
{
    const auto measure = [](int nMode, int nItems) {
        CScanRig rig(ITEM_EMAIL, nMode);
        for (int i = 0; i < nItems; ++i)
            rig.Mailbox().AddItem(FOLDER_A,
                                  {.props = {{i % 2 ? L"Subject" : L"SenderEmailAddress", std::to_wstring(i)}}});
        rig.Run();
        return rig.m_outlook.Counters();
    };
    for (const int nMode : SEARCH_MODES)
    {
        // The difference between the two runs cancels what a scan costs once, which leaves 300
        // items at six calls each. Odd numbers go into the subject and even ones into the sender,
        // so no two items are equal.
        const host::SCounters few = measure(nMode, 2), many = measure(nMode, 302);
        EXPECT_EQ(many.nInvoke - few.nInvoke, 6 * 300);
        EXPECT_EQ(many.nGetIDsOfNames, 0);
    }
}

TEST(Scan, EmailsThatDifferInTheMiddleOfTheirBodiesAreSeldomCompared)
{
    constexpr int ITEMS = 10;
    CScanRig rig;
    for (int i = 0; i < ITEMS; ++i)
    {
        std::wstring strBody(100, L'.');
        strBody[59] = static_cast<wchar_t>(L'0' + i); // the last of the middle, so that each has a bucket of its own
        rig.Mailbox().AddItem(FOLDER_A, {.props = {{L"Body", strBody}}});
    }
    rig.Run();
    EXPECT_EQ(rig.m_outlook.Counters().nOpenItemsPeak, 1); // so none was fetched to be compared
}

// Items that share a bucket key and differ in what their number gives them.
struct SCrowd
{
    const char* szName;
    int nKind;
    std::function<host::Properties(int)> make;
    bool bCopiesStay = false;
    std::vector<size_t> arrFields; // none for the wizard's own ticks
};

// Scans the crowd with a true copy of every tenth item, which comes up long after its original.
double CountCallsPerItem(const SCrowd& crowd, int nItems)
{
    CScanRig rig(crowd.nKind);
    const auto add = [&](int nNumber, const wchar_t* szLabel) {
        rig.Mailbox().AddItem(FOLDER_A, {szLabel, rig.m_kind.szClass, crowd.make(nNumber)});
    };
    // The copies get the lowest indices and the original with number 0 the highest, so the scan
    // meets the originals first and the copies after them. Of 22 items, original 0 comes up first
    // and its copy last. The number of items must be a multiple of ten for the counts below to
    // hold.
    for (int i = 0; i < nItems; i += 10)
        add(i, L"copy");
    for (int i = nItems - 1; i >= 0; --i)
        add(i, L"original");
    if (!crowd.arrFields.empty())
        rig.TickOnly(crowd.arrFields);
    rig.Run();

    const std::vector<std::wstring> arrLeft = rig.Mailbox().Labels(FOLDER_A);
    EXPECT_EQ(std::ranges::count(arrLeft, L"original"), nItems);
    EXPECT_EQ(std::ranges::count(arrLeft, L"copy"), crowd.bCopiesStay ? nItems / 10 : 0);
    return rig.m_outlook.Counters().nInvoke / static_cast<double>(nItems + nItems / 10);
}

TEST(Scan, LookAlikesCostNoMoreCallsEachInALargerCrowd)
{
    using host::Properties;
    const auto file = [](const std::wstring& strName) {
        return Properties{{L"Attachments", host::Attachments({strName})}};
    };
    const auto scan = [&](int n) { return file(std::to_wstring(n) + L".pdf"); };
    // The items of a crowd differ only where the bucket key does not show it. The alerts have five
    // digits for any number used here, so their bodies are equally long. In the two crowds whose
    // copies stay the items are all alike, yet none may be taken for a duplicate.
    const SCrowd crowds[] = {
        {"alerts", ITEM_EMAIL,
         [](int n) {
             return Properties{{L"Body", std::to_wstring(10000 + n) + std::wstring(50, L'.')}};
         }},
        {"scans", ITEM_EMAIL, scan},
        {"shifts", ITEM_CALENDAR,
         [](int n) {
             return Properties{{L"Start", 45000.25 + n}, {L"End", 45000.5 + n}};
         }},
        {"calls", ITEM_JOURNAL,
         [](int n) {
             return Properties{{L"Start", 45000.25 + n}};
         }},
        {"protected", ITEM_EMAIL, [&](int) { return file(L"message.rpmsg"); }, true},
        {"embedded objects", ITEM_TASK,
         [](int) {
             return Properties{{L"Attachments", host::Parts{{.fail = {L"FileName"}}}}};
         },
         true},
        {"no key", ITEM_EMAIL, scan, false, {FIELD_EMAIL_ATTACHED_FILES}},
    };
    for (const SCrowd& crowd : crowds)
    {
        SCOPED_TRACE(crowd.szName);
        // The larger crowd has ten times the items. Comparing each with its whole bucket would
        // raise the calls per item roughly in step, far beyond the fifth allowed here.
        EXPECT_LE(CountCallsPerItem(crowd, 200), 1.2 * CountCallsPerItem(crowd, 20));
    }
}

TEST(Scan, ADigestThatIsOutOfDateCostsNoItem)
{
    CScanRig rig;
    rig.Add(FOLDER_A, {L"x3", L"x2", L"x1"});
    rig.Item(L"x2").props[L"Attachments"] = host::Attachments({L"other.pdf"});
    rig.m_outlook.Intercept([&](const SCall& call) {
        // x2 differs from x1 by its attachment, and comparing them can leave a digest of x1
        // behind. By the time x3 comes up, x1 has changed, so x3 matches the old digest but no
        // item that is still there, and must stay.
        if (call.strLabel == L"x3")
            rig.Item(L"x1").props[L"Body"] = L"Edited since it was compared with x2";
        return Answer::Run;
    });
    rig.Run();
    EXPECT_EQ(rig.Layout(), "A: x3 x2 x1");
}

TEST(Scan, APlainPairIsReadOnce)
{
    CScanRig rig;
    rig.Add(FOLDER_A, {L"x2", L"x1"});
    int nReads = 0;
    rig.m_outlook.Intercept([&](const SCall& call) {
        nReads += call.strMember == L"Attachments";
        return Answer::Run;
    });
    rig.Run();
    // One read for each of the two items: what was read to find the match has to serve for
    // confirming it too.
    EXPECT_EQ(nReads, 2);
}

} // namespace
