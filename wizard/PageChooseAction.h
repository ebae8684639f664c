#pragma once

#include "platform/Controls.h"
#include "search/Actions.h"
#include "wizard/StepPage.h"

// Step 3: the action, its destination folder if it needs one, and the day window.
class CPageChooseAction : public CStepPage
{
protected:
    CPageChooseAction(CTaskWizardSheet& sheet, int nItemKind);

private:
    void DoDataExchange() override;
    BOOL OnInitDialog() override;
    void OnCommand(int nId) override;
    void OnControlEvent(int nId, int nCode) override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;

    void OnCbnSelchangeAction() const;
    void OnBnClickedBrowse();

    void ShowActionControls(bool bNeedsDestination, const wchar_t* szNote) const;
    const SAction* GetSelectedAction() const;

    CComboBox m_comboAction;
    CComboBox m_comboDays;
    CWnd m_editTarget;
};
