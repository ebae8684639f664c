// The chooser, and the way from it through the wizard and the progress window.
#include "search/Actions.h"
#include "tests/support/ShellLaunches.h"
#include "tests/wizard/WizardFixture.h"
#include "wizard/ChooseItemTypeDlg.h"
#include "wizard/TaskSession.h"

using namespace host;
using namespace testing;

namespace
{

// Wine keeps its own scale in the prefix, which all tests share, so only our code is told of another.
int g_nDpi = USER_DEFAULT_SCREEN_DPI;

int WINAPI GetDpiOnly(HDC hDC, int nIndex)
{
    return hDC && (nIndex == LOGPIXELSX || nIndex == LOGPIXELSY) ? g_nDpi : 0;
}

} // namespace

// The linker takes this pointer in place of the import library's.
extern "C" decltype(&GetDeviceCaps) const __imp_GetDeviceCaps = GetDpiOnly;

namespace
{

using Chooser = CWizardFixture;

std::optional<int> RunChooser(const std::function<void(const CChooserDriver&, CRobot&)>& script)
{
    CChooseItemTypeDlg dialog;
    INT_PTR nResult = 0;
    CRobot::Run([&] { nResult = dialog.DoModal(); }, [&](CRobot& robot) { script(CChooserDriver(robot), robot); });
    return nResult == IDOK ? std::optional(dialog.m_nKind) : std::nullopt;
}

TEST_F(Chooser, IsWorkedByTheKeyboard)
{
    struct SCase
    {
        int nClicked; // 0 for no control
        std::vector<UINT> arrKeys;
        std::optional<int> kind;
    };
    const SCase cases[] = {
        {0, {VK_RETURN}, ITEM_EMAIL},
        {0, {VK_TAB, VK_RETURN}, std::nullopt}, // the focus starts on OK, before Cancel
        {IDC_RADIO_JOURNALS, {VK_RETURN}, ITEM_JOURNAL},
        {IDC_RADIO_JOURNALS, {VK_DOWN, VK_RETURN}, ITEM_CALENDAR},
        {IDC_RADIO_CONTACTS, {VK_TAB, VK_TAB, VK_RETURN}, std::nullopt},
        {IDC_RADIO_CONTACTS, {VK_ESCAPE}, std::nullopt},
    };
    for (const SCase& input : cases)
    {
        const std::optional<int> kind = RunChooser([&](const CChooserDriver& chooser, CRobot&) {
            if (input.nClicked)
                chooser.Control(input.nClicked).Click();
            for (const UINT uKey : input.arrKeys)
                chooser.PressKey(uKey);
        });
        EXPECT_EQ(kind, input.kind) << "case " << &input - cases;
    }
}

TEST_F(Chooser, StaysOpenAfterHelpAndWithoutAChoice)
{
    const CShellLaunches launches;
    const std::optional<int> kind = RunChooser([](const CChooserDriver& chooser, CRobot& robot) {
        chooser.Control(IDC_BUTTON_HELP).Click();

        chooser.Control(IDC_RADIO_EMAILS).Send(BM_SETCHECK, BST_UNCHECKED);
        chooser.Control(IDC_BUTTON_OK).Click();
        EXPECT_EQ(robot.DismissMessageBox().strText, L"Please choose a kind of item.");
        chooser.Choose(ITEM_NOTE);
    });
    EXPECT_EQ(kind, ITEM_NOTE);
    EXPECT_THAT(launches.All(), ElementsAre(SLaunch{L"hh.exe", L"C:\\Quorlix\\help.chm::/createtask.html"}));
}

class Session : public CWizardFixture
{
protected:
    Session()
    {
        for (const wchar_t* szLabel : {L"a", L"b"})
            Mailbox().AddItem(L"Mailbox/Inbox", {szLabel, L"_MailItem", {{L"Subject", L"Hello"}}});
    }

    // The session must end with the script: a window that opens afterwards fails the test.
    static void RunSession(const std::function<void(CRobot&)>& script) { CRobot::Run(RunTaskSession, script); }
};

// Wine's GetGuiResources always gives 0, but it accepts a handle that is only an index into its table.
int CountGdiObjects()
{
    int nObjects = 0;
    for (UINT_PTR nIndex = 1; nIndex <= USHRT_MAX; ++nIndex)
        nObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(nIndex)) != 0;
    return nObjects;
}

int CountDialogs()
{
    int nDialogs = 0;
    for (HWND hWnd = nullptr; (hWnd = FindWindowExW(nullptr, hWnd, WC_DIALOG, nullptr));)
        nDialogs += GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId();
    return nDialogs;
}

TEST_F(Session, CancelAtAnyPointEndsItAndChangesNothing)
{
    RunSession([](CRobot& robot) { CChooserDriver(robot).Cancel(); });
    RunSession([](CRobot& robot) { CChooserDriver(robot).PressCloseBox(); });

    const CScript waysOut[] = {&CWizardUser::Cancel, &CWizardUser::PressCloseBox,
                               [](const CWizardUser& wizard) { wizard.PressKey(VK_ESCAPE); }};
    for (int nStep = WELCOME_PAGE; nStep <= FINISH_PAGE; ++nStep)
    {
        for (const CScript& leave : waysOut)
        {
            RunSession([&](CRobot& robot) {
                CChooserDriver(robot).Choose(ITEM_EMAIL);
                const CWizardUser wizard(robot);
                wizard.AdvanceTo(nStep);
                leave(wizard);
            });
        }
    }
    EXPECT_THAT(Mailbox().Labels(L"Mailbox/Inbox"), ElementsAre(L"a", L"b"));
}

TEST_F(Session, NewTaskKeepsNothingOfTheLastOne)
{
    for (const wchar_t* szLabel : {L"c", L"d"})
        Mailbox().AddItem(L"Mailbox/Notes", {szLabel, L"_NoteItem", {{L"Subject", L"Milk"}}});

    RunSession([](CRobot& robot) {
        const auto runTask = [&](const STask& task) {
            const CChooserDriver chooser(robot);
            EXPECT_TRUE(chooser.Control(IDC_RADIO_EMAILS).IsChecked());
            chooser.Choose(task.nKind);
            const CWizardUser wizard(robot);
            wizard.Enter(task);
            wizard.Finish();

            const CProgressDriver progress(robot);
            progress.WaitForEnd();
            EXPECT_THAT(progress.Report(), SizeIs(3)); // the folder's two lines and the last one
            progress.NewTask();
        };
        runTask({ITEM_NOTE, SEARCH_BY_PRIORITY, {L"Mailbox/Notes"}, ACTION_DELETE_PERMANENTLY});
        runTask({ITEM_EMAIL, SEARCH_EACH_FOLDER, {L"Mailbox/Inbox"}});
        CChooserDriver(robot).Cancel();
    });
    EXPECT_THAT(Mailbox().Labels(L"Mailbox/Notes"), ElementsAre(L"d"));
    EXPECT_THAT(Mailbox().Labels(L"Mailbox/Inbox"), ElementsAre(L"b"));
    EXPECT_THAT(Mailbox().Labels(L"Mailbox/Deleted Items"), ElementsAre(L"a"));
}

TEST_F(Session, ColumnsAndTheHeadingGrowWithTheDisplaysScale)
{
    for (const int nPercent : {200, 150, 100})
    {
        g_nDpi = USER_DEFAULT_SCREEN_DPI * nPercent / 100;
        RunSession([&](CRobot& robot) {
            SCOPED_TRACE(Message() << g_nDpi << " DPI");
            CChooserDriver(robot).Choose(ITEM_EMAIL);
            const CWizardUser wizard(robot);
            const LRESULT hHeadingFont = wizard.Page().Control(IDC_STATIC_WELCOME).Send(WM_GETFONT);
            LOGFONTW heading{};
            GetObjectW(reinterpret_cast<HFONT>(hHeadingFont), sizeof heading, &heading);
            EXPECT_EQ(heading.lfHeight, 20 * nPercent / 100);

            wizard.AdvanceTo(2, EMAIL_CASE, SEARCH_BY_PRIORITY);
            EXPECT_EQ(wizard.PriorityList().Send(LVM_GETCOLUMNWIDTH), 1000 * nPercent / 100);
            wizard.AdvanceTo(4, EMAIL_CASE, SEARCH_BY_PRIORITY);
            EXPECT_EQ(wizard.FieldList().Send(LVM_GETCOLUMNWIDTH), 400 * nPercent / 100);
            wizard.Next();
            wizard.Finish();

            const CProgressDriver progress(robot);
            progress.WaitForEnd();
            EXPECT_EQ(progress.Control(IDC_LIST_REPORT).Send(LVM_GETCOLUMNWIDTH), 520 * nPercent / 100);
            progress.Close();
        });
    }
}

TEST_F(Session, LeavesNoWindowAndNoGdiObjectBehind)
{
    const auto openEveryWindow = [](CRobot& robot) {
        CChooserDriver(robot).Choose(ITEM_EMAIL);
        const CWizardUser wizard(robot);
        for (const int nMode : {SEARCH_EACH_FOLDER, SEARCH_BY_PRIORITY, SEARCH_EACH_FOLDER})
        {
            wizard.GoBackTo(WELCOME_PAGE);
            wizard.Enter({ITEM_EMAIL, nMode, {L"Mailbox/Drafts"}, ACTION_EMAIL_MOVE, L"Archive/Old"});
        }
        wizard.Finish();
        const CProgressDriver progress(robot);
        progress.WaitForEnd();
        progress.Close();
    };

    RunSession(openEveryWindow); // fills the system's own caches
    const int nBefore = CountGdiObjects();
    ASSERT_GT(nBefore, 0);
    RunSession(openEveryWindow);
    EXPECT_EQ(CountGdiObjects(), nBefore);
    EXPECT_EQ(CountDialogs(), 0);
}

} // namespace
