#pragma once

#include "platform/Dialog.h"
#include "search/TaskInfo.h"

// The item-kind chooser, with which every task begins.
class CChooseItemTypeDlg final : public CDialog
{
public:
    explicit CChooseItemTypeDlg(HWND hParent = nullptr);

    // The choice, once DoModal has given IDOK.
    int m_nKind = ITEM_EMAIL;

private:
    BOOL OnInitDialog() override;
    void OnCommand(int nId) override;
    void OnOK() override { OnBnClickedOk(); }

    void OnBnClickedOk();
    static void OnBnClickedHelp();
};
