#pragma once

#include "platform/Graphics.h"
#include "platform/Window.h"

// A tree view. Where there is no such item, a handle is null.
class CTreeCtrl : public CWnd
{
public:
    void SetImages(const CImageList& images) const;
    // A tree view makes the images of its check boxes itself, but leaves it to us to destroy them.
    void DestroyCheckBoxImages() const;

    // Adds the last child of hParent, or the last root item if that is null.
    HTREEITEM InsertItem(HTREEITEM hParent, std::wstring_view text, int nImage, UINT nState) const;
    void DeleteAllItems() const;
    void Expand(HTREEITEM hItem) const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM HitTest(POINT point, UINT& uFlags) const;

    bool IsBold(HTREEITEM hItem) const;
    bool GetCheck(HTREEITEM hItem) const;
    void SetCheck(HTREEITEM hItem, bool bChecked) const;

private:
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nRelation) const;
    UINT GetState(HTREEITEM hItem, UINT nMask) const;
};
