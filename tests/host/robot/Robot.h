// Works windows as a user would, from a second thread, while the windows' own thread is inside a modal dialog:
//
//     CRobot::Run([&] { outlook.Click(); }, [](CRobot& robot) { CChooserDriver(robot).Cancel(); });
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>

namespace host
{

// The exit code of a process whose windows can no longer be closed.
inline constexpr int EXIT_HANG = 3;

// The robot gives up on a wait when nothing has happened for this long, however long the wait is as a whole.
struct SPatience
{
    std::chrono::milliseconds limit = std::chrono::seconds(60);
    std::function<int()> progress; // a number that changes while work is being done; asked on the robot's thread
};

struct SMessageBox
{
    std::wstring strCaption;
    std::wstring strText;
    UINT uIcon; // MB_ICONERROR, MB_ICONEXCLAMATION, MB_ICONINFORMATION or 0

    bool operator==(const SMessageBox&) const = default;
};

class CRobot
{
public:
    // Runs the action on this thread and the script on another, until both have ended. When the script throws, or
    // leaves a dialog open, the robot closes the windows and Run throws. When that is impossible it prints why and
    // ends the process with EXIT_HANG.
    static void Run(const std::function<void()>& action, const std::function<void(CRobot&)>& script,
                    SPatience patience = {});

    // Runs the function on the windows' thread, between two messages. It must not open a modal dialog. This is
    // also the way to the host's mailbox.
    template <class Function>
    auto OnWindowThread(Function function)
    {
        std::packaged_task<std::invoke_result_t<Function>()> task(std::move(function));
        Execute(std::ref(task));
        return task.get_future().get();
    }

    // Returns once the input that was posted has been handled, or has opened a modal dialog.
    void Settle();

    // The condition is tested on the windows' thread. A message box that appears meanwhile is an error.
    void WaitUntil(std::wstring_view strWhat, const std::function<bool()>& condition);
    // Waits for a visible top-level window that has a control with this id.
    HWND WaitForWindow(std::wstring_view strWhat, int nControlId);
    // Waits for a message box and presses its OK button.
    SMessageBox DismissMessageBox();

    // These are for the windows' thread. The first two give null when there is none.
    static HWND FindWindowWith(int nControlId);
    static HWND FindMessageBox();
    static void RequireNoMessageBox();

private:
    explicit CRobot(SPatience patience);
    ~CRobot();

    void Perform(const std::function<void(CRobot&)>& script);
    void Execute(std::function<void()> function);
    bool WaitPatiently(const std::function<bool()>& attempt) const;
    void CloseWindows();
    [[noreturn]] void Abort(std::wstring_view strReason) const;

    const SPatience m_patience;
    const HWND m_hInbox; // belongs to the windows' thread, and runs what is posted to it
    std::atomic<bool> m_bActionEnded = false;
    std::string m_strScriptError;
};

std::wstring WindowText(HWND hWnd);

} // namespace host
