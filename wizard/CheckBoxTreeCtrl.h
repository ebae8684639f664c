#pragma once

#include "platform/TreeCtrl.h"

// A tree with check boxes in which the user can check only bold items. It takes over every way in
// which a tree view toggles a box by itself.
class CCheckBoxTreeCtrl final : public CTreeCtrl, private CSubclass
{
public:
    void Attach(const CWnd& window);

private:
    bool WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) noexcept override;

    // Both give true if the tree view is not to see the input.
    bool OnLButtonDown(POINT point) const;
    bool OnKeyDown(WPARAM nKey) const;

    void Toggle(HTREEITEM hItem) const;
};
