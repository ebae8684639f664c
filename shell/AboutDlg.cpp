#include "shell/AboutDlg.h"

#include "platform/Module.h"
#include "res/addresses.h"
#include "res/resource.h"
#include "shell/OpenUrl.h"

#include <windowsx.h>

namespace
{

constexpr COLORREF LINK_COLOR = RGB(0, 0, 255);

// The edges themselves are outside.
bool IsInside(const RECT& rect, POINT point)
{
    return rect.left < point.x && point.x < rect.right && rect.top < point.y && point.y < rect.bottom;
}

} // namespace

CAboutDlg::CAboutDlg(HWND hParent) : CDialog(IDD_ABOUTBOX, hParent) {}

BOOL CAboutDlg::OnInitDialog()
{
    m_rcWebLink = GetControlRect(IDC_WEBSITE_LINK);
    m_rcMailLink = GetControlRect(IDC_EMAIL_LINK);
    return TRUE;
}

std::optional<LRESULT> CAboutDlg::OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage)
    {
    case WM_MOUSEMOVE:
        OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        break;
    case WM_LBUTTONUP:
        OnLButtonUp({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        break;
    case WM_CTLCOLORSTATIC:
        return OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    }
    return std::nullopt;
}

void CAboutDlg::OnMouseMove(POINT point) const
{
    if (IsInside(m_rcWebLink, point) || IsInside(m_rcMailLink, point))
    {
        // With the capture we see the move that leaves the link, even if it leaves the dialog too.
        SetCapture(m_hWnd);
        SetCursor(LoadCursorW(GetThisModule(), MAKEINTRESOURCEW(IDC_CURSOR_HAND)));
    }
    else
    {
        ReleaseCapture();
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    }
}

void CAboutDlg::OnLButtonUp(POINT point) const
{
    if (IsInside(m_rcWebLink, point))
        OpenUrl(L"" QUORLIX_WEB_SITE);
    else if (IsInside(m_rcMailLink, point))
        OpenUrl(L"mailto:" QUORLIX_SUPPORT_EMAIL);
}

std::optional<LRESULT> CAboutDlg::OnCtlColor(HDC hDC, HWND hControl) const
{
    const int nId = GetDlgCtrlID(hControl);
    if (nId != IDC_WEBSITE_LINK && nId != IDC_EMAIL_LINK)
        return std::nullopt;

    // The default handling chooses the brush, but also sets the text colour, so it goes first.
    const LRESULT brush =
        DefWindowProcW(m_hWnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(hControl));
    SetTextColor(hDC, LINK_COLOR);
    return brush;
}

RECT CAboutDlg::GetControlRect(int nId) const
{
    RECT rect{};
    GetWindowRect(GetControl(nId).GetHandle(), &rect);
    MapWindowRect(HWND_DESKTOP, m_hWnd, &rect);
    return rect;
}
