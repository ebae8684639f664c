#include "wizard/CheckBoxTreeCtrl.h"

#include <windowsx.h>

void CCheckBoxTreeCtrl::Attach(const CWnd& window)
{
    CTreeCtrl::Attach(window);
    Subclass(m_hWnd);
}

bool CCheckBoxTreeCtrl::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) noexcept
{
    switch (nMessage)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: // the second press of a double click
        return OnLButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_KEYDOWN:
        return OnKeyDown(wParam);
    case WM_CHAR:
        // Not having seen the key go down, the tree view would search for a name with this space, and beep.
        return wParam == L' ' && GetSelectedItem();
    case WM_DESTROY:
        DestroyCheckBoxImages();
        return false;
    default:
        return false;
    }
}

bool CCheckBoxTreeCtrl::OnLButtonDown(POINT point) const
{
    UINT uHitFlags = 0;
    const HTREEITEM hItem = HitTest(point, uHitFlags);
    if (!(uHitFlags & TVHT_ONITEMSTATEICON))
        return false;
    Toggle(hItem);
    return true;
}

bool CCheckBoxTreeCtrl::OnKeyDown(WPARAM nKey) const
{
    const HTREEITEM hItem = nKey == VK_SPACE ? GetSelectedItem() : nullptr;
    if (!hItem)
        return false;
    Toggle(hItem);
    return true;
}

void CCheckBoxTreeCtrl::Toggle(HTREEITEM hItem) const
{
    SetCheck(hItem, IsBold(hItem) && !GetCheck(hItem));
}
