/*
 * Declares a dialog that keeps the client rectangles of a web link and a mail link, with handlers
 * for mouse moves, button releases and control colours.
 */
#pragma once

#include "platform/Dialog.h"

class CAboutDlg final : public CDialog
{
public:
    explicit CAboutDlg(HWND hParent = nullptr);

private:
    BOOL OnInitDialog() override;
    // An empty optional can be told apart from a result of 0.
    std::optional<LRESULT> OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

    void OnMouseMove(POINT point) const;
    void OnLButtonUp(POINT point) const;
    std::optional<LRESULT> OnCtlColor(HDC hDC, HWND hControl) const;
    RECT GetControlRect(int nId) const;

    // In the dialog's client coordinates.
    RECT m_rcWebLink{};
    RECT m_rcMailLink{};
};
