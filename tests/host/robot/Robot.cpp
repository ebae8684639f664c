/*
 * Runs a script on a second thread against windows that live on the thread that called Run. The
 * two meet at a message-only window, the inbox: Execute posts a task to it, and whichever message
 * loop is running on the windows' thread, a modal dialog's included, dispatches it. The waits are
 * built on this by repeating a test through OnWindowThread until it holds or patience runs out.
 * Errors of the script are kept as text until both sides have ended, while the robot closes the
 * windows so that the action can return.
 */
#include "tests/host/robot/Robot.h"

#include "res/resource.h"
#include "tests/host/Error.h"

#include <algorithm>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

namespace host
{
namespace
{

using namespace std::chrono_literals;

constexpr UINT WM_RUN_TASK = WM_APP;

// A task keeps its exception for whoever waits for it, so none leaves the window procedure.
using Task = std::packaged_task<void()>;

LRESULT CALLBACK InboxProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    if (uMessage != WM_RUN_TASK)
        return DefWindowProcW(hWnd, uMessage, wParam, lParam);
    // Moved into a local first: as soon as the result is ready, Execute may return and destroy the
    // task that lParam points to.
    Task(std::move(*reinterpret_cast<Task*>(lParam)))();
    return 0;
}

HWND CreateInbox()
{
    const WNDCLASSW windowClass{.lpfnWndProc = InboxProc, .lpszClassName = L"QuorlixRobot"};
    RegisterClassW(&windowClass);
    // A child of HWND_MESSAGE is never shown and is not enumerated with the top-level windows, so
    // the robot does not come across its own inbox.
    return CreateWindowW(windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

// The uppermost of this thread's top-level windows that fits, or null.
HWND FindTopLevel(const std::function<bool(HWND)>& fits)
{
    std::vector<HWND> arrWindows;
    const auto Collect = [](HWND hWnd, LPARAM lParam) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&arrWindows));
    const auto it = std::ranges::find_if(arrWindows, fits);
    return it != arrWindows.end() ? *it : nullptr;
}

// False for null as well, so callers can pass on a GetDlgItem result unchecked.
bool IsUsable(HWND hWnd)
{
    return IsWindowVisible(hWnd) && IsWindowEnabled(hWnd);
}

bool IsDialog(HWND hWnd)
{
    return GetClassLongPtrW(hWnd, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
}

// A message box is the one dialog whose procedure belongs to user32.
bool IsMessageBox(HWND hWnd)
{
    MEMORY_BASIC_INFORMATION memory;
    // The dialog procedure's address is looked up in memory; for code inside a module, the
    // allocation base is the module's handle.
    return IsDialog(hWnd) &&
           VirtualQuery(reinterpret_cast<void*>(GetWindowLongPtrW(hWnd, DWLP_DLGPROC)), &memory, sizeof memory) &&
           memory.AllocationBase == GetModuleHandleW(L"user32.dll");
}

SMessageBox ReadMessageBox(HWND hBox)
{
    const std::pair<LPCWSTR, UINT> icons[] = {
        {IDI_ERROR, MB_ICONERROR}, {IDI_EXCLAMATION, MB_ICONEXCLAMATION}, {IDI_INFORMATION, MB_ICONINFORMATION}};

    SMessageBox box{WindowText(hBox)};
    for (HWND hStatic = nullptr; (hStatic = FindWindowExW(hBox, hStatic, L"Static", nullptr));)
    {
        // A message box holds its icon and its text in Static controls; the one without the icon
        // style is the text.
        if ((GetWindowLongW(hStatic, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            box.strText = WindowText(hStatic);
        // LoadIconW gives the same shared handle for a stock icon each time, so handles can be
        // compared. Without a match uIcon stays 0.
        for (const auto& [szIcon, uIcon] : icons)
            if (reinterpret_cast<HICON>(SendMessageW(hStatic, STM_GETICON, 0, 0)) == LoadIconW(nullptr, szIcon))
                box.uIcon = uIcon;
    }
    return box;
}

// Takes one step towards having no window open, without starting or confirming anything.
void CloseUppermostWindow()
{
    if (const HWND hDialog = FindTopLevel([](HWND hWnd) { return IsUsable(hWnd) && IsDialog(hWnd); }))
    {
        // The first usable button in this order is clicked. OK comes after the ways to stop, close
        // or cancel, for dialogs that offer nothing else.
        for (const int nId : {IDC_BUTTON_STOP, IDC_BUTTON_CLOSE, IDC_BUTTON_CANCEL, IDCANCEL, IDC_BUTTON_OK, IDOK})
            if (const HWND hButton = GetDlgItem(hDialog, nId); IsUsable(hButton))
            {
                PostMessageW(hButton, BM_CLICK, 0, 0);
                return;
            }
    }
    // Reached when there is no usable dialog, or when it has none of these buttons.
    if (const HWND hWnd = FindTopLevel(IsUsable))
        PostMessageW(hWnd, WM_CLOSE, 0, 0);
}

} // namespace

std::wstring WindowText(HWND hWnd)
{
    // Room for the terminator; the count that comes back then trims the string, to nothing for an
    // empty text.
    std::wstring strText(GetWindowTextLengthW(hWnd) + 1, L'\0');
    strText.resize(GetWindowTextW(hWnd, strText.data(), static_cast<int>(strText.size())));
    return strText;
}

CRobot::CRobot(SPatience patience) : m_patience(std::move(patience)), m_hInbox(CreateInbox())
{
    if (!m_hInbox)
        throw CError(L"cannot make the robot's window");
}

CRobot::~CRobot()
{
    DestroyWindow(m_hInbox);
}

void CRobot::Run(const std::function<void()>& action, const std::function<void(CRobot&)>& script, SPatience patience)
{
    CRobot robot(std::move(patience));
    std::atomic<bool> bScriptEnded = false;
    // Declared after the robot and the flag, so it is joined before they are destroyed.
    const std::jthread scriptThread([&] {
        robot.Perform(script);
        bScriptEnded = true;
        // Wakes GetMessageW, which could otherwise sleep on although the flag is set.
        PostMessageW(robot.m_hInbox, WM_NULL, 0, 0);
    });

    // The packaged task holds back an exception of the action, so that the loop below still serves
    // the script to its end.
    Task actionTask(action);
    actionTask();
    robot.m_bActionEnded = true;
    for (MSG message; !bScriptEnded && GetMessageW(&message, nullptr, 0, 0) != -1;)
        DispatchMessageW(&message);

    // When both have failed, the action's failure is the likelier cause.
    actionTask.get_future().get();
    if (!robot.m_strScriptError.empty())
        throw CError(FromUtf8(robot.m_strScriptError));
}

void CRobot::Perform(const std::function<void(CRobot&)>& script)
{
    try
    {
        script(*this);
        // A dialog that the script left open keeps the action from ending, and this wait then
        // fails.
        WaitUntil(L"the windows to close", [this] { return m_bActionEnded.load(); });
    }
    catch (const std::exception& error)
    {
        m_strScriptError = error.what();
        CloseWindows();
    }
}

void CRobot::Execute(std::function<void()> function)
{
    Task task(std::move(function));
    const std::future<void> done = task.get_future();
    PostMessageW(m_hInbox, WM_RUN_TASK, 0, reinterpret_cast<LPARAM>(&task));
    // The inbox holds a pointer to the local task, so returning early would leave it dangling.
    // That is why a timeout ends the process here instead of throwing.
    if (!WaitPatiently([&] { return done.wait_for(100ms) == std::future_status::ready; }))
        Abort(L"the windows' thread does not respond");
}

void CRobot::Settle()
{
    // The first turn comes after the input, the second after whatever its handlers have posted.
    Execute([] {});
    Execute([] {});
}

// The limit runs from the last change in progress, not from the start. With 60 seconds, work that
// reports a new number every 50 seconds can go on for an hour; without a progress function the
// number stays 0 and the whole wait gets 60 seconds.
bool CRobot::WaitPatiently(const std::function<bool()>& attempt) const
{
    int nProgress = 0;
    auto lastChange = std::chrono::steady_clock::now();
    while (!attempt())
    {
        const auto now = std::chrono::steady_clock::now();
        if (const int nNow = m_patience.progress ? m_patience.progress() : 0; std::exchange(nProgress, nNow) != nNow)
            lastChange = now;
        else if (now - lastChange > m_patience.limit)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void CRobot::WaitUntil(std::wstring_view strWhat, const std::function<bool()>& condition)
{
    const auto Test = [&] {
        // The condition comes first: the wait for a message box, and the one for the action's end,
        // would otherwise fail on the very thing they wait for.
        if (condition())
            return true;
        RequireNoMessageBox();
        if (m_bActionEnded)
            throw CError(L"the windows closed during the wait for " + std::wstring(strWhat));
        return false;
    };
    if (!WaitPatiently([&] { return OnWindowThread(Test); }))
        throw CError(L"hang: nothing happened during the wait for " + std::wstring(strWhat));
}

HWND CRobot::WaitForWindow(std::wstring_view strWhat, int nControlId)
{
    HWND hWnd = nullptr;
    WaitUntil(strWhat, [&] { return (hWnd = FindWindowWith(nControlId)); });
    return hWnd;
}

SMessageBox CRobot::DismissMessageBox()
{
    HWND hBox = nullptr;
    WaitUntil(L"a message box", [&] { return (hBox = FindMessageBox()); });
    // Read before OK is posted, as the box and its texts are gone afterwards.
    const SMessageBox box = OnWindowThread([&] { return ReadMessageBox(hBox); });
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    Settle();
    return box;
}

HWND CRobot::FindWindowWith(int nControlId)
{
    // GetDlgItem looks at direct children only, so the control must sit directly in the top-level
    // window.
    return FindTopLevel([&](HWND hWnd) { return IsWindowVisible(hWnd) && GetDlgItem(hWnd, nControlId); });
}

HWND CRobot::FindMessageBox()
{
    return FindTopLevel(IsMessageBox);
}

void CRobot::RequireNoMessageBox()
{
    if (const HWND hBox = FindMessageBox())
        throw CError(L"unexpected message box: " + Quoted(ReadMessageBox(hBox).strText));
}

void CRobot::CloseWindows()
{
    // One step closes at most one window and lets the consequences settle, since closing a dialog
    // may uncover or open another. The steps repeat until the action has returned.
    const auto Step = [this] {
        Execute(CloseUppermostWindow);
        Settle();
        return m_bActionEnded.load();
    };
    if (!m_bActionEnded && !WaitPatiently(Step))
        Abort(L"the windows cannot be closed");
}

void CRobot::Abort(std::wstring_view strReason) const
{
    // Run will not get to throw the script's error any more, so it is printed here, ahead of the
    // reason for the hang.
    if (!m_strScriptError.empty())
        std::fprintf(stderr, "%s\n", m_strScriptError.c_str());
    std::fprintf(stderr, "hang: %s\n", ToUtf8(strReason).c_str());
    std::fflush(nullptr);
    // An orderly exit would unload the add-in under a thread that is still inside it.
    TerminateProcess(GetCurrentProcess(), EXIT_HANG);
    std::abort();
}

} // namespace host
