/*
 * Checks that OpenUrl tries three ways to open an address, in a fixed order, and stops at the
 * first that succeeds.
 */
#include "shell/OpenUrl.h"
#include "tests/support/ShellLaunches.h"

#include <gtest/gtest.h>

TEST(OpenUrl, FallsBackUntilALaunchSucceeds)
{
    const std::vector<SLaunch> attempts = {
        {L"https://example.com/", L""},
        {L"rundll32.exe", L"url.dll,FileProtocolHandler https://example.com/"},
        {L"IEXPLORE.EXE", L"https://example.com/"},
    };
    // With 1 failure two attempts are recorded and the call succeeds; with 3 all three are
    // recorded and it returns false.
    for (size_t nFailures = 0; nFailures <= attempts.size(); ++nFailures)
    {
        SCOPED_TRACE(nFailures);
        const CShellLaunches launches(nFailures);
        EXPECT_EQ(OpenUrl(L"https://example.com/"), nFailures < attempts.size());
        EXPECT_EQ(launches.All(), std::vector(attempts.begin(), attempts.begin() + std::min<size_t>(nFailures + 1, 3)));
    }
}
