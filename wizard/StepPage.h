#pragma once

#include "wizard/TaskWizardSheet.h"

// One of a wizard's four numbered steps: a page with a header, Back, Next and Help.
class CStepPage : public CPropertyPage
{
protected:
    CStepPage(CTaskWizardSheet& sheet, int nItemKind, int nStep, int nTemplate, const wchar_t* szHeaderTitle,
              const wchar_t* szHeaderSubtitle);

    // Tells the user what input is missing, and gives the answer that keeps the page.
    LRESULT KeepPage(const wchar_t* szMessage) const;

    CTaskWizardSheet& m_sheet;
    const int m_nItemKind;

private:
    void OnSetActive() final;

    const int m_nStep;
};
