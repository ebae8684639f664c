/*
 * Runs a scenario from JSON: reads the mailbox and the task, has the add-in carry the task out,
 * and gathers the outcome as JSON. One function given to CRobot::Run opens the window with the
 * add-in, while the other works its dialogs in a fixed order, from the button to the closing of
 * the main window. Both use the same COutlook, whose counters also tell the robot whether there is
 * progress.
 */
#include "tests/host/Scenario.h"

#include <algorithm>

namespace host
{
namespace
{

constexpr int EMAIL_ACTIONS = 8;
constexpr int OTHER_ACTIONS = 4;

auto NumberFrom(int nFirst, int nLast)
{
    // Both ends are allowed: NumberFrom(0, 5) takes 0 and 5 and throws at 6. The bounds are
    // captured by value because the reader outlives this call.
    return [=](const Json& json) {
        const int nNumber = AsNumber(json);
        if (nNumber < nFirst || nNumber > nLast)
            throw CError(L"it must be from " + std::to_wstring(nFirst) + L" to " + std::to_wstring(nLast));
        return nNumber;
    };
}

template <class Reader>
auto ArrayOf(Reader reader)
{
    return [=](const Json& json) {
        std::vector<decltype(reader(json))> elements;
        std::ranges::transform(AsArray(json), std::back_inserter(elements), reader);
        return elements;
    };
}

int AsDays(const Json& json)
{
    if (!std::ranges::count(DAY_WINDOWS, AsNumber(json)))
        throw CError(L"the wizard does not offer that number of days");
    return AsNumber(json);
}

STask ReadTask(const Json& json, const CMailbox& mailbox)
{
    // The path is taken from the folder that was found, so the task uses the mailbox's own
    // spelling.
    const auto AsPath = [&](const Json& path) { return mailbox.Folder(AsText(path)).strPath; };
    // An empty target stays empty and is not looked up.
    const auto AsTarget = [&](const Json& path) { return AsText(path).empty() ? L"" : AsPath(path); };

    STask task;
    task.nKind = Field(json, "kind", NumberFrom(0, 5));
    task.nMode = Field(json, "mode", NumberFrom(1, 2));
    task.arrFolders = Field(json, "folders", ArrayOf(AsPath));
    // The kind has to be read before this line, because it sets the range: kind 0 allows actions 1
    // to 8, the other kinds 1 to 4.
    task.nAction = Field(json, "action", NumberFrom(1, task.nKind == 0 ? EMAIL_ACTIONS : OTHER_ACTIONS), task.nAction);
    task.strTarget = Field(json, "target", AsTarget, task.strTarget);
    task.nDays = Field(json, "days", AsDays, task.nDays);
    task.arrFields = Field(json, "fields", ArrayOf(AsNumber), task.arrFields);
    return task;
}

// The window shows the button once the add-in has connected, which the notice holds up unless it is suppressed.
CWindowDriver WaitForMainWindow(CRobot& robot)
{
    bool bNotice = false;
    // Waits for whichever comes first. The notice has to be dismissed before the button can
    // appear, so waiting for the button alone would never end while it is open.
    robot.WaitUntil(L"the add-in to connect", [&] {
        bNotice = CRobot::FindWindowWith(IDC_CHECK_DONT_SHOW);
        return bNotice || CRobot::FindWindowWith(ID_ADDIN_BUTTON);
    });
    if (bNotice)
        CNoticeDriver(robot).Dismiss();
    return {robot, robot.WaitForWindow(L"the add-in's button", ID_ADDIN_BUTTON)};
}

void WorkWindows(CRobot& robot, const COutlook& outlook, const STask& task, SOutcome& outcome)
{
    const CWindowDriver mainWindow = WaitForMainWindow(robot);
    mainWindow.Control(ID_ADDIN_BUTTON).Click();
    CChooserDriver(robot).Choose(task.nKind);

    const CWizardDriver wizard(robot);
    wizard.Enter(task);
    // Taken after the wizard has been filled in and before it is finished, so the difference
    // covers the task and not the work of the dialogs before it.
    const SCounters before = outlook.Counters();
    wizard.Finish();

    const CProgressDriver progress(robot);
    progress.WaitForEnd();
    const SCounters after = outlook.Counters();
    // The texts are read from the progress window, so this must come before it is closed.
    outcome = {progress.Report(), progress.Scanned(), progress.Duplicates(), after.nInvoke - before.nInvoke,
               after.nGetIDsOfNames - before.nGetIDsOfNames};
    progress.Close();

    // The main window is closed only once the progress window is gone, so that the shutdown does
    // not begin underneath it.
    robot.WaitUntil(L"the progress window to close", [&] { return !IsWindow(progress.Handle()); });
    mainWindow.PressCloseBox();
}

} // namespace

SOutcome RunTask(COutlook& outlook, const STask& task)
{
    SOutcome outcome{};
    // Kept apart because WorkWindows assigns the outcome as a whole; the two are joined when both
    // functions have ended.
    SShutdown shutdown{};
    CRobot::Run([&] { shutdown = RunWithAddin(outlook); },
                [&](CRobot& robot) { WorkWindows(robot, outlook, task, outcome); },
                {.progress = [&] { return outlook.Counters().nInvoke; }});
    outcome.shutdown = shutdown;
    return outcome;
}

Json RunScenario(const Json& scenario)
{
    // The mailbox comes first, since reading the task looks up its folders there.
    COutlook outlook(ReadMailbox(scenario));
    const STask task = Field(scenario, "task", [&](const Json& json) { return ReadTask(json, outlook.Mailbox()); });
    const SOutcome outcome = RunTask(outlook, task);

    // Built after the run, so the folders show what the task has left. The call counts cover the
    // task alone, while the peak of open items covers the whole session.
    Json result = {
        {"folders", WriteFolders(outlook.Mailbox())},
        {"report", Json::array()},
        {"counters", Json::array({ToUtf8(outcome.strScanned), ToUtf8(outcome.strDuplicates)})},
        {"calls", {{"Invoke", outcome.nInvoke}, {"GetIDsOfNames", outcome.nGetIDsOfNames}}},
        {"openItemsPeak", outlook.Counters().nOpenItemsPeak},
        {"liveObjects", outcome.shutdown.nLiveObjects},
        {"canUnload", outcome.shutdown.bCanUnload},
        {"violations", Json::array()},
    };
    for (const SReportLine& line : outcome.arrReport)
        result["report"].push_back({{"status", line.nStatus}, {"text", ToUtf8(line.strText)}});
    for (const std::wstring& strViolation : outlook.Violations())
        result["violations"].push_back(ToUtf8(strViolation));
    return result;
}

} // namespace host
