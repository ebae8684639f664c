/*
 * Works the add-in's dialogs through their control ids. Each constructor blocks until a visible
 * window with the dialog's telltale control is there, so the methods have a window to act on from
 * the start. They look their controls up at each call and pass input on to the general drivers.
 */
#include "tests/host/robot/Dialogs.h"

#include "tests/host/Error.h"

namespace host
{

CNoticeDriver::CNoticeDriver(CRobot& robot)
    : CWindowDriver(robot, robot.WaitForWindow(L"the Program Location notice", IDC_CHECK_DONT_SHOW))
{
}

void CNoticeDriver::Dismiss(bool bForGood) const
{
    Control(IDC_CHECK_DONT_SHOW).SetChecked(bForGood);
    Control(IDC_BUTTON_OK).Click();
}

CChooserDriver::CChooserDriver(CRobot& robot)
    : CWindowDriver(robot, robot.WaitForWindow(L"the item-kind chooser", IDC_RADIO_EMAILS))
{
}

void CChooserDriver::Choose(int nKind) const
{
    // Relies on the radio buttons having consecutive ids: kind 0 is IDC_RADIO_EMAILS itself, kind
    // 2 the id two above it.
    Control(IDC_RADIO_EMAILS + nKind).Click();
    Control(IDC_BUTTON_OK).Click();
}

CPickerDriver::CPickerDriver(CRobot& robot)
    : CWindowDriver(robot, robot.WaitForWindow(L"the folder picker", IDC_TREE_FOLDERS))
{
}

void CPickerDriver::Pick(const std::wstring& strPath) const
{
    Tree().ClickLabel(strPath);
    // The click on the label has been handled by now, so the button's state already answers to the
    // new selection.
    if (!Control(IDC_BUTTON_OK).IsEnabled())
        throw CError(Quoted(strPath) + L" cannot be the target: it is greyed");
    Control(IDC_BUTTON_OK).Click();
}

CProgressDriver::CProgressDriver(CRobot& robot)
    : CWindowDriver(robot, robot.WaitForWindow(L"the progress window", IDC_LIST_REPORT))
{
}

void CProgressDriver::WaitForEnd() const
{
    // These are the worker's last changes to the window, in whichever order it makes them.
    m_robot.WaitUntil(L"the task to end", [&] {
        // The condition runs on the windows' thread, so the controls are asked directly.
        return IsWindowEnabled(GetDlgItem(m_hWnd, IDC_BUTTON_CLOSE)) &&
               IsWindowEnabled(GetDlgItem(m_hWnd, IDC_BUTTON_NEW_TASK)) &&
               !IsWindowVisible(GetDlgItem(m_hWnd, IDC_BUTTON_STOP));
    });
}

std::vector<SReportLine> CProgressDriver::Report() const
{
    std::vector<SReportLine> arrLines;
    for (const SListRow& row : CListDriver(Control(IDC_LIST_REPORT)).Rows())
        arrLines.push_back({row.nImage, row.strText});
    return arrLines;
}

} // namespace host
