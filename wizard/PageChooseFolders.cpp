#include "wizard/PageChooseFolders.h"

#include "res/resource.h"
#include "shell/Messages.h"

namespace
{

struct SChooseFoldersPage
{
    int nTemplate;
    int nAddButton;
    const wchar_t* szNothingChecked;
    const wchar_t* szNothingListed;
};

constexpr SChooseFoldersPage PAGES[ITEM_KIND_COUNT] = {
    {
        IDD_EMAIL_CHOOSE_FOLDERS,
        IDC_EMAIL_BUTTON_ADD_FOLDERS,
        L"Please choose mail folders to be searched for duplicate email messages on the left tree.",
        L"Please choose mail folders to be searched for duplicate email messages.\n\nAfter choosing them on the left tree, please click the \">>\" button to adding them on the right list.",
    },
    {
        IDD_CONTACT_CHOOSE_FOLDERS,
        IDC_BUTTON_ADD_FOLDERS,
        L"Please choose folders to be searched for duplicate contacts on the left tree.",
        L"Please choose folders to be searched for duplicate contacts.\n\nAfter choosing them on the left tree, please click the \">>\" button to adding them on the right list.",
    },
    {
        IDD_TASK_CHOOSE_FOLDERS,
        IDC_BUTTON_ADD_FOLDERS,
        L"Please choose folders to be searched for duplicate tasks on the left tree.",
        L"Please choose folders to be searched for duplicate tasks.\n\nAfter choosing them on the left tree, please click the \">>\" button to adding them on the right list.",
    },
    {
        IDD_NOTE_CHOOSE_FOLDERS,
        IDC_BUTTON_ADD_FOLDERS,
        L"Please choose folders to be searched for duplicate notes on the left tree.",
        L"Please choose folders to be searched for duplicate notes.\n\nAfter choosing them on the left tree, please click the \">>\" button to adding them on the right list.",
    },
    {
        IDD_JOURNAL_CHOOSE_FOLDERS,
        IDC_BUTTON_ADD_FOLDERS,
        L"Please choose folders to be searched for duplicate journals on the left tree.",
        L"Please choose folders to be searched for duplicate journals.\n\nAfter choosing them on the left tree, please click the \">>\" button to adding them on the right list.",
    },
    {
        IDD_CALENDAR_CHOOSE_FOLDERS,
        IDC_BUTTON_ADD_FOLDERS,
        L"Please choose folders to be searched for duplicate calendar items on the left tree.",
        L"Please choose folders to be searched for duplicate calendar items.\n\nAfter choosing them on the left tree, please click the \">>\" button to adding them on the right list.",
    },
};

constexpr int PRIORITY_COLUMN_WIDTH = 1000;

} // namespace

CPageChooseFolders::CPageChooseFolders(CTaskWizardSheet& sheet, int nItemKind)
    : CFolderPage(sheet, nItemKind, PAGES[nItemKind].nTemplate)
{
}

void CPageChooseFolders::DoDataExchange()
{
    CFolderPage::DoDataExchange();
    m_listPriority.Attach(GetControl(IDC_LIST_PRIORITY));
}

BOOL CPageChooseFolders::OnInitDialog()
{
    const BOOL bHasTree = CFolderPage::OnInitDialog();
    m_listPriority.SetSmallImages(m_imageList);
    m_listPriority.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_listPriority.InsertColumn(L"Folder", PRIORITY_COLUMN_WIDTH);
    return bHasTree;
}

void CPageChooseFolders::OnCommand(int nId)
{
    if (nId == PAGES[m_nItemKind].nAddButton)
        OnBnClickedAddFolders();
    else if (nId == IDC_BUTTON_UP)
        OnBnClickedUp();
    else if (nId == IDC_BUTTON_DOWN)
        OnBnClickedDown();
    else if (nId == IDC_BUTTON_REMOVE)
        OnBnClickedRemove();
    else
        CFolderPage::OnCommand(nId);
}

LRESULT CPageChooseFolders::OnWizardBack()
{
    EmptyPriorityList();
    return TURN_PAGE;
}

LRESULT CPageChooseFolders::OnWizardNext()
{
    return m_sheet.m_task.arrFolders.empty() ? KeepPage(PAGES[m_nItemKind].szNothingListed) : TURN_PAGE;
}

void CPageChooseFolders::OnTreeRefreshed()
{
    EmptyPriorityList();
}

void CPageChooseFolders::OnBnClickedAddFolders()
{
    if (CollectCheckedFoldersToList() && m_sheet.m_task.arrFolders.empty())
        ShowWarning(m_hWnd, PAGES[m_nItemKind].szNothingChecked);
}

void CPageChooseFolders::OnBnClickedUp()
{
    if (const std::optional<int> row = RequireSelectedRow())
        MoveRow(*row, *row - 1);
}

void CPageChooseFolders::OnBnClickedDown()
{
    if (const std::optional<int> row = RequireSelectedRow())
        MoveRow(*row, *row + 1);
}

void CPageChooseFolders::OnBnClickedRemove()
{
    if (const std::optional<int> row = RequireSelectedRow())
    {
        std::vector<SFolderSimple>& arrFolders = m_sheet.m_task.arrFolders;
        arrFolders.erase(arrFolders.begin() + *row);
        m_listPriority.DeleteRow(*row);
    }
}

// Replaces the list, and with it any order that the user has arranged.
bool CPageChooseFolders::CollectCheckedFoldersToList()
{
    if (!CollectFolders())
        return false;

    m_listPriority.SetRedraw(false);
    m_listPriority.DeleteAllRows();
    int nRow = 0;
    for (const SFolderSimple& folder : m_sheet.m_task.arrFolders)
        SetPriorityItemText(nRow++, folder.strName);
    m_listPriority.SetRedraw(true);
    return true;
}

void CPageChooseFolders::SetPriorityItemText(int nRow, const std::wstring& strText) const
{
    if (nRow < m_listPriority.GetRowCount())
        m_listPriority.SetRow(nRow, strText, IMAGE_FOLDER);
    else
        m_listPriority.InsertRow(nRow, strText, IMAGE_FOLDER);
}

void CPageChooseFolders::EmptyPriorityList()
{
    m_listPriority.DeleteAllRows();
    m_sheet.m_task.arrFolders.clear();
}

// The selection follows the folder, so that repeated clicks keep moving it.
void CPageChooseFolders::MoveRow(int nFrom, int nTo)
{
    std::vector<SFolderSimple>& arrFolders = m_sheet.m_task.arrFolders;
    if (nTo < 0 || nTo >= std::ssize(arrFolders))
        return;

    std::swap(arrFolders[nFrom], arrFolders[nTo]);
    SetPriorityItemText(nTo, arrFolders[nTo].strName);
    SetPriorityItemText(nFrom, arrFolders[nFrom].strName);
    m_listPriority.SetSelected(nFrom, false);
    m_listPriority.SetSelected(nTo, true);
    m_listPriority.EnsureVisible(nTo);
}

// Tells the user if there is none.
std::optional<int> CPageChooseFolders::RequireSelectedRow() const
{
    if (m_sheet.m_task.arrFolders.empty())
    {
        ShowWarning(
            m_hWnd,
            L"The folder list is empty.\n\nPlease choose some folders on the left tree, and then click the \">>\" button to adding them on the right list.");
        return std::nullopt;
    }

    const std::optional<int> row = m_listPriority.GetSelectedRow();
    if (!row)
        ShowWarning(m_hWnd, L"Please choose a folder item.");
    return row;
}
