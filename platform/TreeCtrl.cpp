/*
 * Turns calls into tree view messages for the window handle that CWnd holds. Arguments are packed
 * into structures on the stack, which is enough because Send returns only after the control has
 * answered. Navigation goes through GetNextItem and state queries through GetState.
 */
#include "platform/TreeCtrl.h"

void CTreeCtrl::SetImages(const CImageList& images) const
{
    // The tree view does not take ownership of this list, so images must outlive its use there.
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images.get()));
}

void CTreeCtrl::DestroyCheckBoxImages() const
{
    // A null list detaches the state images, and the reply is the handle of the list set before,
    // which goes to the local object.
    const CImageList images(reinterpret_cast<HIMAGELIST>(Send(TVM_SETIMAGELIST, TVSIL_STATE, 0)));
}

HTREEITEM CTreeCtrl::InsertItem(HTREEITEM hParent, std::wstring_view text, int nImage, UINT nState) const
{
    // A view need not end in a null character but pszText must, hence the copy, which has to live
    // until Send returns.
    std::wstring strShown = CutToRow(text);
    TVINSERTSTRUCTW insert{hParent ? hParent : TVI_ROOT, TVI_LAST};
    insert.item = {.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE,
                   .state = nState,
                   .stateMask = nState,
                   .pszText = strShown.data(),
                   .iImage = nImage,
                   .iSelectedImage = nImage};
    return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void CTreeCtrl::DeleteAllItems() const
{
    Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

void CTreeCtrl::Expand(HTREEITEM hItem) const
{
    Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(hItem));
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    return GetNextItem(nullptr, TVGN_ROOT);
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    return GetNextItem(nullptr, TVGN_CARET);
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_CHILD);
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_NEXT);
}

HTREEITEM CTreeCtrl::HitTest(POINT point, UINT& uFlags) const
{
    TVHITTESTINFO hit{point};
    Send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    uFlags = hit.flags;
    return hit.hItem;
}

bool CTreeCtrl::IsBold(HTREEITEM hItem) const
{
    return GetState(hItem, TVIS_BOLD) != 0;
}

bool CTreeCtrl::GetCheck(HTREEITEM hItem) const
{
    return GetState(hItem, TVIS_STATEIMAGEMASK) == CheckBoxState(true);
}

void CTreeCtrl::SetCheck(HTREEITEM hItem, bool bChecked) const
{
    // The mask confines the change to the state image bits, so bold and selected stay as they are.
    const TVITEMW item{TVIF_HANDLE | TVIF_STATE, hItem, CheckBoxState(bChecked), TVIS_STATEIMAGEMASK};
    Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nRelation) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, nRelation, reinterpret_cast<LPARAM>(hItem)));
}

UINT CTreeCtrl::GetState(HTREEITEM hItem, UINT nMask) const
{
    // The reply can carry bits outside nMask, so it is masked again before callers compare it. A
    // null item yields 0.
    return hItem ? static_cast<UINT>(Send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), nMask)) & nMask : 0;
}
