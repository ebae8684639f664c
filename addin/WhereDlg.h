// The "Program Location" notice, which tells a new user where to find the add-in.
#pragma once

#include "platform/Dialog.h"

// True until the user has once closed the notice with its box ticked.
bool IsLocationNoticeWanted();

class CWhereDlg final : public CDialog
{
public:
    explicit CWhereDlg(HWND hParent = nullptr);

private:
    void OnCommand(int nId) override;
    // Only the notice's own button closes it.
    void OnOK() override {}
    void OnCancel() override {}

    void OnBnClickedOk();
};
