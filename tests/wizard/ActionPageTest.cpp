// Step 3 and the picker of the target folder.
#include "search/Actions.h"
#include "tests/wizard/WizardFixture.h"

using namespace host;
using namespace testing;

namespace
{

using ActionPage = CWizardFixture;

constexpr const wchar_t* NO_FOLDER_PICKED = L"Please select a target folder for storing the duplicates.";

// The note that the page shows, or nothing if it asks for a folder instead.
std::optional<std::wstring> ShownNote(const CWizardUser& wizard)
{
    const CWindowDriver page = wizard.Page();
    const CWindowDriver note = page.Control(IDC_STATIC_ACTION_NOTE);
    const bool bHasNote = note.IsVisible();
    // The three controls for the target folder must be visible and enabled exactly when the note
    // is hidden, so one flag describes the state of the whole group.
    for (const CWindowDriver& control :
         {page.Control(IDC_STATIC_TARGET), wizard.Target(), page.Control(IDC_BUTTON_BROWSE)})
    {
        EXPECT_EQ(control.IsVisible(), !bHasNote);
        EXPECT_EQ(control.IsEnabled(), !bHasNote);
    }
    return bHasNote ? std::optional(note.Text()) : std::nullopt;
}

// Walks through the action list of each kind. An entry with a note must show that note, and an
// entry without one must show the folder controls and refuse to go on until a folder is picked.
TEST_F(ActionPage, EachActionShowsItsNoteOrInsistsOnAFolder)
{
    // The entry, and the end of its note.
    using CActions = std::vector<std::pair<std::wstring, std::optional<std::wstring>>>;
    const CActions arrEmailActions = {
        {L"Mark with the flag", L"marked with the red flag."},
        {L"Remove the flag", L"flag will be removed."},
        {L"Move to folder...", {}},
        {L"Copy to folder...", {}},
        {L"Copy to folder and mark with the flag...", {}},
        {L"Delete (move to Deleted Items folder)", L"moved to Deleted Items folder."},
        {L"Delete permanently", L"deleted permanently."},
        {L"Mark as expired", L"marked as expired."},
    };
    // The other kinds offer four of the e-mail entries in the same order: move, copy, delete to
    // Deleted Items and delete permanently.
    const CActions arrOtherActions = {arrEmailActions[2], arrEmailActions[3], arrEmailActions[5], arrEmailActions[6]};

    for (const SKindCase& kind : KIND_CASES)
    {
        const CActions& arrActions = kind.nKind == ITEM_EMAIL ? arrEmailActions : arrOtherActions;
        RunWizard(kind.nKind, [&](const CWizardUser& wizard) {
            wizard.AdvanceTo(3, kind);
            // Nothing has been chosen yet, so this is the action that the page starts with.
            EXPECT_EQ(wizard.Actions().Text(), L"Delete (move to Deleted Items folder)");
            EXPECT_THAT(ShownNote(wizard), Optional(EndsWith(L"moved to Deleted Items folder.")));
            EXPECT_THAT(wizard.Actions().Entries(), SizeIs(arrActions.size()));

            int nAction = 0;
            for (const auto& [strEntry, noteEnd] : arrActions)
            {
                // Actions are numbered from 1 in the order of the list, hence the increment before
                // the call.
                wizard.ChooseAction(++nAction);
                EXPECT_EQ(wizard.Actions().Text(), strEntry);
                if (noteEnd)
                {
                    EXPECT_THAT(ShownNote(wizard), Optional(EndsWith(*noteEnd)));
                    // The rest of the loop is for entries that need a folder.
                    continue;
                }
                EXPECT_EQ(ShownNote(wizard), std::nullopt);
                wizard.Next();
                // The warning keeps the wizard on this page, so the loop can choose the next entry
                // straight away. Its text has to contain the word for the kind.
                EXPECT_THAT(wizard.TakeWarning(), AllOf(HasSubstr(L"select a target folder"), HasSubstr(kind.strWord)));
            }
        });
    }
}

TEST_F(ActionPage, NextNeedsAnEntryInBothLists)
{
    RunWizard(ITEM_EMAIL, [](const CWizardUser& wizard) {
        wizard.AdvanceTo(3);
        const std::pair<CComboDriver, const wchar_t*> cases[] = {
            {wizard.Days(), L"Please choose the receive time range of email."},
            {wizard.Actions(), L"Please choose an action for the duplicated email messages."},
        };
        for (const auto& [list, szMessage] : cases)
        {
            // An index of -1 clears the selection of a combo box. The test does not choose a time
            // range again after the first pass, so on the second the warning about the action must
            // come even so.
            list.Send(CB_SETCURSEL, static_cast<WPARAM>(-1));
            wizard.Next();
            EXPECT_EQ(wizard.TakeWarning(), szMessage);
            EXPECT_EQ(wizard.Step(), 3);
        }
    });
}

TEST_F(ActionPage, TaskGetsTheDaysThatTheEntryNames)
{
    // The entries with a wording of their own. The others follow the pattern of "Last 7 days",
    // with the number taken from DAY_WINDOWS.
    const std::map<int, std::wstring> inWords = {{0, L"Anytime"}, {1, L"Last day"}, {365, L"Last year"}};
    for (const int nDays : DAY_WINDOWS)
    {
        const std::optional<STaskInfo> task = RunWizard(ITEM_EMAIL, [&](const CWizardUser& wizard) {
            wizard.AdvanceTo(3);
            wizard.ChooseDays(nDays);
            EXPECT_EQ(wizard.Days().Text(),
                      inWords.contains(nDays) ? inWords.at(nDays) : L"Last " + std::to_wstring(nDays) + L" days");
            wizard.AdvanceTo(FINISH_PAGE);
            wizard.Finish();
        });
        // If the wizard ended without a task, value() throws and the test fails here rather than
        // reading an empty optional.
        EXPECT_EQ(task.value().nDays, nDays);
    }
}

// Picks a folder for moving, then changes to copying, which must start without a folder. The task
// has to carry the folder picked for the action that is chosen at the end.
TEST_F(ActionPage, TargetIsTheFolderLastPickedForThisAction)
{
    const std::optional<STaskInfo> task = RunWizard(ITEM_EMAIL, [](const CWizardUser& wizard) {
        wizard.AdvanceTo(3);
        wizard.ChooseAction(ACTION_EMAIL_MOVE);
        wizard.Browse().Pick(L"Mailbox/Drafts");
        wizard.ChooseAction(ACTION_EMAIL_COPY);
        EXPECT_EQ(wizard.Target().Text(), L"");
        wizard.Next();
        EXPECT_THAT(wizard.TakeWarning(), StartsWith(L"Please select a target folder"));

        wizard.Browse().Pick(L"Archive/Old");
        // Both ways of leaving the picker without OK are tried after a click on another folder,
        // and neither may replace Archive/Old as the target.
        for (const bool bByKey : {false, true})
        {
            const CPickerDriver picker = wizard.Browse();
            picker.Tree().ClickLabel(L"Mailbox/Outbox");
            bByKey ? picker.PressKey(VK_ESCAPE) : picker.Cancel();
        }
        EXPECT_EQ(wizard.Target().Text(), L"\\\\Archive\\Old");
        wizard.AdvanceTo(FINISH_PAGE);
        wizard.Finish();
    });

    ASSERT_TRUE(task);
    const SFolder& target = Mailbox().Folder(L"Archive/Old");
    EXPECT_EQ(task->nAction, ACTION_EMAIL_COPY);
    // FieldsAre matches the members in the order of their declaration. The task carries both IDs
    // of the folder, but only the last part of its path as the name.
    EXPECT_THAT(task->folderTarget, FieldsAre(1, 1, target.strEntryID, target.strStoreID, L"Old"));
}

// Brings the wizard to the point where a target folder can be picked, for whichever kind the test
// asks for, and leaves the rest to the script.
class FolderPicker : public CWizardFixture
{
protected:
    // The script begins on step 3 with "Move to folder..." chosen and the folders sorted.
    void RunStep(const SKindCase& kind, const CScript& script)
    {
        RunWizard(kind.nKind, [&](const CWizardUser& wizard) {
            wizard.Next();
            // The sort order is set on a page before step 3, so it has to be chosen on the way
            // there. The check that the picker's paths are sorted relies on it.
            wizard.SortByName(true);
            wizard.AdvanceTo(3, kind);
            // E-mail has its own constant for moving, as its list of actions differs. The
            // conversions give both branches the type int.
            wizard.ChooseAction(kind.nKind == ITEM_EMAIL ? int{ACTION_EMAIL_MOVE} : int{ACTION_MOVE});
            script(wizard);
        });
    }
};

TEST_F(FolderPicker, TakesOnlyAFolderOfTheWizardsKindEvenByEnter)
{
    for (const SKindCase& kind : KIND_CASES)
    {
        RunStep(kind, [&](const CWizardUser& wizard) {
            const CPickerDriver picker = wizard.Browse();
            // The picker is modal, so the wizard must not take input while it is open.
            EXPECT_FALSE(wizard.IsEnabled());
            EXPECT_TRUE(std::ranges::is_sorted(picker.Tree().Paths()));
            EXPECT_EQ(picker.Tree().ImageCount(), FOLDER_IMAGE_COUNT);

            // Takes the folder of the next kind, and the remainder wraps from the last kind to the
            // first: with ITEM_KIND_COUNT kinds, index ITEM_KIND_COUNT - 1 leads to 0.
            picker.Tree().ClickLabel(KIND_CASES[(kind.nKind + 1) % ITEM_KIND_COUNT].strFolder);
            EXPECT_FALSE(picker.Control(IDC_BUTTON_OK).IsEnabled());
            // Enter is expected to reach the picker's own check although the OK button is
            // disabled, so that check has to refuse the folder as well.
            picker.PressKey(VK_RETURN);
            EXPECT_EQ(wizard.TakeWarning(), NO_FOLDER_PICKED);

            picker.Tree().ClickLabel(kind.strFolder);
            EXPECT_TRUE(picker.Control(IDC_BUTTON_OK).IsEnabled());
            picker.PressKey(VK_RETURN);
            EXPECT_EQ(wizard.Target().Text(), FolderPath(kind.strFolder));
        });
    }
}

// Makes one Outlook call after another fail while the picker is open. A failed pick must give its
// message and leave the picker usable, which the next pick and the final Cancel depend on.
TEST_F(FolderPicker, StaysOpenWhenOutlookCannotGiveTheFolder)
{
    RunStep(EMAIL_CASE, [&](const CWizardUser& wizard) {
        const std::wstring strNoNameSpace =
            L"Unable to get name space!\n\nPlease ensure there is a default folder in Outlook.";
        const CPickerDriver picker = wizard.Browse();
        for (const wchar_t* szMember : {L"GetFolderFromID", L"FolderPath"})
        {
            // The failure is set up from the wizard's own thread, between two of its messages, and
            // not from the thread of the script.
            wizard.Robot().OnWindowThread([&] { Break(szMember); });
            picker.Pick(L"Archive/Old");
            EXPECT_EQ(wizard.TakeWarning(), NO_FOLDER_PICKED);
        }
        wizard.Robot().OnWindowThread([&] { Break(L"GetNamespace"); });
        picker.Pick(L"Archive/Old");
        EXPECT_EQ(wizard.TakeError(), strNoNameSpace);
        picker.Cancel();

        // The error box comes before the picker here, so the button is pressed directly, the error
        // is taken, and only then is a driver attached to the picker, which opens without folders.
        wizard.Press(IDC_BUTTON_BROWSE);
        EXPECT_EQ(wizard.TakeError(), strNoNameSpace);
        const CPickerDriver emptyPicker(wizard.Robot());
        emptyPicker.Control(IDC_BUTTON_OK).Click();
        EXPECT_EQ(wizard.TakeWarning(), L"There are not any folders in the tree view.");
        emptyPicker.Cancel();
        EXPECT_EQ(wizard.Target().Text(), L"");
    });
}

} // namespace
