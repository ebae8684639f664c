#include "wizard/StepPage.h"

#include "platform/Format.h"
#include "shell/Messages.h"
#include "wizard/WizardKind.h"

CStepPage::CStepPage(CTaskWizardSheet& sheet, int nItemKind, int nStep, int nTemplate, const wchar_t* szHeaderTitle,
                     const wchar_t* szHeaderSubtitle)
    : CPropertyPage(nTemplate, Format(GetWizardKind(nItemKind).szTitleFormat, nStep)), m_sheet(sheet),
      m_nItemKind(nItemKind), m_nStep(nStep)
{
    m_psp.dwFlags |= PSP_HASHELP | PSP_USEHEADERTITLE | PSP_USEHEADERSUBTITLE;
    m_psp.pszHeaderTitle = szHeaderTitle;
    m_psp.pszHeaderSubTitle = szHeaderSubtitle;
}

LRESULT CStepPage::KeepPage(const wchar_t* szMessage) const
{
    ShowWarning(m_hWnd, szMessage);
    return KEEP_PAGE;
}

void CStepPage::OnSetActive()
{
    PostWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    m_sheet.m_nStep = m_nStep;
}
