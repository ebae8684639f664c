#include "tests/bench/WindowScan.h"

#include "search/RemoveDuplicatesDlg.h"
#include "shell/SessionState.h"
#include "tests/host/robot/Dialogs.h"

#include <thread>
#include <utility>

namespace bench
{
namespace
{

using namespace std::chrono_literals;

// The robot's own waits keep asking the window's thread, which would slow the scan down. The host's counters
// can be watched from here. A scan that stalls is left to the robot, which knows when to give up.
void WaitForScan(host::CRobot& robot, const host::COutlook& outlook)
{
    robot.WaitUntil(L"the scan to begin", [&] { return outlook.Counters().nOpenItemsPeak > 0; });
    CStopwatch sinceLastCall;
    for (int nCalls = 0; outlook.Counters().nLiveObjects > 0 && sinceLastCall.Elapsed() < 5s;)
    {
        std::this_thread::sleep_for(20ms);
        if (const int nNow = outlook.Counters().nInvoke; std::exchange(nCalls, nNow) != nNow)
            sinceLastCall = {};
    }
}

} // namespace

Milliseconds TimeWindowScan(CWorkload& workload, int nSearchMode)
{
    host::COutlook& outlook = workload.Outlook();
    g_spApp = CApplication::From(outlook.Application().Get());
    outlook.ResetCounters();

    CRemoveDuplicatesDlg window;
    window.m_task = workload.Task(nSearchMode);

    Milliseconds time{};
    const CStopwatch stopwatch;
    const auto Watch = [&](host::CRobot& robot) {
        const host::CProgressDriver progress(robot);
        WaitForScan(robot, outlook);
        progress.WaitForEnd();
        time = stopwatch.Elapsed();
        workload.CheckCounters(progress.Scanned(), progress.Duplicates());
        progress.Close();
    };
    host::CRobot::Run([&] { window.DoModal(); }, Watch);

    g_spApp = {};
    workload.CheckCalls();
    return time;
}

} // namespace bench
