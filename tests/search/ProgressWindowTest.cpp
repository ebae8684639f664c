// The progress window with its real worker thread.
#include "search/RemoveDuplicatesDlg.h"

#include "res/addresses.h"
#include "search/Actions.h"
#include "search/fields/EmailFields.h"
#include "shell/SessionState.h"
#include "tests/host/Outlook.h"
#include "tests/host/robot/Dialogs.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/ShellLaunches.h"
#include "tests/support/TempFolder.h"

#include <dlgs.h>
#include <gmock/gmock.h>

#include <latch>

namespace
{

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;

// Lets a test refuse the window its thread, or make that thread do more before and after its work.
struct SWorkerThread
{
    // When set, the creation of the worker fails with a null handle, while threads with another
    // start routine are still created.
    bool bRefused = false;
    std::function<void()> before = [] {};
    std::function<void()> after = [] {};
    // CreateAnyThread knows the worker by this start routine, so Show has to set it before the
    // window opens. Null matches no real thread, and the hooks then stay unused.
    LPTHREAD_START_ROUTINE pfnWork = nullptr;
} g_worker;

// Stands in for the window's own start routine. Both hooks run on the worker thread itself, so the
// thread handle stays unsignalled until the after hook has returned as well.
DWORD WINAPI RunWorkerThread(void* pArgument)
{
    g_worker.before();
    const DWORD nResult = g_worker.pfnWork(pArgument);
    g_worker.after();
    return nResult;
}

// Receives the program's calls of CreateThread through the import pointer defined below, and
// treats just the worker's start routine differently.
HANDLE WINAPI CreateAnyThread(SECURITY_ATTRIBUTES* pSecurity, SIZE_T nStack, LPTHREAD_START_ROUTINE pfnWork,
                              void* pArgument, DWORD dwFlags, DWORD* pdwId)
{
    const bool bWorker = pfnWork == g_worker.pfnWork;
    if (bWorker && g_worker.bRefused)
        return nullptr;
    // CreateThread would come back here through the replaced pointer and recurse without end.
    // CreateRemoteThread on the current process makes the same kind of thread by another import.
    return CreateRemoteThread(GetCurrentProcess(), pSecurity, nStack, bWorker ? RunWorkerThread : pfnWork, pArgument,
                              dwFlags, pdwId);
}

} // namespace

// The linker takes this pointer in place of the import library's.
extern "C" decltype(&CreateThread) const __imp_CreateThread = CreateAnyThread;

namespace
{

constexpr wchar_t INBOX[] = L"Mailbox/Inbox";

const SReportLine SCANNING{REPORT_FOLDER, L"Inbox    Scanning the folder..."};
// Of the six items, a2 repeats a's subject and d2 and d share theirs, which gives the two
// duplicates.
const SReportLine COMPLETED{REPORT_FOLDER,
                            L"Inbox    Scanning the folder is completed. Duplicates: 2. Total scanned: 6."};
const SReportLine FINISHED{REPORT_SUCCEEDED, L"Successfully finished."};
const SReportLine CANCELLED{REPORT_WARNING, L"User cancel!"};

// Stop is the opposite of the other two buttons: it is visible and enabled during a run, when
// Close and New Task are disabled.
void ExpectRunning(const CProgressDriver& window, bool bRunning)
{
    EXPECT_EQ(window.Control(IDC_BUTTON_STOP).IsVisible(), bRunning);
    EXPECT_EQ(window.Control(IDC_BUTTON_STOP).IsEnabled(), bRunning);
    EXPECT_NE(window.Control(IDC_BUTTON_CLOSE).IsEnabled(), bRunning);
    EXPECT_NE(window.Control(IDC_BUTTON_NEW_TASK).IsEnabled(), bRunning);
}

// The label alone is not enough, since later calls on the same item, such as reading its Subject,
// carry it too.
bool IsFetchOf(const SCall& call, std::wstring_view strLabel)
{
    return call.strInterface == L"_Items" && call.strMember == L"Item" && call.strLabel == strLabel;
}

// For an interceptor: the click is handled once the present call has returned.
void PostClickOnStop()
{
    PostMessageW(GetDlgItem(CRobot::FindWindowWith(IDC_LIST_REPORT), IDC_BUTTON_STOP), BM_CLICK, 0, 0);
}

// The task deletes the duplicates among six e-mails, which it meets in the order a, a2, b, c, d, d2.
class ProgressWindow : public testing::Test
{
protected:
    ProgressWindow()
    {
        // The time falls by one day per item, from 45999 for d2 to 45994 for a. The items are
        // added in the reverse of the order in which the task meets them.
        double dtReceived = 46000;
        for (const std::wstring strLabel : {L"d2", L"d", L"c", L"b", L"a2", L"a"})
            m_outlook.Mailbox().AddItem(
                INBOX,
                {strLabel, L"_MailItem", {{L"Subject", strLabel.substr(0, 1)}, {L"ReceivedTime", --dtReceived}}});

        const SFolder& inbox = m_outlook.Mailbox().Folder(INBOX);
        m_task = {SEARCH_EACH_FOLDER, {{1, 0, inbox.strEntryID, inbox.strStoreID, L"Inbox"}}, ACTION_EMAIL_DELETE};
        // Subject is the field ticked here, so a and a2 count as duplicates although their
        // received times differ.
        m_task.abCompareFields[FIELD_EMAIL_SUBJECT] = 1;
        g_spApp = CApplication::From(m_outlook.Application().Get());
        // Drops hooks left by an earlier test, which may capture a fixture or locals that no
        // longer exist.
        g_worker = {};
    }

    ~ProgressWindow() override
    {
        // This global reference has to go before the counts are read, or the application would
        // still count as live. The members, m_outlook among them, outlive this body.
        g_spApp = {};
        EXPECT_EQ(m_outlook.Counters().nLiveObjects, 0);
        EXPECT_EQ(m_outlook.Counters().nLiveApplications, 0);
        EXPECT_THAT(m_outlook.Violations(), IsEmpty());
    }

    // Gives the window's result. The box is one that has to appear before the window does.
    INT_PTR Show(const std::function<void(CRobot&, const CProgressDriver&)>& script,
                 const std::optional<SMessageBox>& box = {}) const
    {
        // Must precede the opening of the window, which starts the thread. A kind outside the
        // known range is not looked up and leaves the pointer null.
        g_worker.pfnWork = IsItemKind(m_nItemKind) ? FindScanThreadProc(m_nItemKind, m_task.nSearchMode) : nullptr;
        INT_PTR nResult = 0;
        // Runs the modal loop and stores its result. The window copies kind and task from the
        // fixture, so a test changes those members before it calls Show.
        const auto Open = [&] {
            CRemoveDuplicatesDlg window;
            window.m_nItemKind = m_nItemKind;
            window.m_task = m_task;
            nResult = window.DoModal();
        };
        CRobot::Run(Open, [&](CRobot& robot) {
            if (box)
            {
                // This box comes up ahead of the window, so it must be dismissed before the script
                // can drive the window.
                EXPECT_EQ(robot.DismissMessageBox(), *box);
            }
            script(robot, CProgressDriver(robot));
        });
        return nResult;
    }

    // The worker then waits for StartWorker, by which time the window is on the screen.
    void DelayWorker() const
    {
        // The latch opens once and stays open. A test that calls this must also call StartWorker,
        // or the worker waits for ever.
        g_worker.before = [this] { m_start.wait(); };
    }

    void StartWorker() { m_start.count_down(); }

    // The fetch of that item then pumps messages, as a slow call of Outlook's may, until m_bHeld is cleared.
    void HoldFetchOf(std::wstring_view strLabel)
    {
        m_outlook.Intercept([=, this](const SCall& call) {
            // Assigned on each intercepted call, so the flag becomes true for the chosen fetch and
            // false again for the calls after it.
            m_bHeld = IsFetchOf(call, strLabel);
            // Dispatching here lets clicks and the robot's requests reach the window while the
            // call is still open. The flag is checked again after each message, and a quit message
            // or an error ends the loop too.
            for (MSG message; m_bHeld && GetMessageW(&message, nullptr, 0, 0) > 0;)
                DispatchMessageW(&message);
            return Answer::Run;
        });
    }

    void WaitForHold(CRobot& robot) const
    {
        robot.WaitUntil(L"the slow call", [this] { return m_bHeld.load(); });
    }

    void EndHold(CRobot& robot)
    {
        // Cleared on the window thread, because the loop in HoldFetchOf sleeps in GetMessageW. A
        // plain write from the script would not wake it.
        robot.OnWindowThread([this] { m_bHeld = false; });
    }

    // The common end of the stop tests: a, a2 and b are scanned, a2 is already deleted, and c, d
    // and d2 are untouched. The report therefore has neither the completed line nor the final
    // success line.
    void ExpectStoppedAfterB(CRobot& robot, const CProgressDriver& window) const
    {
        window.WaitForEnd();
        ExpectRunning(window, false);
        EXPECT_THAT(window.Report(), ElementsAre(SCANNING, CANCELLED));
        EXPECT_EQ(window.Scanned(), L"Total emails scanned:    3");
        EXPECT_EQ(m_outlook.Counters().nLiveObjects, 0);
        // Read on the window thread, since the window is still open and its thread still running.
        EXPECT_THAT(robot.OnWindowThread([this] { return m_outlook.Mailbox().Labels(INBOX); }),
                    ElementsAre(L"d2", L"d", L"c", L"b", L"a"));
        window.Close();
    }

    COutlook m_outlook;
    int m_nItemKind = ITEM_EMAIL;
    STaskInfo m_task;
    std::latch m_start{1};
    // Atomic because the window thread writes it while the script polls it in WaitForHold.
    std::atomic<bool> m_bHeld = false;
};

TEST_F(ProgressWindow, FollowsTheScanToItsEnd)
{
    HoldFetchOf(L"b");
    const INT_PTR nResult = Show([&](CRobot& robot, const CProgressDriver& window) {
        WaitForHold(robot);
        ExpectRunning(window, true);
        // b is the third of six items, which makes 50 percent, while the two counters below cover
        // just a and its duplicate a2.
        EXPECT_EQ(window.Position(), 50);
        EXPECT_EQ(window.Scanned(), L"Total emails scanned:    2");
        EXPECT_EQ(window.Duplicates(), L"Duplicate emails:    1");
        EXPECT_THAT(window.Report(), ElementsAre(SCANNING));
        // The image list needs an index for each kind of report line from 0 up to
        // REPORT_FOLDER_SKIPPED.
        EXPECT_EQ(CListDriver(window.Control(IDC_LIST_REPORT)).ImageCount(), REPORT_FOLDER_SKIPPED + 1);

        EndHold(robot);
        window.WaitForEnd();
        window.ChooseMenuItem(ID_TASK_STOP); // which has nothing left to stop
        ExpectRunning(window, false);
        EXPECT_EQ(window.Position(), 100);
        EXPECT_EQ(window.Scanned(), L"Total emails scanned:    6");
        EXPECT_EQ(window.Duplicates(), L"Duplicate emails:    2");
        EXPECT_THAT(window.Report(), ElementsAre(SCANNING, COMPLETED, FINISHED));
        window.Close();
    });
    EXPECT_EQ(nResult, IDCANCEL);
}

// Return, Escape and the close box must do nothing during the run, and the two menu commands must
// each explain why they are refused. Holding the worker back keeps the run from ending in between.
TEST_F(ProgressWindow, CannotBeClosedWhileItRunsNorEverByEscape)
{
    DelayWorker();
    const INT_PTR nResult = Show([&](CRobot& robot, const CProgressDriver& window) {
        window.PressKey(VK_RETURN);
        window.PressKey(VK_ESCAPE);
        window.PressCloseBox();
        window.ChooseMenuItem(ID_TASK_EXIT);
        // One box is expected here for the four attempts above, the one from the Exit command.
        EXPECT_EQ(robot.DismissMessageBox(),
                  InformationBox(L"Please wait for the running task is completed and then closing the application."));
        window.ChooseMenuItem(ID_TASK_CREATE_NEW_TASK);
        EXPECT_EQ(robot.DismissMessageBox(),
                  InformationBox(L"Please wait for the running task is completed and then creating a new task."));

        StartWorker();
        window.WaitForEnd();
        window.PressKey(VK_ESCAPE);
        window.PressCloseBox();
        // The report can still be read, which shows that Escape and the close box left the
        // finished window open.
        EXPECT_THAT(window.Report(), ElementsAre(SCANNING, COMPLETED, FINISHED));
        window.PressKey(VK_RETURN);
    });
    // IDOK is the result of asking for a new task, so it was Return that closed the window, not
    // Escape.
    EXPECT_EQ(nResult, IDOK);
}

// Each case opens a window that cannot start its task, and then leaves it by Exit or New Task to
// check the result as well.
TEST_F(ProgressWindow, SaysWhyATaskDidNotStartAndStaysIdle)
{
    const struct
    {
        int nItemKind;
        int nSearchMode;
        const wchar_t* szMessage;
        int nMenuItem;
        INT_PTR nResult;
    } cases[] = {
        {ITEM_KIND_COUNT, 0, L"Unknown Item Type!", ID_TASK_EXIT, IDCANCEL},
        {-1, SEARCH_EACH_FOLDER, L"Unknown Item Type!", ID_TASK_CREATE_NEW_TASK, IDOK},
        {ITEM_EMAIL, SEARCH_EACH_FOLDER, L"Error NO. 1001\n\nFailed to start work!", ID_TASK_EXIT, IDCANCEL},
        {ITEM_NOTE, SEARCH_BY_PRIORITY, L"Error NO. 1002\n\nFailed to start work!", ID_TASK_CREATE_NEW_TASK, IDOK},
        {ITEM_EMAIL, 3, L"Error NO. 1003\n\nFailed to start work!", ID_TASK_EXIT, IDCANCEL},
    };
    // Stays set for the whole loop, as just the fixture's constructor resets it. The first two
    // cases fail on their item kind, one past the last kind and one below the first.
    g_worker.bRefused = true;
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.szMessage);
        m_nItemKind = test.nItemKind;
        m_task.nSearchMode = test.nSearchMode;
        const auto Script = [&](CRobot& robot, const CProgressDriver& window) {
            ExpectRunning(window, false);
            window.ChooseMenuItem(ID_SAVE_REPORT);
            // The failure is told by the box alone, so the report is empty and there is nothing to
            // save.
            EXPECT_EQ(robot.DismissMessageBox(), InformationBox(L"There are not any report items in the list."));
            window.ChooseMenuItem(test.nMenuItem);
        };
        EXPECT_EQ(Show(Script, ErrorBox(test.szMessage)), test.nResult);
    }
}

TEST_F(ProgressWindow, StopsAfterTheItemInHand)
{
    // The interceptor looks the window up by its report list, so the worker may not reach b before
    // the window exists.
    DelayWorker();
    m_outlook.Intercept([](const SCall& call) {
        if (IsFetchOf(call, L"b"))
            PostClickOnStop();
        return Answer::Run;
    });
    Show([&](CRobot& robot, const CProgressDriver& window) {
        StartWorker();
        ExpectStoppedAfterB(robot, window);
    });
}

TEST_F(ProgressWindow, StopsAfterACallThatOutlastsItsWait)
{
    DelayWorker();
    m_outlook.Intercept([](const SCall& call) {
        if (IsFetchOf(call, L"b"))
            PostClickOnStop();
        else if (call.strLabel == L"b" && call.strMember == L"Subject")
            Sleep(2500);
        return Answer::Run;
    });
    Show([&](CRobot& robot, const CProgressDriver& window) {
        StartWorker();
        ExpectStoppedAfterB(robot, window);
    });
}

TEST_F(ProgressWindow, StopsWhenTheClickArrivesInsideASlowCall)
{
    HoldFetchOf(L"b");
    Show([&](CRobot& robot, const CProgressDriver& window) {
        WaitForHold(robot);
        window.Stop();
        // A second click while the first is pending must do no harm. The window still counts as
        // running until the held call returns.
        window.Stop();
        ExpectRunning(window, true);
        EndHold(robot);
        ExpectStoppedAfterB(robot, window);
    });
}

TEST_F(ProgressWindow, StopsWhileOutlookRejectsEveryCall)
{
    int nRejected = 0;
    m_outlook.Intercept([&](const SCall& call) {
        // The first fetch of c starts the rejections. From then on nRejected is above zero, so
        // each later call is rejected too, whatever it is.
        if (nRejected == 0 && !IsFetchOf(call, L"c"))
            return Answer::Run;
        ++nRejected;
        return Answer::Rejected;
    });
    Show([&](CRobot& robot, const CProgressDriver& window) {
        // A second rejection proves that the worker is repeating its call, so the stop has to
        // break off the retries rather than wait for an answer.
        robot.WaitUntil(L"a repeated call", [&] { return nRejected > 1; });
        window.ChooseMenuItem(ID_TASK_STOP);
        ExpectStoppedAfterB(robot, window);
    });
}

// Keeps the worker alive after its work and lets it query the list once the window has been
// closed. Each query is a message to the window's thread, which must go on answering while it
// waits for the worker, or both would wait for ever.
TEST_F(ProgressWindow, ServesAWorkerThatIsStillFinishingWhenItIsClosed)
{
    std::atomic<HWND> hList = nullptr;
    std::atomic<int> nServed = 0;
    g_worker.after = [&] {
        // The window is hidden as soon as it is closed.
        while (!hList || IsWindowVisible(hList))
            Sleep(1);
        for (int i = 0; i < 100; ++i)
            nServed += ListView_GetItemCount(hList) > 0;
    };
    Show([&](CRobot&, const CProgressDriver& window) {
        hList = window.Control(IDC_LIST_REPORT).Handle();
        window.WaitForEnd();
        window.Close();
    });
    EXPECT_EQ(nServed, 100);
}

TEST_F(ProgressWindow, StopsItsWorkerWhenItIsDestroyedInsideOneOfThatWorkersCalls)
{
    DelayWorker();
    m_outlook.Intercept([](const SCall& call) {
        // DestroyWindow works just on the thread that owns the window, which is the one that runs
        // this interceptor. The worker is still waiting for the result of its fetch at that
        // moment.
        if (IsFetchOf(call, L"b"))
            DestroyWindow(CRobot::FindWindowWith(IDC_LIST_REPORT)); // as when Outlook closes its owner
        return Answer::Run;
    });
    Show([&](CRobot&, const CProgressDriver&) { StartWorker(); });
    // a2 was deleted before the window went, and b, though fetched, was the last item reached: d2
    // or d would otherwise be missing.
    EXPECT_THAT(m_outlook.Mailbox().Labels(INBOX), ElementsAre(L"d2", L"d", L"c", L"b", L"a"));
}

// Enters a path in the system's save dialog, and agrees to replace the file if it exists.
void SaveAs(CRobot& robot, const CProgressDriver& window, const std::filesystem::path& file)
{
    // Looked up before the dialog is confirmed, since saving creates the file and would make the
    // answer true in either case.
    const bool bExists = exists(file);
    window.ChooseMenuItem(ID_SAVE_REPORT);
    const CWindowDriver dialog(robot, robot.WaitForWindow(L"the save dialog", cmb1));
    // The name field has one of two control IDs, depending on the form of the dialog.
    const CWindowDriver name = dialog.Control({cmb13, edt1});
    EXPECT_EQ(name.Text(), L"Report.txt");
    name.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()));
    dialog.Control(IDOK).Click();
    if (bExists)
    {
        // Posted, so that the script does not wait inside the handling of the answer. Settle then
        // lets the window catch up.
        PostMessageW(robot.WaitForWindow(L"the question whether to replace", IDYES), WM_COMMAND, IDYES, 0);
        robot.Settle();
    }
}

TEST_F(ProgressWindow, SavesWholeLinesThatTheListCutsAndKeepsTheCurrentDirectory)
{
    // 1502 characters with a line break and a character outside Latin-1. The list shows the first
    // 1023, but the file must hold the whole name in UTF-16, with a tab after the kind and after
    // the text.
    const std::wstring strName = L"旧\n" + std::wstring(1500, L'ü');
    m_task.arrFolders[0].strName = strName;
    const std::string expected =
        Utf16Bytes(L"FOLDER\t" + strName + L"    Scanning the folder...\t\r\nFOLDER\t" + strName +
                   L"    Scanning the folder is completed. Duplicates: 2. Total scanned: 6.\t\r\n"
                   L"SUCCEEDED\tSuccessfully finished.\t\r\n");
    const SMessageBox saved = InformationBox(L"Successfully saved the report list to the file.");
    const CTempFolder folder;
    const std::filesystem::path file = folder.Path() / L"Büro.txt";
    const std::filesystem::path current = std::filesystem::current_path();

    Show([&](CRobot& robot, const CProgressDriver& window) {
        window.WaitForEnd();
        EXPECT_EQ(window.Report().at(0).strText, strName.substr(0, 1023));

        // The name is given without an extension, and the file is expected to have .txt added.
        SaveAs(robot, window, folder.Path() / L"Büro");
        EXPECT_EQ(robot.DismissMessageBox(), saved);
        EXPECT_EQ(ReadBytes(file), expected);
        // The system's dialog may change the process's current directory while the user browses,
        // and that must not outlast the save.
        EXPECT_EQ(std::filesystem::current_path(), current);

        // The old file is 8 bytes longer than the new report, so a save that overwrote it without
        // truncating would leave the tail behind.
        WriteBytes(file, expected + "and more");
        SaveAs(robot, window, file);
        EXPECT_EQ(robot.DismissMessageBox(), saved);
        EXPECT_EQ(ReadBytes(file), expected);
        window.Close();
    });
}

TEST_F(ProgressWindow, SaysThatSavingFailedButNothingWhenItIsCancelled)
{
    const CTempFolder folder;
    const std::filesystem::path file = folder.Path() / L"In use.txt";
    // Share mode 0 keeps the file from being opened again while this handle lives, so the save
    // must fail. The handle is declared after the folder and is thus closed before the folder's
    // destructor runs.
    const CHandle exclusive(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));

    Show([&](CRobot& robot, const CProgressDriver& window) {
        window.WaitForEnd();
        SaveAs(robot, window, file);
        EXPECT_EQ(robot.DismissMessageBox(), ErrorBox(L"Failed to save the report list to the file!"));

        window.ChooseMenuItem(ID_SAVE_REPORT);
        // No box is dismissed after this, as cancelling is not a failure.
        CWindowDriver(robot, robot.WaitForWindow(L"the save dialog", cmb1)).Control(IDCANCEL).Click();
        window.Close();
    });
}

TEST_F(ProgressWindow, OpensTheHelpTheWebPagesAndTheAboutBox)
{
    g_strAddinFolder = L"C:\\Add-in\\";
    const CShellLaunches launches;
    Show([&](CRobot& robot, const CProgressDriver& window) {
        window.Control(IDC_BUTTON_HELP).Click();
        for (const int nId : {ID_HELP_HELP, ID_HELP_WEB_SITE, ID_HELP_SUPPORT, ID_HELP_ABOUT})
            window.ChooseMenuItem(nId);
        const CWindowDriver about(robot, robot.WaitForWindow(L"the About box", IDC_WEBSITE_LINK));
        // The About box is modal to the progress window, so the window accepts no input until the
        // box is closed.
        EXPECT_FALSE(window.IsEnabled());
        about.Control(IDOK).Click();
        window.WaitForEnd();
        window.Close();
    });
    // The button opens the help at this window's own topic, the menu item opens it without one.
    // The About command adds no launch, so four remain for five commands.
    EXPECT_THAT(launches.All(), ElementsAre(SLaunch{L"hh.exe", L"C:\\Add-in\\help.chm::/remove-duplicates.html"},
                                            SLaunch{L"hh.exe", L"C:\\Add-in\\help.chm"}, SLaunch{L"" QUORLIX_WEB_SITE},
                                            SLaunch{L"" QUORLIX_SUPPORT_PAGE}));
}

} // namespace
