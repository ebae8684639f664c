#include "wizard/SelectFolderDlg.h"

#include "res/resource.h"
#include "shell/Messages.h"

namespace
{

constexpr const wchar_t* NAME_SPACE_FAILURE =
    L"Unable to get name space!\n\nPlease ensure there is a default folder in Outlook.";

const SFolderItem* FindByTreeItem(const std::vector<SFolderItem>& arrItems, HTREEITEM hItem)
{
    for (const SFolderItem& item : arrItems)
    {
        if (const SFolderItem* pFound = item.hItem == hItem ? &item : FindByTreeItem(item.arrSubFolders, hItem))
            return pFound;
    }
    return nullptr;
}

} // namespace

CSelectFolderDlg::CSelectFolderDlg(HWND hParent) : CDialog(IDD_SELECT_FOLDER, hParent) {}

void CSelectFolderDlg::DoDataExchange()
{
    m_treeFolders.Attach(GetControl(IDC_TREE_FOLDERS));
}

BOOL CSelectFolderDlg::OnInitDialog()
{
    m_imageList = LoadSmallImageStrip(IDB_FOLDER_ICONS);
    m_treeFolders.SetImages(m_imageList);

    const CNameSpace nameSpace = GetNameSpaceOrComplain(m_hWnd, NAME_SPACE_FAILURE);
    if (!nameSpace)
        return FALSE;
    LoadFolderTree(m_treeFolders, nameSpace, m_nFolderKind, m_bSortByName, m_arrFolderTree);
    return TRUE;
}

void CSelectFolderDlg::OnCommand(int nId)
{
    if (nId == IDC_BUTTON_OK)
        OnBnClickedOk();
    else
        CDialog::OnCommand(nId == IDC_BUTTON_CANCEL ? IDCANCEL : nId);
}

std::optional<LRESULT> CSelectFolderDlg::OnNotify(const NMHDR& header)
{
    if (header.idFrom != IDC_TREE_FOLDERS || header.code != TVN_SELCHANGEDW)
        return std::nullopt;
    OnTvnSelchangedTree();
    return 0;
}

void CSelectFolderDlg::OnBnClickedOk()
{
    if (!m_treeFolders.GetRootItem())
        return ShowWarning(m_hWnd, L"There are not any folders in the tree view.");
    const CNameSpace nameSpace = GetNameSpaceOrComplain(m_hWnd, NAME_SPACE_FAILURE);
    if (!nameSpace)
        return;

    m_strFolderPath.clear();
    m_folderSelected = {};
    FindSelectedFolder(nameSpace, m_arrFolderTree);
    if (m_strFolderPath.empty())
        ShowWarning(m_hWnd, L"Please select a target folder for storing the duplicates.");
    else
        EndDialog(IDOK);
}

void CSelectFolderDlg::OnTvnSelchangedTree() const
{
    GetControl(IDC_BUTTON_OK).Enable(m_treeFolders.IsBold(m_treeFolders.GetSelectedItem()));
}

void CSelectFolderDlg::FindSelectedFolder(const CNameSpace& nameSpace, const std::vector<SFolderItem>& arrItems)
{
    // Enter gets here even while the button is disabled for a folder of another kind.
    const HTREEITEM hSelected = m_treeFolders.GetSelectedItem();
    const SFolderItem* pItem = m_treeFolders.IsBold(hSelected) ? FindByTreeItem(arrItems, hSelected) : nullptr;
    if (!pItem)
        return;

    if (const CFolder folder = nameSpace.GetFolderFromID(pItem->strEntryID, pItem->strStoreID).Value())
    {
        m_strFolderPath = folder.GetFolderPath().Value().ToString();
        m_folderSelected = {1, pItem->nKind, pItem->strEntryID, pItem->strStoreID, pItem->strName};
    }
}
