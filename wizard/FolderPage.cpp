/*
 * Shows Outlook's folders as a tree with check boxes and turns the checked ones into the task's
 * folder list. Loading and collecting both begin by getting the name space and give up if there is
 * none. m_arrFolderTree supplies ids and names while the control holds the check marks, and the
 * item handles in the model link the two. The select buttons change only the control; the task
 * gets its folders when CollectFolders runs.
 */
#include "wizard/FolderPage.h"

#include "res/resource.h"
#include "shell/Messages.h"
#include "wizard/FolderTreeView.h"
#include "wizard/WizardKind.h"

namespace
{

struct SControlIDs
{
    int nTree;
    int nRefresh;
    int nSelectAll;
    int nDeselect;
};

// The email template has ids of its own for these controls, and the other kinds share one set. The
// two subfolder buttons have the same id for every kind, so OnCommand tests them directly.
SControlIDs GetControlIDs(int nItemKind)
{
    if (nItemKind == ITEM_EMAIL)
        return {IDC_EMAIL_TREE_FOLDERS, IDC_EMAIL_BUTTON_REFRESH, IDC_EMAIL_BUTTON_SELECT_ALL_FOLDERS,
                IDC_EMAIL_BUTTON_DESELECT_FOLDERS};
    return {IDC_TREE_FOLDERS, IDC_BUTTON_REFRESH, IDC_BUTTON_SELECT_ALL_FOLDERS, IDC_BUTTON_DESELECT_FOLDERS};
}

} // namespace

CFolderPage::CFolderPage(CTaskWizardSheet& sheet, int nItemKind, int nTemplate)
    : CStepPage(sheet, nItemKind, 2, nTemplate, GetWizardKind(nItemKind).szFoldersTitle,
                GetWizardKind(nItemKind).szFoldersSubtitle)
{
}

void CFolderPage::DoDataExchange()
{
    m_treeFolders.Attach(GetControl(GetControlIDs(m_nItemKind).nTree));
}

BOOL CFolderPage::OnInitDialog()
{
    // After a change of the search mode this is a new window, and the old model's tree items are gone.
    m_arrFolderTree.clear();
    // A tree view does not own the image list it shows, so the page keeps it in a member.
    m_imageList = LoadSmallImageStrip(IDB_FOLDER_ICONS);
    m_treeFolders.SetImages(m_imageList);

    const CNameSpace nameSpace = RequireNameSpace();
    // The page still opens, with an empty tree, and Refresh can try again.
    if (!nameSpace)
        return FALSE;
    LoadTree(nameSpace);
    return TRUE;
}

void CFolderPage::OnCommand(int nId)
{
    const SControlIDs ids = GetControlIDs(m_nItemKind);
    if (nId == ids.nRefresh)
        OnBnClickedRefresh();
    else if (nId == ids.nSelectAll)
        OnBnClickedSelectAllFolders();
    else if (nId == ids.nDeselect)
        OnBnClickedDeselectFolders();
    else if (nId == IDC_BUTTON_SELECT_SUBFOLDERS)
        OnBnClickedSelectSubfolders();
    else if (nId == IDC_BUTTON_DESELECT_SUBFOLDERS)
        OnBnClickedDeselectSubfolders();
}

bool CFolderPage::CollectFolders()
{
    const CNameSpace nameSpace = RequireNameSpace();
    if (!nameSpace)
        return false;
    // CollectCheckedFolders appends, so without this a second pass would list each folder twice.
    m_sheet.m_task.arrFolders.clear();
    CollectCheckedFolders(m_treeFolders, nameSpace, m_arrFolderTree, m_sheet.m_task.arrFolders);
    return true;
}

void CFolderPage::OnBnClickedRefresh()
{
    const CNameSpace nameSpace = RequireNameSpace();
    // The hook runs only after a real rebuild. If Outlook gives no stores, the old tree and its
    // check marks stay.
    if (nameSpace && LoadTree(nameSpace))
        OnTreeRefreshed();
}

void CFolderPage::OnBnClickedSelectAllFolders() const
{
    CheckAllFolders(m_treeFolders, m_arrFolderTree, true);
}

void CFolderPage::OnBnClickedDeselectFolders() const
{
    CheckAllFolders(m_treeFolders, m_arrFolderTree, false);
}

CNameSpace CFolderPage::RequireNameSpace() const
{
    return GetNameSpaceOrComplain(m_hWnd, GetWizardKind(m_nItemKind).szNameSpaceFailure);
}

bool CFolderPage::LoadTree(const CNameSpace& nameSpace)
{
    return LoadFolderTree(m_treeFolders, nameSpace, GetWizardKind(m_nItemKind).nFolderKind, m_sheet.m_bSortByName,
                          m_arrFolderTree);
}

void CFolderPage::CheckSelectedBranch(bool bCheck) const
{
    const HTREEITEM hSelected = m_treeFolders.GetSelectedItem();
    if (!hSelected)
        return ShowWarning(m_hWnd, L"Please select a root folder.");

    // If the selected folder is of another kind it ends up unchecked, but the bold folders below
    // it are still checked.
    m_treeFolders.SetCheck(hSelected, bCheck && m_treeFolders.IsBold(hSelected));
    // CheckSubtree also walks the siblings of the item it is given. Starting at the first child
    // keeps the selected folder's own siblings out.
    CheckSubtree(m_treeFolders, m_treeFolders.GetChildItem(hSelected), bCheck);
}
