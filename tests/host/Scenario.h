// Runs one task through the registered DLL and its real windows, from the button's click to the disconnection.
#pragma once

#include "tests/host/MailboxJson.h"
#include "tests/host/MainWindow.h"
#include "tests/host/robot/Wizard.h"

namespace host
{

struct SOutcome
{
    std::vector<SReportLine> arrReport;
    std::wstring strScanned; // the window's two counters
    std::wstring strDuplicates;
    int nInvoke; // these two from Finish to the task's end
    int nGetIDsOfNames;
    SShutdown shutdown;
};

// Throws when the task cannot be entered, or at a message box. A hang is a time without any call to the host; if
// the windows cannot be closed after it, it ends the process.
SOutcome RunTask(COutlook& outlook, const STask& task);

// The same from a scenario file's content to a result file's; README.md describes both.
Json RunScenario(const Json& scenario);

} // namespace host
