// What the actions do to the mailbox, and what is reported when they cannot.
#include "tests/search/ScanRig.h"

#include <algorithm>

namespace
{

using enum EOperation;
using testing::ElementsAre;

// Every e-mail starts with a flag that is neither the red one nor none, so that both actions show.
void GiveOtherFlag(const CScanRig& rig, std::initializer_list<const wchar_t*> labels)
{
    // insert leaves an existing flag alone, so the items must come without one.
    for (const wchar_t* szLabel : labels)
        rig.Item(szLabel).props.insert({{L"FlagStatus", 1}, {L"FlagIcon", 3}});
}

// Takes expected by value, applies to it what the operation should change and then compares whole
// items, so a property changed by mistake shows as well. For Move, Copy and the deletions nothing
// inside the item may change.
void ExpectProcessed(EOperation eOperation, host::SItem expected, const host::SItem& item, double fStart)
{
    if (eOperation == Flag || eOperation == CopyAndFlag || eOperation == Unflag)
    {
        expected.props[L"FlagStatus"] = eOperation == Unflag ? 0 : 2;
        expected.props[L"FlagIcon"] = eOperation == Unflag ? 0 : 6;
    }
    else if (eOperation == MarkExpired)
    {
        // Times are in days, so the expiry may lie up to 2.4 hours before the start. The value
        // found is put into expected, because the exact time is not known beforehand.
        const double fExpiry = std::get<double>(item.props.at(L"ExpiryTime"));
        EXPECT_LT(fExpiry, host::Now());
        EXPECT_GT(fExpiry, fStart - 0.1);
        expected.props[L"ExpiryTime"] = fExpiry;
    }
    EXPECT_EQ(item, expected);
}

// x2 is processed as soon as it is met. y2 is filed first and gives way to y1, across folders and
// stores where the mode allows.
void CheckAction(const STestKind& kind, int nMode, EOperation eOperation)
{
    // By priority, y2 lies in FOLDER_A and y1 in ARCHIVE, so the duplicate is found across
    // folders; otherwise both are in ARCHIVE.
    const bool bAcross = nMode == SEARCH_BY_PRIORITY;
    CScanRig rig(kind.nKind, nMode);
    rig.Add(FOLDER_A, {L"x2", L"x1", L"u"});
    rig.Add(ARCHIVE, {L"y1", L"v"});
    rig.Add(bAcross ? FOLDER_A : ARCHIVE, {L"y2"});
    // Makes y1 the better copy, so that an item already on file has to give way.
    rig.MakeWorse(L"y2");
    if (kind.nKind == ITEM_EMAIL)
        GiveOtherFlag(rig, {L"x1", L"x2", L"y1", L"y2", L"u", L"v"});
    // Taken after the flags and MakeWorse have changed the items, and before the run does.
    std::map<std::wstring, host::SItem> before;
    for (const wchar_t* szLabel : {L"x1", L"x2", L"y1", L"y2", L"u", L"v"})
        before[szLabel] = rig.Item(szLabel);
    const std::string strBefore = rig.Layout();
    const double fStart = host::Now();

    rig.Choose({FOLDER_A, ARCHIVE});
    rig.Choose(eOperation);
    rig.Run();

    const std::map<EOperation, std::string> layouts = {
        {Move, "A: x1 u; Old: y1 v; Target: x2 y2"},    {Copy, strBefore + "; Target: x2' y2'"},
        {CopyAndFlag, strBefore + "; Target: x2' y2'"}, {Delete, "A: x1 u; Old: y1 v; Deleted Items: x2 y2"},
        {DeletePermanently, "A: x1 u; Old: y1 v"},
    };
    // Operations with no entry change items in place and leave the layout as it was.
    EXPECT_EQ(rig.Layout(), layouts.contains(eOperation) ? layouts.at(eOperation) : strBefore);
    for (const host::SFolder& folder : rig.Mailbox().Folders())
    {
        for (const host::StoredItemPtr& spItem : folder.arrItems)
        {
            // A copy is expected to be like the item before the run, even with CopyAndFlag, where
            // just the original gets the flag.
            const bool bProcessed = spItem->strLabel.ends_with(L'2') && !spItem->bCopy;
            ExpectProcessed(bProcessed ? eOperation : None, before[spItem->strLabel], *spItem, fStart);
        }
    }
    // FOLDER_A holds x2, x1, u and, by priority, y2, which makes 4 against 2 in ARCHIVE; otherwise
    // it is 3 and 3. y2 counts for ARCHIVE in both modes, since that is where y1 displaces it.
    EXPECT_THAT(rig.m_arrReport,
                ElementsAre(StartLine(FOLDER_A), CompletionLine(FOLDER_A, 1, bAcross ? 4 : 3), StartLine(ARCHIVE),
                            CompletionLine(ARCHIVE, 1, bAcross ? 2 : 3), SUCCESS_LINE));
}

TEST(Action, WorksForEveryKindInBothModes)
{
    for (const STestKind& kind : TEST_KINDS)
        for (const int nMode : SEARCH_MODES)
            for (const EOperation eOperation : OperationsOf(kind.nKind))
            {
                SCOPED_TRACE(testing::Message()
                             << kind.szClass << ", mode " << nMode << ", operation " << static_cast<int>(eOperation));
                CheckAction(kind, nMode, eOperation);
            }
}

TEST(Action, OnlyDeletingPermanentlyDestroysInDeletedItems)
{
    // x1 is kept in each case. Delete leaves x2 where it is if the folder is already the mailbox's
    // Deleted Items, and moves it there from the archive's own; both count as one duplicate of two
    // items.
    const std::tuple<EOperation, std::wstring, std::string> cases[] = {
        {Delete, DELETED_ITEMS, "Deleted Items: x2 x1"},
        {DeletePermanently, DELETED_ITEMS, "Deleted Items: x1"},
        {Delete, ARCHIVE_DELETED_ITEMS, "Deleted Items: x1; Deleted Items: x2"},
        {DeletePermanently, ARCHIVE_DELETED_ITEMS, "Deleted Items: x1"},
    };
    for (const auto& [eOperation, strPath, strLayout] : cases)
    {
        CScanRig rig;
        rig.Add(strPath, {L"x2", L"x1"});
        rig.Choose({strPath});
        rig.Choose(eOperation);
        rig.Run();
        EXPECT_EQ(rig.Layout(), strLayout);
        EXPECT_THAT(rig.m_arrReport, ElementsAre(StartLine(strPath), CompletionLine(strPath, 1, 2), SUCCESS_LINE));
    }
}

TEST(Action, DeleteDestroysNothingWhenItCannotTellWhereAnItemLies)
{
    CScanRig rig;
    rig.Add(DELETED_ITEMS, {L"x2", L"x1"});
    rig.Item(L"x2").fail = {L"Parent"};
    rig.Choose({DELETED_ITEMS});
    rig.Choose(Delete);
    rig.Run();
    // Delete in this folder keeps x2 even when Parent can be read, so what this rules out is that
    // the failure turns into a destruction.
    EXPECT_EQ(rig.Layout(), "Deleted Items: x2 x1");
}

TEST(Action, WhatItMovedToDeletedItemsIsNotScannedThere)
{
    for (const int nMode : SEARCH_MODES)
        for (const EOperation eOperation : {Delete, DeletePermanently})
        {
            CScanRig rig(ITEM_EMAIL, nMode);
            rig.Add(ARCHIVE, {L"x3", L"x2", L"x1"});
            rig.Add(DELETED_ITEMS, {L"u"});
            // With Delete failing, DeletePermanently gets no further than its move to Deleted
            // Items, so both operations leave the same layout.
            rig.AnswerCalls(L"Delete", host::Answer::Fail);
            rig.Choose({ARCHIVE, DELETED_ITEMS});
            rig.Choose(eOperation);
            rig.Run();
            // x2 stands before x3 because the folder is scanned from its end.
            EXPECT_EQ(rig.Layout(), "Old: x1; Deleted Items: u x2 x3");
            // One item is scanned, u; the moved x2 and x3 are not counted.
            EXPECT_THAT(rig.m_arrReport, testing::Contains(CompletionLine(DELETED_ITEMS, 0, 1)));
        }
}

TEST(Action, FailuresAreCountedForTheFolderBeingScanned)
{
    struct SCase
    {
        EOperation eOperation;
        const wchar_t* szFailing;
        const char* szLayout;
    };
    // In each case the action fails twice, for x2 and for y2. Where an operation has several
    // steps, the layout shows how far it got: CopyAndFlag has its copies in Target before Save
    // fails, and DeletePermanently has moved the items before Delete fails.
    const SCase cases[] = {
        {Flag, L"FlagStatus", "A: x2; B: y2 y1 x1"},
        {Flag, L"FlagIcon", "A: x2; B: y2 y1 x1"},
        {Unflag, L"Save", "A: x2; B: y2 y1 x1"},
        {MarkExpired, L"ExpiryTime", "A: x2; B: y2 y1 x1"},
        {MarkExpired, L"Save", "A: x2; B: y2 y1 x1"},
        {Move, L"Move", "A: x2; B: y2 y1 x1"},
        {Copy, L"Copy", "A: x2; B: y2 y1 x1"},
        {CopyAndFlag, L"Copy", "A: x2; B: y2 y1 x1"},
        {CopyAndFlag, L"Save", "A: x2; B: y2 y1 x1; Target: x2' y2'"},
        // A stray copy that cannot be moved at all gets no further than Deleted Items.
        {Copy, L"Move", "A: x2; B: y2 y1 x1; Deleted Items: x2' y2'"},
        {Delete, L"Move", "A: x2; B: y2 y1 x1"},
        {DeletePermanently, L"Move", "A: x2; B: y2 y1 x1"},
        {DeletePermanently, L"Delete", "B: y1 x1; Deleted Items: x2 y2"},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(each.eOperation) << ' ' << each.szFailing);
        CScanRig rig(ITEM_EMAIL, SEARCH_BY_PRIORITY);
        rig.Add(FOLDER_A, {L"x2"});
        rig.Add(FOLDER_B, {L"y2", L"y1", L"x1"});
        // Lets x1 in FOLDER_B displace x2 in FOLDER_A, so the failure for x2 arises while FOLDER_B
        // is scanned and is counted there.
        rig.MakeWorse(L"x2");
        const host::Properties before = rig.Item(L"y2").props;
        rig.AnswerCalls(each.szFailing, host::Answer::Fail);
        // ARCHIVE is empty and comes last, so a failure count carried over from FOLDER_B would
        // show in its lines.
        rig.Choose({FOLDER_A, FOLDER_B, ARCHIVE});
        rig.Choose(each.eOperation);
        rig.Run();

        EXPECT_EQ(rig.Layout(), each.szLayout);
        // A flag or expiry that was set only in part must not remain on the item.
        EXPECT_EQ(rig.Item(L"y2").props, before);
        EXPECT_THAT(rig.m_arrReport,
                    ElementsAre(StartLine(FOLDER_A), CompletionLine(FOLDER_A, 0, 1), StartLine(FOLDER_B),
                                FailedActionsLine(FOLDER_B, 2), CompletionLine(FOLDER_B, 2, 3), StartLine(ARCHIVE),
                                CompletionLine(ARCHIVE, 0, 0), SUCCESS_LINE));
    }
}

TEST(Action, ACopyThatDoesNotReachItsDestinationIsLeftNowhere)
{
    for (const host::Answer answer : {host::Answer::Fail, host::Answer::Rejected})
    {
        CScanRig rig;
        rig.Add(FOLDER_A, {L"x2", L"x1"});
        // exchange sets the stop and returns its old value, so the first Move gets the answer and
        // later ones run.
        rig.m_outlook.Intercept([&](const host::SCall& call) {
            // Stop comes with the first move, and the clearing up goes on all the same.
            return call.strMember == L"Move" && !std::exchange(rig.m_bStop, true) ? answer : host::Answer::Run;
        });
        rig.Choose(Copy);
        rig.Run();
        EXPECT_EQ(rig.Layout(), "A: x2 x1");
        EXPECT_THAT(rig.m_arrReport, testing::Contains(FailedActionsLine(FOLDER_A, 1)));
    }
}

// Gives this answer when the object that Move or Copy has handed back is asked for its interface.
void AnswerQueriesOfResults(CScanRig& rig, host::Answer answer)
{
    // Shared, because the two functions hold copies of the pointer and have to see one flag.
    const auto spHandedBack = std::make_shared<bool>();
    // Each call sets the flag anew, so it holds from a Move or Copy until the next call, and the
    // queries made in between get the answer.
    rig.m_outlook.Intercept([=](const host::SCall& call) {
        *spHandedBack = call.strMember == L"Move" || call.strMember == L"Copy";
        return host::Answer::Run;
    });
    rig.m_outlook.InterceptPlumbing([=](const host::SCall& call) {
        return *spHandedBack && call.strMember == L"QueryInterface" ? answer : host::Answer::Run;
    });
    rig.m_patience = {};
}

TEST(Action, AMoveOrCopyThatWorkedIsDoneEvenIfItsResultCannotSayItsType)
{
    const std::pair<EOperation, const char*> cases[] = {
        {Move, "A: x1; Target: x2"},
        {Copy, "A: x2 x1; Target: x2'"},
        {Delete, "A: x1; Deleted Items: x2"},
        {DeletePermanently, "A: x1"},
    };
    for (const auto& [eOperation, szLayout] : cases)
        for (const HRESULT hr : {E_NOINTERFACE, E_FAIL, RPC_E_CALL_REJECTED})
            for (const int nKind : {ITEM_EMAIL, ITEM_CONTACT}) // whose DISPIDs differ
            {
                SCOPED_TRACE(testing::Message() << szLayout << ' ' << std::hex << hr << ' ' << nKind);
                CScanRig rig(nKind);
                rig.Add(FOLDER_A, {L"x2", L"x1"});
                AnswerQueriesOfResults(rig, host::Answer{hr});
                rig.Choose(eOperation);
                rig.Run();
                EXPECT_EQ(rig.Layout(), szLayout);
                // No line for failed actions may appear, as the mailbox has been changed as asked.
                EXPECT_THAT(rig.m_arrReport,
                            ElementsAre(StartLine(FOLDER_A), CompletionLine(FOLDER_A, 1, 2), SUCCESS_LINE));
            }
}

// With their new CreationTime, x2 and x3 would displace x1 across folders, and x0 in Deleted Items by itself.
TEST(Action, WhatItMovedToDeletedItemsDisplacesNothingEvenIfItsNewIdIsUnknown)
{
    struct SCase
    {
        EOperation eOperation;
        const wchar_t* szMember;
        host::Answer answer;
        const char* szLayout;
    };
    // The failure ends with the scan of FOLDER_A, so y2 meets normal calls: DeletePermanently
    // destroys it and Copy gets y2' to Target. x2 and x3 end in Deleted Items, as themselves or as
    // stray copies, and must not displace x0 there.
    const SCase cases[] = {
        {Delete, L"Move", host::Answer::RunAndGiveNothing, "A: x1; Deleted Items: x0 y2 y1 x2 x3"},
        {Delete, L"EntryID", host::Answer::Fail, "A: x1; Deleted Items: x0 y2 y1 x2 x3"},
        {DeletePermanently, L"Move", host::Answer::RunAndGiveNothing, "A: x1; Deleted Items: x0 y1 x2 x3"},
        {Copy, L"Move", host::Answer::Fail, "A: x3 x2 x1; Target: y2'; Deleted Items: x0 y2 y1 x2' x3'"},
    };
    for (const SCase& each : cases)
        for (const int nMode : SEARCH_MODES)
        {
            SCOPED_TRACE(testing::Message() << "case " << &each - cases << ", mode " << nMode);
            CScanRig rig(ITEM_CONTACT, nMode);
            rig.Mailbox().RenewCreationTimes();
            rig.Add(FOLDER_A, {L"x3", L"x2", L"x1"});
            rig.Add(DELETED_ITEMS, {L"x0", L"y2", L"y1"});
            rig.m_outlook.Intercept([&](const host::SCall& call) {
                // Only while the first folder is scanned, and an id only once its item has left it.
                const bool bInTime = !std::ranges::count(rig.m_arrReport, StartLine(DELETED_ITEMS)) &&
                                     (call.strMember != L"EntryID" || call.strFolder == DELETED_ITEMS);
                return call.strMember == each.szMember && !call.strLabel.empty() && bInTime ? each.answer
                                                                                            : host::Answer::Run;
            });
            // Deleted Items has to come second, so that x2 and x3 are already there when it is
            // scanned.
            rig.Choose({FOLDER_A, DELETED_ITEMS});
            rig.Choose(each.eOperation);
            rig.Run();
            EXPECT_EQ(rig.Layout(), each.szLayout);
            EXPECT_EQ(rig.CountDuplicates(), 3); // x2, x3 and y2
        }
}

} // namespace
