/*
 * Carries window messages from the dialog manager to a C++ object's virtual functions. DialogProc
 * stores the object in the window at WM_INITDIALOG; from then on Dispatch finds it there, and
 * Route picks the function to call. An exception stops at Dispatch and goes to Abort, which for a
 * CDialog keeps it until DoModal can throw it again.
 */
#include "platform/Dialog.h"

#include "platform/Module.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

void CDialogWindow::SetChecked(int nId, bool bChecked) const
{
    CheckDlgButton(m_hWnd, nId, bChecked ? BST_CHECKED : BST_UNCHECKED);
}

void CDialogWindow::FocusControl(int nId) const
{
    // Unlike a bare SetFocus, this also moves the default button's border along with the focus.
    Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetControl(nId).GetHandle()), TRUE);
}

void CDialogWindow::Adopt(HWND hWnd)
{
    m_hWnd = hWnd;
    SetWindowLongPtrW(hWnd, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
}

INT_PTR CDialogWindow::Dispatch(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) noexcept
{
    auto* pWindow = reinterpret_cast<CDialogWindow*>(GetWindowLongPtrW(hWnd, DWLP_USER));
    // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when no object is stored yet.
    if (!pWindow)
        return FALSE;

    try
    {
        const std::optional<LRESULT> result = pWindow->Route(nMessage, wParam, lParam);
        // Most results go into DWLP_MSGRESULT with TRUE returned; a few messages, WM_INITDIALOG
        // among them, need the value returned directly.
        return result ? SetDlgMsgResult(hWnd, nMessage, *result) : FALSE;
    }
    catch (...)
    {
        pWindow->Abort(std::current_exception());
        return FALSE;
    }
}

std::optional<LRESULT> CDialogWindow::Route(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage)
    {
    case WM_INITDIALOG:
        DoDataExchange();
        return OnInitDialog();
    case WM_COMMAND:
        // BN_CLICKED is 0, which is also the high word for a menu choice.
        if (HIWORD(wParam) == BN_CLICKED)
            OnCommand(LOWORD(wParam));
        else
            OnControlEvent(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_NCDESTROY:
        m_hWnd = nullptr;
        return std::nullopt;
    default:
        return OnMessage(nMessage, wParam, lParam);
    }
}

INT_PTR CDialog::DoModal()
{
    const INT_PTR nResult = DialogBoxParamW(GetThisModule(), MAKEINTRESOURCEW(m_nTemplate),
                                            PrepareModalWindow(m_hParent), DialogProc, reinterpret_cast<LPARAM>(this));
    // The exchange empties m_error, so a second DoModal does not throw the old exception.
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
    return nResult;
}

void CDialog::OnCommand(int nId)
{
    if (nId == IDOK)
        OnOK();
    else if (nId == IDCANCEL)
        OnCancel();
}

INT_PTR CDialog::DialogProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_INITDIALOG)
        reinterpret_cast<CDialog*>(lParam)->Adopt(hWnd);
    return Dispatch(hWnd, nMessage, wParam, lParam);
}

void CDialog::Abort(std::exception_ptr error) noexcept
{
    // The first exception is kept, since messages sent while closing may cause others.
    if (!m_error)
        m_error = std::move(error);
    EndDialog(IDABORT);
}

HWND PrepareModalWindow(HWND hParent)
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    return hParent ? hParent : GetActiveWindow();
}
