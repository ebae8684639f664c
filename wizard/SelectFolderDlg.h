#pragma once

#include "platform/Dialog.h"
#include "wizard/FolderTreeView.h"

// The picker of the folder to which duplicates are moved or copied.
class CSelectFolderDlg final : public CDialog
{
public:
    explicit CSelectFolderDlg(HWND hParent = nullptr);

    // Set before DoModal. Only a folder of this kind can be chosen.
    EFolderKind m_nFolderKind = KIND_EMAIL;
    bool m_bSortByName = false;

    // The choice, once DoModal has given IDOK.
    SFolderSimple m_folderSelected;
    std::wstring m_strFolderPath;

private:
    void DoDataExchange() override;
    BOOL OnInitDialog() override;
    void OnCommand(int nId) override;
    std::optional<LRESULT> OnNotify(const NMHDR& header) override;
    void OnOK() override { OnBnClickedOk(); }

    void OnBnClickedOk();
    void OnTvnSelchangedTree() const;
    void FindSelectedFolder(const CNameSpace& nameSpace, const std::vector<SFolderItem>& arrItems);

    CImageList m_imageList;
    std::vector<SFolderItem> m_arrFolderTree;
    CTreeCtrl m_treeFolders;
};
