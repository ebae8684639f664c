/*
 * Implements the basic window operations on a borrowed handle, and the hook that lets an object
 * see another window's messages first. CWnd methods act on m_hWnd directly or through Send, which
 * waits for the reply. CSubclass hands Windows a pointer to itself, which SubclassProc turns back
 * into a virtual call.
 */
#include "platform/Window.h"

#include <commctrl.h>

LRESULT CWnd::Send(UINT nMessage, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(m_hWnd, nMessage, wParam, lParam);
}

std::wstring CWnd::GetText() const
{
    const int nLongest = GetWindowTextLengthW(m_hWnd);
    std::wstring strText(static_cast<size_t>(nLongest), L'\0');
    // The reported length may exceed the real one, so the string shrinks to what was copied: 10
    // reported and 8 copied leaves 8. The extra 1 is for the terminator.
    strText.resize(static_cast<size_t>(GetWindowTextW(m_hWnd, strText.data(), nLongest + 1)));
    return strText;
}

void CWnd::SetText(const std::wstring& strText) const
{
    SetWindowTextW(m_hWnd, strText.c_str());
}

void CWnd::SetFont(HFONT hFont) const
{
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), TRUE);
}

void CWnd::Enable(bool bEnable) const
{
    EnableWindow(m_hWnd, bEnable);
}

void CWnd::SetAvailable(bool bAvailable) const
{
    Enable(bAvailable);
    ShowWindow(m_hWnd, bAvailable ? SW_SHOW : SW_HIDE);
}

void CWnd::SetRedraw(bool bRedraw) const
{
    Send(WM_SETREDRAW, bRedraw);
    // Switching drawing back on does not repaint what changed meanwhile, so the whole window is
    // invalidated.
    if (bRedraw)
        RedrawWindow(m_hWnd, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

void CWnd::CenterOnMonitor() const
{
    const HWND hOwner = GetWindow(m_hWnd, GW_OWNER);
    MONITORINFO monitor{sizeof monitor};
    RECT rcWindow{};
    if (!GetMonitorInfoW(MonitorFromWindow(hOwner ? hOwner : m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor) ||
        !GetWindowRect(m_hWnd, &rcWindow))
        return;

    const RECT& rcWork = monitor.rcWork;
    // The work area leaves out the taskbar. From 0 to 1920, a window 600 wide gets x = (1920 -
    // 600) / 2 = 660.
    const int x = (rcWork.left + rcWork.right - (rcWindow.right - rcWindow.left)) / 2;
    const int y = (rcWork.top + rcWork.bottom - (rcWindow.bottom - rcWindow.top)) / 2;
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring CWnd::CutToRow(std::wstring_view text)
{
    constexpr size_t LONGEST_ROW = 1023;
    return std::wstring(text.substr(0, LONGEST_ROW));
}

void CSubclass::Subclass(HWND hWnd)
{
    // Windows keeps the bare pointer, so this object must live until the window is destroyed. The
    // call must come from the window's own thread.
    SetWindowSubclass(hWnd, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CSubclass::SubclassProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, UINT_PTR nId, DWORD_PTR self)
{
    if (reinterpret_cast<CSubclass*>(self)->WindowProc(nMessage, wParam, lParam))
        return 0;
    // Last message a window gets, so the hook is removed here. WindowProc must return false for it
    // to reach this point.
    if (nMessage == WM_NCDESTROY)
        RemoveWindowSubclass(hWnd, SubclassProc, nId);
    return DefSubclassProc(hWnd, nMessage, wParam, lParam);
}
