// Step 2 in both search modes, and the tree with check boxes.
#include "tests/wizard/WizardFixture.h"
#include "wizard/CheckBoxTreeCtrl.h"

using namespace host;
using namespace testing;

namespace
{

// Paths in the mailbox of the test, with the store first. FolderPath turns them into the form that
// the wizard shows, so Archive/Old becomes \\Archive\Old.
const std::wstring INBOX = L"Mailbox/Inbox";
const std::wstring DRAFTS = L"Mailbox/Drafts";
const std::wstring OUTBOX = L"Mailbox/Outbox";
const std::wstring CONTACTS = L"Mailbox/Contacts";
const std::wstring OLD = L"Archive/Old";

// Runs a script on step 2 in a given search mode. RunStep leaves the ending to the script, while
// ChosenFolders goes on to the last page, finishes and returns the folders of the task. The
// aliases below only give groups of tests a suite name of their own.
class FolderPages : public CWizardFixture
{
protected:
    // The script begins on step 2 of the e-mail wizard.
    std::optional<STaskInfo> RunStep(int nMode, const CScript& script)
    {
        return RunWizard(ITEM_EMAIL, [&](const CWizardUser& wizard) {
            // Traces are kept per thread, so this one is set inside the script, where the checks
            // run.
            SCOPED_TRACE(Message() << "mode " << nMode);
            wizard.AdvanceTo(2, EMAIL_CASE, nMode);
            script(wizard);
        });
    }

    // The folders of the task that results from what the script does on step 2.
    CTexts ChosenFolders(int nMode, const CScript& script)
    {
        // The script must leave the wizard with a folder chosen, or it cannot advance from step 2.
        return FoldersOf(RunStep(nMode, [&](const CWizardUser& wizard) {
            script(wizard);
            wizard.AdvanceTo(FINISH_PAGE);
            wizard.Finish();
        }));
    }
};
using CheckBoxTree = FolderPages;
using PriorityList = FolderPages;

// The priority list's rows for these folders.
CTexts Rows(CTexts arrPaths)
{
    // The list came by value, so it can be changed in place without touching the caller's.
    std::ranges::transform(arrPaths, arrPaths.begin(), FolderPath);
    return arrPaths;
}

void AddToList(const CWizardUser& wizard, const CTexts& arrPaths)
{
    // The ticks come first, since the button for adding takes the folders that are ticked at that
    // moment.
    wizard.Tree().Tick(arrPaths);
    wizard.AddFolders();
}

TEST_F(CheckBoxTree, EveryPressOnABoxTogglesABoldFolderAndNeverAGreyedOne)
{
    RunStep(SEARCH_EACH_FOLDER, [](const CWizardUser& wizard) {
        const CTreeDriver tree = wizard.Tree();
        // A click on the label selects the folder without ticking it. The last check of the test
        // relies on this selection.
        tree.ClickLabel(DRAFTS);
        EXPECT_THAT(tree.CheckedPaths(), IsEmpty());

        // Inbox is pressed once and stays ticked, Outbox is pressed twice and ends unticked, and
        // Contacts is greyed in the e-mail wizard and ignores the press.
        for (const std::wstring& strPath : {INBOX, OUTBOX, OUTBOX, CONTACTS})
            tree.ClickBox(strPath);
        EXPECT_THAT(tree.CheckedPaths(), ElementsAre(INBOX));

        // This kind of click must leave the boxes as they were: Inbox ticked, Outbox and Contacts
        // not.
        for (const std::wstring& strPath : {INBOX, OUTBOX, CONTACTS})
            tree.ClickBox(strPath, true);
        EXPECT_THAT(tree.CheckedPaths(), ElementsAre(INBOX));
        // The clicks on boxes have not moved the selection.
        EXPECT_TRUE(tree.Node(DRAFTS).bSelected);
    });
}

TEST_F(CheckBoxTree, SpaceTogglesTheSelectedFolderIfItIsBold)
{
    RunStep(SEARCH_EACH_FOLDER, [](const CWizardUser& wizard) {
        const CTreeDriver tree = wizard.Tree();
        tree.ClickLabel(INBOX);
        // The first space ticks Inbox, the arrow moves on to the next folder, and the two spaces
        // there tick and untick it again.
        for (const UINT uKey : {VK_SPACE, VK_DOWN, VK_SPACE, VK_SPACE})
            tree.PressKey(uKey);
        EXPECT_THAT(tree.CheckedPaths(), ElementsAre(INBOX));

        // Contacts is not bold in the e-mail wizard, so the space must change nothing.
        tree.ClickLabel(CONTACTS);
        tree.PressKey(VK_SPACE);
        EXPECT_THAT(tree.CheckedPaths(), ElementsAre(INBOX));
    });
}

// Wine's tree ignores a typed space anyway, so this looks at what gets through to it.
TEST_F(CheckBoxTree, SpaceIsKeptFromTheSearchByTyping)
{
    // A lambda with captures cannot become a SUBCLASSPROC, so the text is static. It outlives the
    // test and is cleared for the case that the test is repeated.
    static std::wstring strTyped;
    strTyped.clear();
    const SUBCLASSPROC noteTyping = [](HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
        if (uMessage == WM_CHAR)
            strTyped += static_cast<wchar_t>(wParam);
        return DefSubclassProc(hWnd, uMessage, wParam, lParam);
    };

    InitCommonControls();
    CCheckBoxTreeCtrl tree;
    const COwnedHandle<HWND, DestroyWindow> window(
        CreateWindowW(WC_TREEVIEWW, L"", WS_POPUP | TVS_CHECKBOXES, 0, 0, 99, 99, nullptr, nullptr, nullptr, nullptr));
    // Installed before Attach, as it has to sit beneath the control's own handling to see only
    // what that passes on.
    SetWindowSubclass(window.get(), noteTyping, 0, 0);
    tree.Attach(CWnd(window.get()));
    // A bold folder is selected, so the space typed below has something to toggle.
    TreeView_SelectItem(window.get(), tree.InsertItem(nullptr, L"Inbox", 0, TVIS_BOLD));

    // The letters must still arrive in order, so the control may hold back the space but not
    // typing as a whole.
    for (const wchar_t chTyped : {L'a', L' ', L'b'})
        tree.Send(WM_CHAR, chTyped);
    EXPECT_EQ(strTyped, L"ab");
}

// Tries the buttons of step 2 for every kind in every search mode, and then that Next refuses to
// go on without folders.
TEST_F(FolderPages, EveryKindsButtonsWorkAndNextNeedsAFolder)
{
    for (const SKindCase& kind : KIND_CASES)
    {
        // In tree order. For e-mail the two roots are mail folders as well, whereas the other
        // kinds have a single folder.
        const CTexts arrOfKind =
            kind.nKind != ITEM_EMAIL
                ? CTexts{kind.strFolder}
                : CTexts{L"Mailbox", INBOX, DRAFTS, OUTBOX, L"Mailbox/Sent Items", L"Mailbox/Deleted Items",
                         L"Archive", OLD};
        RunWizard(kind.nKind, [&](const CWizardUser& wizard) {
            for (const int nMode : SEARCH_MODES)
            {
                wizard.AdvanceTo(2, kind, nMode);
                EXPECT_EQ(wizard.Tree().ImageCount(), FOLDER_IMAGE_COUNT);
                // Deselecting and refreshing must both clear the ticks, so all folders are
                // selected anew before each of them.
                for (const auto pfnClear : {&CWizardUser::DeselectFolders, &CWizardUser::Refresh})
                {
                    wizard.SelectAllFolders();
                    EXPECT_EQ(wizard.Tree().CheckedPaths(), arrOfKind);
                    (wizard.*pfnClear)();
                    EXPECT_THAT(wizard.Tree().CheckedPaths(), IsEmpty());
                }

                const auto asksForFolders = AllOf(StartsWith(L"Please choose "), HasSubstr(kind.strWord));
                if (nMode == SEARCH_BY_PRIORITY)
                {
                    // Nothing is ticked at this point, so the button for adding gives a warning of
                    // its own, which points to the tree.
                    wizard.AddFolders();
                    EXPECT_THAT(wizard.TakeWarning(), AllOf(asksForFolders, EndsWith(L" on the left tree.")));
                    wizard.SelectAllFolders(); // ticks alone are not enough
                }
                wizard.Next();
                EXPECT_THAT(wizard.TakeWarning(), asksForFolders);
                EXPECT_EQ(wizard.Step(), 2);
                // The search mode is chosen before step 2, so the wizard goes back for the next
                // pass.
                wizard.Back();
            }
        });
    }
}

// Selects and deselects whole branches by their root. Only folders of the wizard's kind may be
// ticked, at whatever depth they lie.
TEST_F(FolderPages, SubfolderButtonsReachTheSelectedBranchOnly)
{
    // The contact folder Cards lies between A and B. It must stay unticked itself but not cut off
    // B below it, and the same holds for Contacts at the top of the branch.
    const CTexts arrBranch = {CONTACTS + L"/A", CONTACTS + L"/A/Cards/B", CONTACTS + L"/C"};
    Mailbox().AddFolder(arrBranch[0]);
    Mailbox().AddFolder(arrBranch[0] + L"/Cards", CONTACT_FOLDER);
    Mailbox().AddFolder(arrBranch[1]);
    Mailbox().AddFolder(arrBranch[2]);

    for (const int nMode : SEARCH_MODES)
    {
        RunStep(nMode, [&](const CWizardUser& wizard) {
            const CTreeDriver tree = wizard.Tree();
            // A null item clears the selection, which the tree would not otherwise be without.
            tree.Send(TVM_SELECTITEM, TVGN_CARET, 0);
            wizard.Press(IDC_BUTTON_SELECT_SUBFOLDERS);
            EXPECT_EQ(wizard.TakeWarning(), L"Please select a root folder.");

            tree.ClickLabel(CONTACTS);
            wizard.Press(IDC_BUTTON_SELECT_SUBFOLDERS);
            EXPECT_EQ(tree.CheckedPaths(), arrBranch);

            // Deselecting from A clears A and B but leaves C. Inbox has no subfolders, so
            // selecting its branch ticks just Inbox, which shows that the root of a branch is
            // included.
            tree.ClickLabel(arrBranch[0]);
            wizard.Press(IDC_BUTTON_DESELECT_SUBFOLDERS);
            tree.ClickLabel(INBOX);
            wizard.Press(IDC_BUTTON_SELECT_SUBFOLDERS);
            EXPECT_THAT(tree.CheckedPaths(), ElementsAre(INBOX, arrBranch[2]));
        });
    }
}

// Ticks folders out of order, makes one of them fail and checks that the task holds the rest in
// the order of the tree.
TEST_F(FolderPages, TaskGetsTheCheckedFoldersThatOpenInTreeOrder)
{
    // Longer than the tree shows: the item's text ends after 1023 of the 1100 characters, but the
    // task must still get the folder with its full name.
    const std::wstring strLongName = OUTBOX + L'/' + std::wstring(1100, L'x');
    for (const std::wstring& strPath : {INBOX + L"/Sub", DRAFTS + L"/Sub", strLongName})
        Mailbox().AddFolder(strPath);

    for (const int nMode : SEARCH_MODES)
    {
        // The mailbox outlives a run of the wizard, so the failure set in the pass before has to
        // be cleared.
        Mailbox().Folder(DRAFTS).fail = {};
        const CTexts arrChosen = ChosenFolders(nMode, [&](const CWizardUser& wizard) {
            wizard.Tree().Tick({OLD, INBOX + L"/Sub", INBOX, DRAFTS, DRAFTS + L"/Sub"});
            wizard.Tree().ClickLabel(OUTBOX);
            wizard.Press(IDC_BUTTON_SELECT_SUBFOLDERS);
            EXPECT_THAT(wizard.Tree().CheckedPaths(), Contains(strLongName.substr(0, OUTBOX.size() + 1 + 1023)));
            // Drafts fails only after it has been ticked. Neither it nor its ticked subfolder may
            // then appear in the task, while the other folders remain.
            wizard.Robot().OnWindowThread([&] { Mailbox().Folder(DRAFTS).fail = {L"GetFolderFromID"}; });
            // In this mode the folders are collected when they are added, in the other when the
            // wizard leaves the step, so the failure must be in place before either.
            if (nMode == SEARCH_BY_PRIORITY)
                wizard.AddFolders();
        });
        EXPECT_THAT(arrChosen, ElementsAre(INBOX, INBOX + L"/Sub", OUTBOX, strLongName, OLD));
    }
}

// The first Next has already collected Inbox and Drafts, so the second one must replace that
// result and not add to it.
TEST_F(FolderPages, FolderUntickedAfterGoingBackLeavesTheTask)
{
    const CTexts arrChosen = ChosenFolders(SEARCH_EACH_FOLDER, [](const CWizardUser& wizard) {
        wizard.Tree().Tick({INBOX, DRAFTS});
        wizard.Next();
        wizard.Back();
        wizard.Tree().ClickBox(INBOX);
    });
    EXPECT_THAT(arrChosen, ElementsAre(DRAFTS));
}

// A changed mailbox or sort order must not show in the tree until Refresh is pressed, even if the
// page is left and entered again.
TEST_F(FolderPages, RefreshShowsNewFoldersAndTheNewSortOrder)
{
    RunStep(SEARCH_EACH_FOLDER, [&](const CWizardUser& wizard) {
        const CTexts arrFirstPaths = wizard.Tree().Paths();
        EXPECT_TRUE(wizard.Tree().Node(L"Mailbox").bExpanded);
        EXPECT_FALSE(wizard.Tree().Node(L"Archive").bExpanded);

        wizard.Robot().OnWindowThread([&] { Mailbox().AddFolder(L"Archive/New"); });
        wizard.Back();
        wizard.SortByName(true);
        wizard.Next();
        // The page was entered anew with another sort order and one more folder in the mailbox,
        // yet the tree is still the first one.
        EXPECT_EQ(wizard.Tree().Paths(), arrFirstPaths);

        wizard.Refresh();
        // The expected tree is made from the old paths and the new one, sorted as plain text.
        CTexts arrSorted = arrFirstPaths;
        arrSorted.push_back(L"Archive/New");
        std::ranges::sort(arrSorted);
        EXPECT_EQ(wizard.Tree().Paths(), arrSorted);
        EXPECT_TRUE(wizard.Tree().Node(L"Archive").bExpanded);
    });
}

TEST_F(FolderPages, WithoutANameSpaceTheTreeIsEmptyUntilRefreshGetsOne)
{
    for (const SKindCase& kind : KIND_CASES)
    {
        // The name space fails before the wizard opens. The script mends it, so this has to be
        // repeated for the next kind.
        Break(L"GetNamespace");
        RunWizard(kind.nKind, [&](const CWizardUser& wizard) {
            wizard.Next();
            wizard.ChooseMode(SEARCH_BY_PRIORITY);
            wizard.Next();
            EXPECT_EQ(wizard.TakeError(), L"Unable to get name space!\n\nPlease ensure there is a default " +
                                              kind.strWord + L" folder in Outlook.");
            EXPECT_THAT(wizard.Tree().Paths(), IsEmpty());

            // The tree stays empty after the mending until Refresh reads the folders, after which
            // they can be ticked and added as usual.
            wizard.Robot().OnWindowThread([&] { Mend(); });
            wizard.Refresh();
            AddToList(wizard, {kind.strFolder});
            EXPECT_EQ(wizard.PriorityList().Texts(), Rows({kind.strFolder}));
        });
    }
}

// Collects folders while the name space works, then makes it fail. The ticks or the priority list
// must survive, so that the task still gets Drafts.
TEST_F(FolderPages, NameSpaceThatIsLostLaterChangesNothing)
{
    for (const int nMode : SEARCH_MODES)
    {
        // The action that collects folders differs with the mode: the button for adding in one,
        // Next in the other.
        const CScript collect = nMode == SEARCH_BY_PRIORITY ? &CWizardUser::AddFolders : &CWizardUser::Next;
        const CTexts arrChosen = ChosenFolders(nMode, [&](const CWizardUser& wizard) {
            wizard.Tree().Tick({DRAFTS});
            if (nMode == SEARCH_BY_PRIORITY)
                wizard.AddFolders();

            wizard.Robot().OnWindowThread([&] { Break(L"GetNamespace"); });
            // Both actions need the name space, so both must report the error and stay on step 2.
            for (const CScript& input : {collect, CScript(&CWizardUser::Refresh)})
            {
                input(wizard);
                EXPECT_THAT(wizard.TakeError(), StartsWith(L"Unable to get name space!"));
                EXPECT_EQ(wizard.Step(), 2);
            }

            // So does a name space that gives no stores, about which nothing is said.
            wizard.Robot().OnWindowThread([&] { Break(L"Folders"); });
            wizard.Refresh();
            // ChosenFolders goes on to the last page after this, which needs a working name space
            // again.
            wizard.Robot().OnWindowThread([&] { Mend(); });
        });
        EXPECT_THAT(arrChosen, ElementsAre(DRAFTS));
    }
}

// Builds a large mailbox, runs the whole wizard on it and limits the number of calls to Outlook in
// proportion to the number of folders.
TEST_F(FolderPages, FiveThousandFoldersOpenSortedAtAFixedCostEach)
{
    // Half of them side by side, in no order, and each of those with a subfolder.
    constexpr int SIBLINGS = 2500;
    for (int i = 0; i < SIBLINGS; ++i)
    {
        // 1543 and 2500 have no common factor, so the remainder takes each value from 0 to 2499
        // once, in mixed order: 0, 1543, 586, 2129. Adding 10000 gives all names five digits, so
        // that their order as text is that of the numbers.
        const std::wstring strPath = OLD + L'/' + std::to_wstring(10000 + i * 1543 % SIBLINGS);
        Mailbox().AddFolder(strPath);
        Mailbox().AddFolder(strPath + L"/Sub");
    }
    CTexts arrMailFolders;
    for (const SFolder& folder : Mailbox().Folders())
    {
        // Select All ticks only folders of the wizard's kind, so the others do not belong in the
        // expected list.
        if (folder.nType == MAIL_FOLDER)
            arrMailFolders.push_back(folder.strPath);
    }
    std::ranges::sort(arrMailFolders);

    // Reset after the mailbox is filled, so that only the wizard's own calls are counted.
    m_outlook.ResetCounters();
    const std::optional<STaskInfo> task = RunWizard(ITEM_EMAIL, [&](const CWizardUser& wizard) {
        wizard.Next();
        wizard.SortByName(true);
        wizard.Next();
        wizard.SelectAllFolders();
        wizard.AdvanceTo(FINISH_PAGE);
        wizard.Finish();
    });
    EXPECT_EQ(FoldersOf(task), arrMailFolders);

    // Eight calls to show a folder and two to collect it.
    EXPECT_LE(m_outlook.Counters().nInvoke, 10 * std::ssize(Mailbox().Folders()) + 10);
    // The limit does not depend on the number of folders, so the IDs of the names have to be kept
    // and reused.
    EXPECT_LE(m_outlook.Counters().nGetIDsOfNames, 20);
}

TEST_F(PriorityList, UpDownAndRemoveChangeTheListAndTheTaskAlike)
{
    const CTexts arrChosen = ChosenFolders(SEARCH_BY_PRIORITY, [](const CWizardUser& wizard) {
        const CListDriver list = wizard.PriorityList();
        AddToList(wizard, {INBOX, DRAFTS, OUTBOX, OLD});
        EXPECT_EQ(list.ImageCount(), FOLDER_IMAGE_COUNT);

        // The selection follows the folder, and the last press finds it at the end already.
        list.ClickRow(2);
        // Row 2 is Outbox. Two presses bring it to the top, and the third must leave it there.
        for (int i = 0; i < 3; ++i)
            wizard.Press(IDC_BUTTON_UP);
        EXPECT_EQ(list.Texts(), Rows({OUTBOX, INBOX, DRAFTS, OLD}));
        list.ClickRow(1);
        // Row 1 is now Inbox, which reaches the last row after two presses.
        for (int i = 0; i < 3; ++i)
            wizard.Press(IDC_BUTTON_DOWN);
        EXPECT_EQ(list.Texts(), Rows({OUTBOX, DRAFTS, OLD, INBOX}));

        // Drafts has moved up to row 1, so it is the folder that goes.
        list.ClickRow(1);
        wizard.Press(IDC_BUTTON_REMOVE);

        // Neither a visit to the next step nor a changed tick reaches the list.
        wizard.Next();
        wizard.Back();
        wizard.Tree().ClickBox(OLD);
        EXPECT_EQ(list.Texts(), Rows({OUTBOX, OLD, INBOX}));
    });
    EXPECT_THAT(arrChosen, ElementsAre(OUTBOX, OLD, INBOX));
}

// Tries the three buttons in the two states without a selected row, an empty list and a filled
// one, which have different warnings.
TEST_F(PriorityList, ButtonsNeedASelectedRow)
{
    RunStep(SEARCH_BY_PRIORITY, [](const CWizardUser& wizard) {
        const auto expectEachButtonToSay = [&](const std::wstring& strBeginning) {
            for (const int nButton : {IDC_BUTTON_UP, IDC_BUTTON_DOWN, IDC_BUTTON_REMOVE})
            {
                wizard.Press(nButton);
                EXPECT_THAT(wizard.TakeWarning(), StartsWith(strBeginning));
            }
        };
        expectEachButtonToSay(L"The folder list is empty.");

        AddToList(wizard, {INBOX, DRAFTS, OLD});
        // Removing the selected row leaves the list with two folders and no selection, the state
        // that the second warning is for.
        wizard.PriorityList().ClickRow(0);
        wizard.Press(IDC_BUTTON_REMOVE);
        expectEachButtonToSay(L"Please choose a folder item.");
        EXPECT_EQ(wizard.PriorityList().Texts(), Rows({DRAFTS, OLD}));
    });
}

TEST_F(PriorityList, AddingAgainReplacesIt)
{
    const CTexts arrChosen = ChosenFolders(SEARCH_BY_PRIORITY, [](const CWizardUser& wizard) {
        AddToList(wizard, {INBOX, DRAFTS, OLD});
        wizard.Arrange({OLD, DRAFTS, INBOX});
        // Inbox and Old are still ticked after this. Adding them again must drop both Drafts and
        // the order arranged by hand, so the list is back in tree order.
        wizard.Tree().ClickBox(DRAFTS);
        wizard.AddFolders();
        EXPECT_EQ(wizard.PriorityList().Texts(), Rows({INBOX, OLD}));
    });
    EXPECT_THAT(arrChosen, ElementsAre(INBOX, OLD));
}

TEST_F(PriorityList, BackAndRefreshEmptyItAndTheTask)
{
    RunStep(SEARCH_BY_PRIORITY, [](const CWizardUser& wizard) {
        // An empty list on the screen does not prove that the stored folders are gone, so Next has
        // to refuse as well. The warning leaves the wizard on step 2 for the following check.
        const auto expectEmpty = [&] {
            EXPECT_THAT(wizard.PriorityList().Texts(), IsEmpty());
            wizard.Next();
            EXPECT_THAT(wizard.TakeWarning(), HasSubstr(L"click the \">>\" button"));
        };
        AddToList(wizard, {INBOX});
        // Leaving the step backwards and entering it again must be enough to drop the list, unlike
        // a visit to the next step.
        wizard.Back();
        wizard.Next();
        expectEmpty();

        AddToList(wizard, {INBOX});
        wizard.Refresh();
        expectEmpty();
    });
}

} // namespace
