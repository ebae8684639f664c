/*
 * Sets up the welcome page and the finish page, which neither read nor change the task. Both hide
 * the sheet's header and choose the wizard's buttons each time they become active.
 */
#include "wizard/OuterPages.h"

#include "res/resource.h"
#include "shell/AboutDlg.h"

namespace
{

constexpr const wchar_t* WELCOME = L"Welcome to Quorlix";
constexpr int HEADING_HEIGHT = 20;

} // namespace

CPageMain::CPageMain() : CPropertyPage(IDD_PAGE_MAIN, WELCOME)
{
    // The sheet reads the flags when it takes the page over, so they are set in the constructor.
    m_psp.dwFlags |= PSP_HIDEHEADER;
}

BOOL CPageMain::OnInitDialog()
{
    // The control only borrows the font, so the page has to own it while the heading is shown.
    m_fontHeading.reset(CreateFontW(ScaleToDisplay(HEADING_HEIGHT), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                    L"Arial"));
    const CWnd heading = GetControl(IDC_STATIC_WELCOME);
    heading.SetFont(m_fontHeading.get());
    heading.SetText(WELCOME);
    return TRUE;
}

void CPageMain::OnSetActive()
{
    // No page comes before this one, so there is no Back.
    PostWizardButtons(PSWIZB_NEXT);
}

void CPageMain::OnCommand(int nId)
{
    if (nId == IDC_BUTTON_ABOUT)
        OnBnClickedAbout();
}

void CPageMain::OnBnClickedAbout()
{
    CAboutDlg().DoModal();
}

CPageFinish::CPageFinish() : CPropertyPage(IDD_PAGE_FINISH, L"Quorlix - Finish")
{
    m_psp.dwFlags |= PSP_HIDEHEADER;
}

void CPageFinish::OnSetActive()
{
    // Finish takes the place of Next.
    PostWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
}
