#pragma once

#include "platform/Window.h"

#include <exception>
#include <optional>

// What a dialog and a page of a property sheet share: a window made from a template, whose messages
// arrive at virtual functions. An exception from one of those goes to Abort, never into Windows.
class CDialogWindow : public CWnd
{
public:
    CDialogWindow(const CDialogWindow&) = delete;
    CDialogWindow& operator=(const CDialogWindow&) = delete;
    virtual ~CDialogWindow() = default;

protected:
    CDialogWindow() = default;

    // Binds the control members to their controls; runs just before OnInitDialog.
    virtual void DoDataExchange() {}
    // TRUE lets the dialog manager set the focus.
    virtual BOOL OnInitDialog() { return TRUE; }
    // A button was pressed or a menu item chosen.
    virtual void OnCommand(int /*nId*/) {}
    // Any other notification that a control sends as WM_COMMAND.
    virtual void OnControlEvent(int /*nId*/, int /*nCode*/) {}
    // The remaining two give the message's result, or nothing for the default handling.
    virtual std::optional<LRESULT> OnNotify(const NMHDR&) { return std::nullopt; }
    virtual std::optional<LRESULT> OnMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

    virtual void Abort(std::exception_ptr error) noexcept = 0;

    CWnd GetControl(int nId) const { return CWnd(GetDlgItem(m_hWnd, nId)); }
    bool IsChecked(int nId) const { return IsDlgButtonChecked(m_hWnd, nId) == BST_CHECKED; }
    void SetChecked(int nId, bool bChecked) const;
    void FocusControl(int nId) const;

    // Makes this object the receiver of the window's messages, from WM_INITDIALOG on.
    void Adopt(HWND hWnd);
    static INT_PTR Dispatch(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) noexcept;

private:
    std::optional<LRESULT> Route(UINT nMessage, WPARAM wParam, LPARAM lParam);
};

// A modal dialog. Its owner is the given parent, or else the window that is active when it opens.
class CDialog : public CDialogWindow
{
public:
    // The dialog's result. Throws the exception that ended the dialog, if one did.
    INT_PTR DoModal();

protected:
    CDialog(int nTemplate, HWND hParent) : m_nTemplate(nTemplate), m_hParent(hParent) {}

    // Calls OnOK for IDOK and OnCancel for IDCANCEL.
    void OnCommand(int nId) override;
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    void EndDialog(INT_PTR nResult) const { ::EndDialog(m_hWnd, nResult); }

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    void Abort(std::exception_ptr error) noexcept override;

    int m_nTemplate;
    HWND m_hParent;
    std::exception_ptr m_error;
};

// Registers the common controls and gives the owner for a modal window with this parent.
HWND PrepareModalWindow(HWND hParent);
