// Random tasks against an Outlook that goes wrong at random. Whatever happens, nothing may be lost.
//
// QUORLIX_SAFETY_SEEDS=5000 runs that many seeds, and QUORLIX_SAFETY_SEEDS=17-17 repeats one.
#include "tests/search/RandomTask.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace
{

using enum EOperation;
using host::Answer;
using host::SCall;
using CNames = std::set<std::wstring, std::less<>>;

constexpr unsigned DEFAULT_SEEDS = 500;

// A call to one of these members marks its item as touched, and it is these calls that "changes
// failed" can strike.
const CNames CHANGES = {L"Move", L"Copy", L"Delete", L"Save", L"FlagStatus", L"FlagIcon", L"ExpiryTime"};

// The other reads are left alone: by design they have presets, which can make two items equal.
const CNames FALLIBLE_READS = {L"GetFolderFromID", L"Items",   L"Item", L"GetItemFromID",       L"EntryID",
                               L"StoreID",         L"Parent",  L"Body", L"Attachments",         L"Count",
                               L"FileName",        L"Address", L"Name", L"GetRecurrencePattern"};

using CTotals = std::map<std::string, int>;

// One seed's run.
class CTrial
{
public:
    CTrial(unsigned nSeed, CTotals& totals)
        : m_dice(nSeed), m_nMode(m_dice.Pick(SEARCH_MODES)), m_rig(m_dice.Pick(TEST_KINDS).nKind, m_nMode),
          m_task(MakeRandomTask(m_dice, m_rig)), m_totals(totals)
    {
    }

    // Draws the troubles, lets the scan run against them and then checks the mailbox and the
    // report. The interceptors hold this, so the trial must stay where it is while the scan runs.
    void Run()
    {
        ChooseTroubles();
        m_rig.m_outlook.Intercept([this](const SCall& call) { return OnCall(call); });
        m_rig.m_outlook.InterceptPlumbing([this](const SCall& call) {
            // Names are looked up once in a process, and a seed's course must not depend on those before it.
            return call.strMember == L"QueryInterface" ? OnQuery() : Answer::Run;
        });
        m_rig.Run();

        // These four hold whatever has gone wrong. The exact outcome can be demanded only if
        // nothing happened beyond what the scan can get round.
        CheckBystanders();
        CheckSurvivors();
        CheckFailuresAreReported();
        CheckStrayCopies();
        if (!m_bDisturbed)
            CheckExactOutcome();

        // Totals over all seeds, which show whether the troubles really occurred and how many runs
        // were checked exactly.
        m_totals["items that left"] += static_cast<int>(m_departed.size());
        m_totals["items"] += static_cast<int>(m_task.arrItems.size());
        m_totals["crowds"] += m_task.bCrowd;
        m_totals["duplicates found"] += m_rig.CountDuplicates();
        m_totals["failed actions reported"] += CountReportedFailures();
        ++m_totals[m_bDisturbed ? "disturbed runs" : "exact runs"];
    }

private:
    // The dice are thrown in a fixed order. A new throw in between changes the course of every
    // seed from there on, so a seed noted earlier no longer repeats its run.
    void ChooseTroubles()
    {
        if (m_dice.OneIn(3))
            m_nBusyOdds = 200;
        if (m_dice.OneIn(3))
            m_nResultQueryOdds = 3;
        if (m_dice.OneIn(2))
            m_rig.Mailbox().RenewCreationTimes();
        // The troubles above can be got round, so they may also occur in runs that end here. A
        // third of the seeds has none of those below.
        if (m_dice.OneIn(3))
            return;

        if (m_dice.OneIn(2))
            m_nReadOdds = m_dice.OneIn(2) ? 4 : 30;
        if (m_dice.OneIn(2))
            m_nChangeOdds = 3;
        if (m_dice.OneIn(3))
            m_nNothingOdds = 3;
        if (m_dice.OneIn(2))
            m_nDepartureOdds = 40;
        if (m_dice.OneIn(4))
            m_nStopOdds = 300;
        if (m_dice.OneIn(10))
            m_nShutdownOdds = 300;
        if (m_dice.OneIn(4))
            m_nBreakOdds = 100;
        // Without patience a rejected call is not simply tried again, so MaybeReject then counts
        // each rejection as a disturbance.
        if (m_dice.OneIn(4))
            m_rig.m_patience = {};
    }

    // Throws the dice only if the trouble is switched on, counts a hit and remembers whether it
    // spoils the exact outcome. Callers put it last in their conditions, so that a call which does
    // not qualify uses up no throw and is not counted.
    bool Strikes(size_t nOdds, const char* szTrouble, bool bDisturbs = true)
    {
        if (nOdds == 0 || !m_dice.OneIn(nOdds))
            return false;
        ++m_totals[szTrouble];
        m_bDisturbed |= bDisturbs;
        return true;
    }

    Answer MaybeReject()
    {
        if (!Strikes(m_nBusyOdds, "calls rejected", m_rig.m_patience.count() == 0))
            return Answer::Run;
        return m_dice.OneIn(2) ? Answer::Rejected : Answer::RetryLater;
    }

    // The query that follows a move or copy may fail for good. The item has been moved or copied
    // by then, so the run still counts as undisturbed and must report success.
    Answer OnQuery()
    {
        if (m_bItemHandedBack && Strikes(m_nResultQueryOdds, "queries of a moved or copied item failed", false))
            return Answer{m_dice.Pick(std::array{E_NOINTERFACE, E_FAIL, RPC_E_CALL_REJECTED})};
        return MaybeReject();
    }

    // Sees every call before the host carries it out and decides its fate. The bookkeeping comes
    // first, then departures, then the troubles from the gravest to the mildest; the first that
    // strikes gives the answer.
    Answer OnCall(const SCall& call)
    {
        // Set anew on every call, so that OnQuery knows whether the query comes right after a move
        // or copy.
        m_bItemHandedBack = call.strMember == L"Move" || call.strMember == L"Copy";
        // The scan takes its next item, so earlier departures are no longer an excuse. This must
        // come before an item may leave below, since one that leaves during this very call still
        // counts.
        if (call.strInterface == L"_Items" && call.strMember == L"Item")
            m_justLeft.clear();
        const bool bChange = CHANGES.contains(call.strMember);
        // The insertion succeeds only on the first attempt to change an item, so the check is made
        // once, while the item is still unchanged. Being touched by now, the item can no longer be
        // picked to leave below.
        if (bChange && m_touched.insert(call.strLabel).second)
            CheckAnotherCopyExists(call.strLabel);

        if (m_nDepartureOdds != 0 && m_dice.OneIn(m_nDepartureOdds))
            LetAnItemLeave();
        // Once stopped, the scan stays stopped, and no further throws are made for it.
        m_rig.m_bStop = m_rig.m_bStop || Strikes(m_nStopOdds, "stops");
        // From the first shutdown on, every call gets the answer Disconnected.
        m_bShutDown = m_bShutDown || Strikes(m_nShutdownOdds, "shutdowns");
        if (m_bShutDown)
            return Answer::Disconnected;

        if (Strikes(m_nBreakOdds, "calls broken"))
        {
            m_bBroken = true;
            return m_dice.Pick(std::array{Answer::Broken, Answer{RPC_E_SERVERFAULT}, Answer{E_OUTOFMEMORY}});
        }

        if (bChange && Strikes(m_nChangeOdds, "changes failed"))
            return Answer::Fail;
        // The move is carried out, but the caller gets no item back, unlike the failed change
        // above, which is never carried out.
        if (call.strMember == L"Move" && Strikes(m_nNothingOdds, "moves gave nothing"))
            return Answer::RunAndGiveNothing;
        if (IsFallibleRead(call) && Strikes(m_nReadOdds, "reads failed"))
            return Answer::Fail;
        return MaybeReject();
    }

    // Reads through the Recipients list are spared, as are the attachments of items that need
    // them.
    bool IsFallibleRead(const SCall& call) const
    {
        const bool bOfAttachments = call.strInterface.starts_with(L"Attachment") || call.strMember == L"Attachments";
        // Planted expects the label of a planted item, so it is asked only for calls about
        // attachments.
        return FALLIBLE_READS.contains(call.strMember) && call.strInterface != L"Recipients" &&
               !(bOfAttachments && Planted(call.strLabel).bNeedsItsAttachments);
    }

    // Takes away an item that the scan has not yet tried to change, as if someone else had removed
    // it. If there is none left, nothing happens and the run stays undisturbed.
    void LetAnItemLeave()
    {
        std::vector<const SPlantedItem*> arrCandidates;
        for (const SPlantedItem& planted : m_task.arrItems)
        {
            if (!m_touched.contains(planted.item.strLabel) && !m_departed.contains(&planted))
                arrCandidates.push_back(&planted);
        }
        if (arrCandidates.empty())
            return;
        const SPlantedItem* pLeaving = m_dice.Pick(arrCandidates);
        m_rig.Mailbox().RemoveItem(pLeaving->item.strLabel);
        m_bDisturbed = true;
        // The pointers stay valid because m_task is const and its items never move.
        m_departed.insert(pLeaving);
        m_justLeft.insert(pLeaving->identity);
    }

    // Made just before an item is first changed. Only a copy that left while this very item was being
    // compared is an excuse.
    void CheckAnotherCopyExists(const std::wstring& strLabel) const
    {
        // Looks at the mailbox as it is now, not as it was planted, so copies that were already
        // moved out of the scanned folders or deleted do not count. A copy made by the task has
        // the label of its original and does not count either.
        const CIdentity& identity = Planted(strLabel).identity;
        bool bExists = m_justLeft.contains(identity);
        for (const std::wstring& strPath : m_task.scannedFolders)
            for (const host::SItem& other : m_rig.Mailbox().Items(strPath))
                bExists |= other.strLabel != strLabel && Planted(other.strLabel).identity == identity;
        EXPECT_TRUE(bExists) << strLabel << " is the last copy";
    }

    void CheckBystanders() const
    {
        for (const SPlantedItem& planted : m_task.arrItems)
        {
            // Only an item in scope that the scan has tried to change may differ. Any other must
            // have left or be untouched in place and content.
            const bool bMayChange = planted.bInScope && m_touched.contains(planted.item.strLabel);
            EXPECT_TRUE(bMayChange || m_departed.contains(&planted) || IsIntact(planted)) << planted.item.strLabel;
        }
    }

    // Of every group of duplicates a copy with the best time is still where and what it was. So it is
    // in Deleted Items only if that folder was chosen, and an item with no duplicate has not changed.
    void CheckSurvivors() const
    {
        for (const std::vector<const SPlantedItem*>& arrGroup : Groups())
        {
            // The front of a group has the lowest badness, so any item equal to it is as good a
            // survivor. One that was taken away from outside is not the scan's loss.
            EXPECT_TRUE(std::ranges::any_of(arrGroup,
                                            [&](const SPlantedItem* pItem) {
                                                return pItem->fBadness == arrGroup.front()->fBadness &&
                                                       (m_departed.contains(pItem) || IsIntact(*pItem));
                                            }))
                << "nothing stands in for " << arrGroup.front()->item.strLabel;
        }
    }

    // Each item that was touched but not finished must be covered by a reported failure. More may
    // be reported than are found here, but not fewer.
    void CheckFailuresAreReported() const
    {
        const auto nUnfinished = std::ranges::count_if(
            m_touched, [&](const std::wstring& strLabel) { return !IsProcessed(Planted(strLabel)); });
        EXPECT_LE(nUnfinished, CountReportedFailures());
        // After a broken call the run must end in failure, unless it was stopped, in which case
        // this check makes no demand on the last line.
        if (m_bBroken && !m_rig.m_bStop)
        {
            EXPECT_EQ(m_rig.m_arrReport.back(), FAILURE_LINE);
        }
    }

    // A copy stays astray only if the calls that should remove it go wrong too.
    void CheckStrayCopies() const
    {
        // If none of these happened, not one copy may be left outside the target folder. Otherwise
        // there may be as many as there are reported failures.
        const bool bExcused = m_nChangeOdds != 0 || m_bBroken || m_bShutDown || m_nNothingOdds != 0;
        EXPECT_LE(CountCopies([&](const host::SStoredItem& copy) { return copy.pFolder->strPath != m_task.strTarget; }),
                  bExcused ? CountReportedFailures() : 0);
    }

    // In an undisturbed run the first of each group stays and all others are processed. Groups of
    // 3, 2 and 1 items, for example, must give 3 duplicates.
    void CheckExactOutcome() const
    {
        int nDuplicates = 0;
        for (const std::vector<const SPlantedItem*>& arrGroup : Groups())
        {
            EXPECT_TRUE(IsIntact(*arrGroup.front())) << arrGroup.front()->item.strLabel;
            for (size_t i = 1; i < arrGroup.size(); ++i, ++nDuplicates)
                EXPECT_TRUE(IsProcessed(*arrGroup[i])) << arrGroup[i]->item.strLabel;
        }
        EXPECT_EQ(m_rig.CountDuplicates(), nDuplicates);
        EXPECT_EQ(CountReportedFailures(), 0);
        EXPECT_EQ(m_rig.m_arrReport.back(), SUCCESS_LINE);
    }

    // The items that the task may take for duplicates of each other, the one that should stay first.
    std::vector<std::vector<const SPlantedItem*>> Groups() const
    {
        std::map<std::pair<std::wstring, CIdentity>, std::vector<const SPlantedItem*>> groups;
        for (const SPlantedItem& planted : m_task.arrItems)
        {
            // The folder is part of the key only if each folder is searched by itself. In the
            // other modes equal items from different folders fall into one group.
            if (planted.bInScope)
                groups[{m_nMode == SEARCH_EACH_FOLDER ? planted.strFolder : L"", planted.identity}].push_back(&planted);
        }
        std::vector<std::vector<const SPlantedItem*>> arrGroups;
        // A stable sort, so that among items of equal badness the one planted first comes first.
        // CheckExactOutcome relies on this to know which one has to stay.
        for (auto& [key, arrGroup] : groups)
            std::ranges::stable_sort(arrGroups.emplace_back(std::move(arrGroup)), {}, &SPlantedItem::fBadness);
        return arrGroups;
    }

    // The label must be that of a planted item, as the result of the search is used without a
    // test.
    const SPlantedItem& Planted(const std::wstring& strLabel) const
    {
        return *std::ranges::find(
            m_task.arrItems, strLabel, [](const SPlantedItem& planted) -> auto& { return planted.item.strLabel; });
    }

    // The item must exist, be in its first folder and have all its contents unchanged.
    bool IsIntact(const SPlantedItem& planted) const
    {
        const host::StoredItemPtr spItem = m_rig.Mailbox().FindItem(planted.item.strLabel);
        return spItem && spItem->pFolder->strPath == planted.strFolder && *spItem == planted.item;
    }

    // Tells whether the chosen operation has been completed for the item, judged by the mailbox
    // and not by the report.
    bool IsProcessed(const SPlantedItem& planted) const
    {
        const host::StoredItemPtr spItem = m_rig.Mailbox().FindItem(planted.item.strLabel);
        // A missing item is right only after permanent deletion, and after that operation an item
        // that still exists is wrong.
        if (!spItem || m_task.eOperation == DeletePermanently)
            return !spItem && m_task.eOperation == DeletePermanently;

        const host::Value& flag = host::ValueOf(spItem->props, L"FlagStatus");
        const bool bCopied = CountCopies([&](const host::SStoredItem& copy) {
            return copy.strLabel == spItem->strLabel && copy.pFolder->strPath == m_task.strTarget;
        });
        // All entries are worked out, and the operation then picks one. DeletePermanently has
        // none, since it was settled above. A plain copy must leave the original intact, while
        // with CopyAndFlag the original has to change.
        const std::map<EOperation, bool> isDone = {
            {Flag, flag == host::Value(2)},
            {Unflag, flag == host::Value(0)},
            {Move, spItem->pFolder->strPath == m_task.strTarget},
            {Copy, bCopied && IsIntact(planted)},
            {CopyAndFlag, bCopied && flag == host::Value(2)},
            {Delete, spItem->pFolder->strPath == DELETED_ITEMS},
            {MarkExpired, spItem->props.contains(L"ExpiryTime")},
        };
        return isDone.at(m_task.eOperation);
    }

    int CountCopies(const std::function<bool(const host::SStoredItem&)>& test) const
    {
        int nCopies = 0;
        for (const host::SFolder& folder : m_rig.Mailbox().Folders())
            for (const host::StoredItemPtr& spItem : folder.arrItems)
                nCopies += spItem->bCopy && test(*spItem);
        return nCopies;
    }

    // Adds up the numbers that follow the lead in the report: lines with 2 and 3 failures give 5.
    // The lead may stand anywhere in a line, but a number must come right after it.
    int CountReportedFailures() const
    {
        constexpr std::wstring_view LEAD = L"Failed to process ";
        int nFailures = 0;
        for (const SReportItem& line : m_rig.m_arrReport)
        {
            if (const size_t nLead = line.strText.find(LEAD); nLead != line.strText.npos)
                nFailures += std::stoi(line.strText.substr(nLead + LEAD.size()));
        }
        return nFailures;
    }

    // The order of these members matters. They are initialised from top to bottom, and the mode,
    // the rig and the task all take throws from m_dice.
    CDice m_dice;
    const int m_nMode;
    CScanRig m_rig;
    const SRandomTask m_task;
    CTotals& m_totals;

    // Each trouble strikes one call in so many; 0 is never.
    size_t m_nBusyOdds = 0;
    size_t m_nReadOdds = 0;
    size_t m_nChangeOdds = 0;
    size_t m_nResultQueryOdds = 0;
    size_t m_nNothingOdds = 0;
    size_t m_nBreakOdds = 0;
    size_t m_nDepartureOdds = 0;
    size_t m_nStopOdds = 0;
    size_t m_nShutdownOdds = 0;

    bool m_bDisturbed = false;      // by more than what the scan can get round
    bool m_bItemHandedBack = false; // by the latest call
    bool m_bBroken = false;
    bool m_bShutDown = false;
    CNames m_touched; // the labels of the items that the scan has tried to change
    std::set<const SPlantedItem*> m_departed;
    std::set<CIdentity> m_justLeft; // since the scan took its latest item
};

// Returns the first and the last seed, both included. In a range such as "17-17" the first stoul
// stops at the dash by itself. Text without a number makes it throw.
std::pair<unsigned long, unsigned long> GetSeeds()
{
    const char* szSeeds = std::getenv("QUORLIX_SAFETY_SEEDS");
    if (!szSeeds)
        return {1, DEFAULT_SEEDS};
    if (const char* pDash = std::strchr(szSeeds, '-'))
        return {std::stoul(szSeeds), std::stoul(pDash + 1)};
    return {1, std::stoul(szSeeds)};
}

TEST(NothingLost, WhateverGoesWrong)
{
    CTotals totals;
    const auto [nFirst, nLast] = GetSeeds();
    // Ends after the first seed that fails, so the trace names the one to repeat.
    for (unsigned nSeed = nFirst; nSeed <= nLast && !HasFailure(); ++nSeed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << nSeed);
        // Each seed gets a trial with its own dice and rig; only the totals are carried on.
        CTrial(nSeed, totals).Run();
    }
    for (const auto& [strWhat, nTotal] : totals)
        std::cout << strWhat << ": " << nTotal << '\n';
}

} // namespace
