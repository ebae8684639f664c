#pragma once

#include "platform/Controls.h"
#include "wizard/FolderPage.h"

// Step 2 when the folders are searched together: the user moves the checked folders to a list and
// puts them in order. The list has one row for each of the task's folders; the two change together.
class CPageChooseFolders : public CFolderPage
{
protected:
    CPageChooseFolders(CTaskWizardSheet& sheet, int nItemKind);

private:
    void DoDataExchange() override;
    BOOL OnInitDialog() override;
    void OnCommand(int nId) override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
    void OnTreeRefreshed() override;

    void OnBnClickedAddFolders();
    void OnBnClickedUp();
    void OnBnClickedDown();
    void OnBnClickedRemove();

    bool CollectCheckedFoldersToList();
    void SetPriorityItemText(int nRow, const std::wstring& strText) const;
    void EmptyPriorityList();
    void MoveRow(int nFrom, int nTo);
    std::optional<int> RequireSelectedRow() const;

    CListCtrl m_listPriority;
};
