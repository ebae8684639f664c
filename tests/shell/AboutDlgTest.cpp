/*
 * Opens the About box under the robot and checks its links with messages sent straight to the box.
 * One helper opens the box, runs a check on its thread and closes it with Escape. The other moves
 * the mouse to a point, looks at the capture and the cursor, then releases the button and compares
 * the recorded launches. The first test uses both to probe the edges of the links, while the
 * second asks the box how its static texts are to be coloured.
 */
#include "shell/AboutDlg.h"

#include "platform/Handle.h"
#include "platform/Module.h"
#include "res/addresses.h"
#include "res/resource.h"
#include "tests/host/robot/Controls.h"
#include "tests/support/ShellLaunches.h"

#include <gtest/gtest.h>

namespace
{

using namespace host;

// Runs the check on the open box's own thread, so that no move of the real pointer comes in between.
void WithAboutBox(const std::function<void(HWND)>& check)
{
    CRobot::Run([] { CAboutDlg().DoModal(); },
                [&](CRobot& robot) {
                    const CWindowDriver box(robot, robot.WaitForWindow(L"the About box", IDC_WEBSITE_LINK));
                    robot.OnWindowThread([&] { check(box.Handle()); });
                    box.PressKey(VK_ESCAPE);
                });
}

// Points at a place and clicks there, which gives one launch over a link and none elsewhere.
void ExpectLaunchesAt(HWND hBox, int x, int y, const std::vector<SLaunch>& arrExpected)
{
    SCOPED_TRACE(testing::Message() << x << ", " << y);
    const bool bLink = !arrExpected.empty();
    // The box has handled the move by the time SendMessageW returns. GetCapture sees only the
    // calling thread's capture, so this must run on the thread of the box.
    SendMessageW(hBox, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    EXPECT_EQ(GetCapture(), bLink ? hBox : nullptr);
    EXPECT_TRUE(GetCursor());
    EXPECT_EQ(GetCursor(), bLink ? LoadCursorW(GetThisModule(), MAKEINTRESOURCEW(IDC_CURSOR_HAND))
                                 : LoadCursorW(nullptr, IDC_ARROW));

    // Created after the move and destroyed with this call, so the list holds the launches of one
    // click only.
    const CShellLaunches launches;
    SendMessageW(hBox, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    EXPECT_EQ(launches.All(), arrExpected);
}

TEST(AboutBox, HasLinksThatAnswerInsideTheirEdges)
{
    WithAboutBox([](HWND hBox) {
        const std::pair<int, SLaunch> links[] = {{IDC_WEBSITE_LINK, {L"" QUORLIX_WEB_SITE}},
                                                 {IDC_EMAIL_LINK, {L"mailto:" QUORLIX_SUPPORT_EMAIL}}};
        for (const auto& [nId, launch] : links)
        {
            const HWND hLink = GetDlgItem(hBox, nId);
            // The visible text is the end of the target, which leaves room for a prefix such as
            // mailto:.
            EXPECT_TRUE(launch.strTarget.ends_with(WindowText(hLink)));
            RECT rc;
            GetClientRect(hLink, &rc);
            // A count of 2 maps the rectangle as its two corners, into the client coordinates that
            // mouse messages use.
            MapWindowPoints(hLink, hBox, reinterpret_cast<POINT*>(&rc), 2);
            // Otherwise a real pointer's messages would go to the link and never reach the box.
            EXPECT_EQ(SendMessageW(hLink, WM_NCHITTEST, 0, 0), HTTRANSPARENT);

            // The edges themselves count as outside. For a link that spans 10 to 50 across, x = 11
            // and x = 49 launch, while 10 and 50 do not.
            ExpectLaunchesAt(hBox, rc.left + 1, rc.top + 1, {launch});
            ExpectLaunchesAt(hBox, rc.left, rc.top + 1, {});
            ExpectLaunchesAt(hBox, rc.left + 1, rc.top, {});
            ExpectLaunchesAt(hBox, rc.right, rc.bottom - 1, {});
            ExpectLaunchesAt(hBox, rc.right - 1, rc.bottom, {});
            ExpectLaunchesAt(hBox, rc.right - 1, rc.bottom - 1, {launch});
            // The point before this one was a hit that took the capture, so this also shows that a
            // move out of the box gives it up.
            ExpectLaunchesAt(hBox, -20, -20, {});
        }
    });
}

TEST(AboutBox, DrawsOnlyItsLinksInBlue)
{
    WithAboutBox([](HWND hBox) {
        for (const int nId : {IDC_WEBSITE_LINK, IDC_EMAIL_LINK, IDC_STATIC})
        {
            const HWND hText = GetDlgItem(hBox, nId);
            const COwnedHandle<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
            // The box sets the colours on the device context that it is handed, so a memory one is
            // enough to read them back.
            const LRESULT brush = SendMessageW(hBox, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.get()),
                                               reinterpret_cast<LPARAM>(hText));
            EXPECT_EQ(GetTextColor(dc.get()) == RGB(0, 0, 255), nId != IDC_STATIC);
            EXPECT_EQ(GetBkColor(dc.get()), GetSysColor(COLOR_3DFACE));
            EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(COLOR_3DFACE));
        }
    });
}

} // namespace
