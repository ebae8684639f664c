/*
 * Plays the user at a property-sheet wizard: it finds controls on the page that is showing, clicks
 * them and, for the order of folders and the ticks of fields, reads the window back and throws
 * CError on a mismatch. Enter runs through the pages in sequence, and the step methods do the work
 * of one page. They look the page up again through Page(), because Next() puts another window in
 * its place, so a driver obtained on one page must not be used on the next.
 */
#include "tests/host/robot/Wizard.h"

#include "tests/host/Error.h"
#include "tests/host/Mailbox.h"

#include <algorithm>

namespace host
{

CWizardDriver::CWizardDriver(CRobot& robot) : CWindowDriver(robot, robot.WaitForWindow(L"the wizard", ID_NEXT))
{
    robot.Settle();
}

CWindowDriver CWizardDriver::Page() const
{
    return m_robot.OnWindowThread([&] {
        // A user sees a page before touching it. Wine gives a tree its check boxes only when it is first painted.
        const HWND hPage = PropSheet_GetCurrentPageHwnd(m_hWnd);
        // RedrawWindow takes a null window for the desktop, so without a page nothing is painted.
        if (hPage)
            RedrawWindow(hPage, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        return CWindowDriver(m_robot, hPage);
    });
}

// Expects the welcome page to be showing. The order within a page matters: the folders must be in
// the priority list before Arrange can move them, and the target field is looked at after the
// action has been chosen.
void CWizardDriver::Enter(const STask& task) const
{
    Next();
    ChooseMode(task.nMode);
    Next();

    ChooseFolders(task.arrFolders);
    if (task.nMode == 2)
    {
        AddFolders();
        Arrange(task.arrFolders);
    }
    Next();

    if (task.nAction)
        ChooseAction(*task.nAction);
    if (!task.strTarget.empty() && Target().IsVisible())
        Browse().Pick(task.strTarget);
    ChooseDays(task.nDays);
    Next();

    // An absent list leaves the ticks the page came with, while an empty one clears them through
    // TickOnly.
    if (task.arrFields)
        TickOnly(*task.arrFields);
    Next();
}

void CWizardDriver::ChooseMode(int nMode) const
{
    Page().Control(nMode == 1 ? IDC_RADIO_EACH_FOLDER : IDC_RADIO_BY_PRIORITY).Click();
}

CTreeDriver CWizardDriver::Tree() const
{
    return CTreeDriver(Page().Control({IDC_EMAIL_TREE_FOLDERS, IDC_TREE_FOLDERS}));
}

void CWizardDriver::Refresh() const
{
    Page().Control({IDC_EMAIL_BUTTON_REFRESH, IDC_BUTTON_REFRESH}).Click();
}

void CWizardDriver::SelectAllFolders() const
{
    Page().Control({IDC_EMAIL_BUTTON_SELECT_ALL_FOLDERS, IDC_BUTTON_SELECT_ALL_FOLDERS}).Click();
}

void CWizardDriver::DeselectFolders() const
{
    Page().Control({IDC_EMAIL_BUTTON_DESELECT_FOLDERS, IDC_BUTTON_DESELECT_FOLDERS}).Click();
}

void CWizardDriver::ChooseFolders(const std::vector<std::wstring>& arrPaths) const
{
    const CTreeDriver tree = Tree();
    const std::set<std::wstring> wanted(arrPaths.begin(), arrPaths.end());
    std::vector<std::wstring> arrOthers;
    for (const STreeNode& node : tree.Nodes())
        if (node.bBold && !wanted.contains(node.strPath))
            arrOthers.push_back(node.strPath);

    // Like a user, the robot spares itself thousands of clicks.
    if (wanted.size() > 10 * (arrOthers.size() + 1))
    {
        // With 2 folders to leave out, 31 or more wanted ones take this way: one click on the
        // button and 2 to untick. ClickBox has to come after the button, since a click toggles the
        // box.
        SelectAllFolders();
        for (const std::wstring& strPath : arrOthers)
            tree.ClickBox(strPath);
    }
    tree.Tick(arrPaths);
}

void CWizardDriver::AddFolders() const
{
    Page().Control({IDC_EMAIL_BUTTON_ADD_FOLDERS, IDC_BUTTON_ADD_FOLDERS}).Click();
}

// Sorts by selection, with arrRows as a model of the list that follows each click. For rows C, A,
// B and paths A, B it clicks row 1 and Up once, which gives A, C, B, then row 2 and Up once, which
// gives A, B, C.
void CWizardDriver::Arrange(const std::vector<std::wstring>& arrPaths) const
{
    const CListDriver list = PriorityList();
    const CWindowDriver up = Page().Control(IDC_BUTTON_UP);
    std::vector<std::wstring> arrRows = list.Texts();

    auto itPlace = arrRows.begin();
    for (const std::wstring& strPath : arrPaths)
    {
        // A folder whose path cannot be read has an empty row, and one that cannot be opened has none.
        auto itRow = std::find(itPlace, arrRows.end(), FolderPath(strPath));
        if (itRow == arrRows.end())
            itRow = std::find(itPlace, arrRows.end(), L"");
        if (itRow == arrRows.end())
            continue;

        if (itRow != itPlace)
            list.ClickRow(static_cast<int>(itRow - arrRows.begin()));
        for (; itRow != itPlace; --itRow)
        {
            up.Click();
            std::iter_swap(itRow, itRow - 1);
        }
        ++itPlace;
    }
    if (list.Texts() != arrRows)
        throw CError(L"the Up button has not put the folders in order");
}

CComboDriver CWizardDriver::Days() const
{
    return CComboDriver(Page().Control({IDC_EMAIL_COMBO_DAYS, IDC_COMBO_DAYS}));
}

CWindowDriver CWizardDriver::Target() const
{
    return Page().Control({IDC_EMAIL_EDIT_TARGET, IDC_CONTACT_EDIT_TARGET, IDC_EDIT_TARGET});
}

// The combo is addressed by the position in DAY_WINDOWS, so 10 days select index 4. A number that
// is not in the table gives 12, one past the last index.
void CWizardDriver::ChooseDays(int nDays) const
{
    Days().Select(static_cast<int>(std::ranges::find(DAY_WINDOWS, nDays) - DAY_WINDOWS));
}

CPickerDriver CWizardDriver::Browse() const
{
    Page().Control(IDC_BUTTON_BROWSE).Click();
    return CPickerDriver(m_robot);
}

CListDriver CWizardDriver::FieldList() const
{
    return CListDriver(Page().Control({IDC_LIST_PROPERTIES, IDC_CONTACT_LIST_PROPERTIES}));
}

std::vector<int> CWizardDriver::TickedFields() const
{
    std::vector<bool> arrTicks;
    for (const CWindowDriver& box : FieldBoxes())
        arrTicks.push_back(box.IsChecked());
    for (const SListRow& row : FieldList().Rows())
        arrTicks.push_back(row.bChecked);

    std::vector<int> arrFields;
    for (int i = 0; i < std::ssize(arrTicks); ++i)
        if (arrTicks[i])
            arrFields.push_back(i);
    return arrFields;
}

// Field numbers run on from the boxes to the rows: with 3 boxes, field 4 is row 1. The set drops
// duplicates, whose second click would undo the first, and its ascending order is the one in which
// TickedFields reports.
void CWizardDriver::TickOnly(const std::vector<int>& arrFields) const
{
    const CListDriver list = FieldList();
    const std::vector<CWindowDriver> arrBoxes = FieldBoxes();
    const int nBoxes = static_cast<int>(arrBoxes.size());
    const std::set<int> fields(arrFields.begin(), arrFields.end());

    // Clears the page first, because the clicks below toggle.
    Page().Control(IDC_BUTTON_DESELECT_ALL).Click();
    for (const int nField : fields)
    {
        if (nField < 0 || nField >= nBoxes + list.Send(LVM_GETITEMCOUNT))
            throw CError(L"this kind of item has no field " + std::to_wstring(nField));
        if (nField < nBoxes)
            arrBoxes[nField].Click();
        else
            list.ClickBox(nField - nBoxes);
    }
    if (!std::ranges::equal(TickedFields(), fields))
        throw CError(L"the page has not taken the ticks of the fields");
}

std::vector<CWindowDriver> CWizardDriver::FieldBoxes() const
{
    // Every kind has some of these, in this order.
    constexpr int ids[] = {IDC_EMAIL_CHECK_SUBJECT, IDC_CHECK_SENDER_ADDRESS, IDC_EMAIL_CHECK_BODY,
                           IDC_CHECK_FULL_NAME,     IDC_CHECK_EMAIL_ADDRESS,  IDC_CHECK_SUBJECT,
                           IDC_CHECK_BODY,          IDC_NOTE_CHECK_BODY,      IDC_CHECK_LOCATION};
    const HWND hPage = Page().Handle();
    std::vector<CWindowDriver> arrBoxes;
    // GetDlgItem returns null for an id the page does not have, so a box's number depends on which
    // of the earlier ids exist.
    for (const int nId : ids)
        if (const HWND hBox = GetDlgItem(hPage, nId))
            arrBoxes.emplace_back(m_robot, hBox);
    return arrBoxes;
}

} // namespace host
