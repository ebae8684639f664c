#include "platform/PropertySheet.h"

#include "platform/Module.h"

#include <algorithm>
#include <utility>

namespace
{

// The sheet to which the handle is given destroys it.
HPROPSHEETPAGE CreatePageHandle(const PROPSHEETPAGEW& page)
{
    const HPROPSHEETPAGE hPage = CreatePropertySheetPageW(&page);
    if (!hPage)
        throw std::bad_alloc();
    return hPage;
}

} // namespace

CPropertyPage::CPropertyPage(int nTemplate, std::wstring strTitle)
    : m_nTemplate(nTemplate), m_strTitle(std::move(strTitle))
{
    // A wizard may put the page's own title in its caption, over the one that we set.
    m_psp.dwFlags = PSP_USETITLE;
    m_psp.pszTitle = m_strTitle.c_str();
    m_psp.hInstance = GetThisModule();
    m_psp.pszTemplate = MAKEINTRESOURCEW(nTemplate);
    m_psp.pfnDlgProc = PageProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
}

void CPropertyPage::PostWizardButtons(DWORD dwButtons) const
{
    const HWND hSheet = m_pSheet->GetHandle();
    PostMessageW(hSheet, PSM_SETWIZBUTTONS, 0, dwButtons);

    // A last page with no control to take the focus would leave the keyboard dead.
    if (dwButtons & PSWIZB_FINISH)
        PostMessageW(hSheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hSheet, ID_WIZFINISH)), TRUE);
}

INT_PTR CPropertyPage::PageProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_INITDIALOG)
    {
        auto* pPage = reinterpret_cast<CPropertyPage*>(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
        pPage->Adopt(hWnd);
        pPage->m_pSheet->OnPageCreated(hWnd);
    }
    return Dispatch(hWnd, nMessage, wParam, lParam);
}

std::optional<LRESULT> CPropertyPage::OnNotify(const NMHDR& header)
{
    switch (header.code)
    {
    case PSN_SETACTIVE:
        m_pSheet->SetTitle(m_strTitle);
        OnSetActive();
        // Wine leaves traces of the watermark in the margin of the inner pages.
        InvalidateRect(m_pSheet->GetHandle(), nullptr, TRUE);
        return 0;
    case PSN_WIZBACK:
        return OnWizardBack();
    case PSN_WIZNEXT:
        // Windows lets a page add and remove pages here only if it then names the one to go to.
        return OnWizardNext() == KEEP_PAGE ? KEEP_PAGE : m_pSheet->GetTemplateAfter(*this);
    case PSN_WIZFINISH:
        m_pSheet->m_bFinished = true;
        return FALSE;
    default:
        return std::nullopt;
    }
}

void CPropertyPage::Abort(std::exception_ptr error) noexcept
{
    m_pSheet->Abort(std::move(error));
}

CPropertySheet::CPropertySheet(const wchar_t* szCaption, HWND hParent, UINT nStartPage, HBITMAP hWatermark,
                               HPALETTE hPalette, HBITMAP hHeader)
{
    m_psh.dwFlags = (hWatermark ? PSH_WATERMARK | PSH_USEHBMWATERMARK : 0) | (hPalette ? PSH_USEHPLWATERMARK : 0) |
                    (hHeader ? PSH_HEADER | PSH_USEHBMHEADER : 0);
    m_psh.hwndParent = hParent;
    m_psh.hInstance = GetThisModule();
    m_psh.pszCaption = szCaption;
    m_psh.nStartPage = nStartPage;
    m_psh.hbmWatermark = hWatermark;
    m_psh.hplWatermark = hPalette;
    m_psh.hbmHeader = hHeader;
}

INT_PTR CPropertySheet::DoModal()
{
    PROPSHEETHEADERW header = m_psh;
    header.hwndParent = PrepareModalWindow(m_psh.hwndParent);

    std::vector<HPROPSHEETPAGE> arrHandles;
    for (const CPropertyPage* pPage : m_arrPages)
        arrHandles.push_back(CreatePageHandle(pPage->m_psp));
    header.nPages = static_cast<UINT>(arrHandles.size());
    header.phpage = arrHandles.data();

    PropertySheetW(&header);
    m_hWnd = nullptr;
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
    return m_bFinished ? ID_WIZFINISH : IDCANCEL;
}

void CPropertySheet::AddPage(CPropertyPage& page)
{
    page.m_pSheet = this;
    m_arrPages.push_back(&page);
    if (m_hWnd)
        Send(PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(CreatePageHandle(page.m_psp)));
}

void CPropertySheet::RemovePage(size_t nIndex)
{
    Send(PSM_REMOVEPAGE, nIndex);
    m_arrPages.erase(m_arrPages.begin() + static_cast<ptrdiff_t>(nIndex));
}

bool CPropertySheet::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) noexcept
{
    if (nMessage == WM_SHOWWINDOW && wParam && lParam == 0)
        CenterOnMonitor();
    if (nMessage != WM_COMMAND || LOWORD(wParam) != IDHELP)
        return false;

    try
    {
        OnHelp();
    }
    catch (...)
    {
        Abort(std::current_exception());
    }
    return true;
}

// The sheet's own callback carries nothing that leads back to this object, so a page makes the link.
void CPropertySheet::OnPageCreated(HWND hPage)
{
    if (m_hWnd)
        return;
    m_hWnd = GetParent(hPage);
    Subclass(m_hWnd);
}

void CPropertySheet::SetTitle(const std::wstring& strTitle) const
{
    Send(PSM_SETTITLEW, 0, reinterpret_cast<LPARAM>(strTitle.c_str()));
}

LRESULT CPropertySheet::GetTemplateAfter(const CPropertyPage& page) const
{
    const auto itNext = std::ranges::find(m_arrPages, &page) + 1;
    return itNext == m_arrPages.end() ? CPropertyPage::KEEP_PAGE : (*itNext)->m_nTemplate;
}

void CPropertySheet::Abort(std::exception_ptr error) noexcept
{
    if (!m_error)
        m_error = std::move(error);
    PostMessageW(m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
}
