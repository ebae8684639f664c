/*
 * Checks that the robot reads and dismisses message boxes, and that it tells slow work from work
 * that hangs.
 */
#include "tests/host/robot/Robot.h"

#include "tests/host/Error.h"

#include <gmock/gmock.h>

namespace host
{
namespace
{

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

void ShowTwoBoxes()
{
    MessageBoxW(nullptr, L"First\n\nbox", L"Caption", MB_ICONEXCLAMATION);
    MessageBoxW(nullptr, L"Second box", L"Caption", MB_ICONERROR);
}

TEST(HostRobot, ReadsAMessageBoxAndFailsAtOneThatIsLeftOpen)
{
    // Dismisses one of the two boxes, so the second is still open when the script ends and must be
    // reported as an error.
    const auto Script = [](CRobot& robot) {
        EXPECT_EQ(robot.DismissMessageBox(), (SMessageBox{L"Caption", L"First\n\nbox", MB_ICONEXCLAMATION}));
    };
    EXPECT_THAT([&] { CRobot::Run(ShowTwoBoxes, Script); },
                ThrowsMessage<CError>(HasSubstr(R"(unexpected message box: "Second box")")));
}

TEST(HostRobot, WaitsBeyondItsLimitWhileThereIsProgressAndEndsTheProcessWhenThereIsNone)
{
    const auto Idle = [](CRobot&) {};
    std::atomic<int> nProgress = 0;
    const auto Work = [&] {
        while (nProgress < 5)
            Sleep(10);
    };
    // Work ends only after the progress function has been asked five times. Each answer is a new
    // number, so the limit of 1 ms must not end the run.
    CRobot::Run(Work, Idle, {1ms, [&] { return ++nProgress; }});

    // Without progress the process itself is ended, so this runs as a death test in a child
    // process.
    EXPECT_EXIT(CRobot::Run([] { Sleep(INFINITE); }, Idle, {1ms}), testing::ExitedWithCode(EXIT_HANG), "hang: ");
}

} // namespace
} // namespace host
