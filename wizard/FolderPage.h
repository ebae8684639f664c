#pragma once

#include "wizard/CheckBoxTreeCtrl.h"
#include "wizard/FolderTree.h"
#include "wizard/StepPage.h"

// What step 2 has in both search modes: the tree of folders with its check boxes and buttons.
class CFolderPage : public CStepPage
{
protected:
    CFolderPage(CTaskWizardSheet& sheet, int nItemKind, int nTemplate);

    void DoDataExchange() override;
    BOOL OnInitDialog() override;
    void OnCommand(int nId) override;

    // Refresh has rebuilt the tree, and every check mark is gone.
    virtual void OnTreeRefreshed() {}

    // Replaces the task's folders with the checked ones. False, and nothing changes, if Outlook's name
    // space cannot be had; the user has then been told.
    bool CollectFolders();

    CImageList m_imageList;

private:
    void OnBnClickedRefresh();
    void OnBnClickedSelectAllFolders() const;
    void OnBnClickedDeselectFolders() const;
    void OnBnClickedSelectSubfolders() const { CheckSelectedBranch(true); }
    void OnBnClickedDeselectSubfolders() const { CheckSelectedBranch(false); }

    CNameSpace RequireNameSpace() const;
    bool LoadTree(const CNameSpace& nameSpace);
    void CheckSelectedBranch(bool bCheck) const;

    std::vector<SFolderItem> m_arrFolderTree;
    CCheckBoxTreeCtrl m_treeFolders;
};
