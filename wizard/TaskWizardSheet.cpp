#include "wizard/TaskWizardSheet.h"

#include "platform/Format.h"
#include "shell/Help.h"
#include "wizard/WizardKind.h"

CTaskWizardSheet::CTaskWizardSheet(int nItemKind, const wchar_t* szCaption, HWND hParent, UINT nStartPage,
                                   HBITMAP hWatermark, HPALETTE hPalette, HBITMAP hHeader)
    : CPropertySheet(szCaption, hParent, nStartPage, hWatermark, hPalette, hHeader), m_nItemKind(nItemKind)
{
    m_psh.dwFlags |= PSH_WIZARD97 | PSH_HASHELP;
}

void CTaskWizardSheet::RemoveTaskPages(int nMode)
{
    constexpr size_t WELCOME_AND_STEP_1 = 2;
    if (nMode != SEARCH_EACH_FOLDER && nMode != SEARCH_BY_PRIORITY)
        return;
    while (GetPageCount() > WELCOME_AND_STEP_1)
        RemovePage(GetPageCount() - 1);
}

void CTaskWizardSheet::OnHelp()
{
    OpenHelpTopic(Format(GetWizardKind(m_nItemKind).szHelpFormat, m_nStep));
}
