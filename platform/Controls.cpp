/*
 * Wraps the window messages of a combo box, a progress bar and a list view in typed methods, which
 * pack their arguments into a message and read back any answer. InsertRow and SetRow share
 * SendRow, which prepares the text and image. SetCheck and SetSelected share SetState, which
 * changes just the state bits named by a mask.
 */
#include "platform/Controls.h"

void CComboBox::AddString(const wchar_t* szText) const
{
    Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(szText));
}

std::optional<size_t> CComboBox::GetSelection() const
{
    // CB_GETCURSEL gives -1 when nothing is selected, which must not be cast to a size_t.
    const LRESULT nIndex = Send(CB_GETCURSEL);
    return nIndex < 0 ? std::nullopt : std::optional(static_cast<size_t>(nIndex));
}

void CComboBox::Select(size_t nIndex) const
{
    Send(CB_SETCURSEL, nIndex);
}

void CProgressCtrl::SetRange(int nLow, int nHigh) const
{
    Send(PBM_SETRANGE32, nLow, nHigh);
}

void CProgressCtrl::SetPosition(int nPosition) const
{
    Send(PBM_SETPOS, nPosition);
}

void CListCtrl::SetExtendedStyle(DWORD dwStyle) const
{
    // The zero is the mask, and with no mask the list applies dwStyle to all its extended styles.
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwStyle);
}

void CListCtrl::SetSmallImages(const CImageList& images) const
{
    Send(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images.get()));
}

void CListCtrl::InsertColumn(const wchar_t* szHeading, int nWidth) const
{
    const LVCOLUMNW column{.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT,
                           .fmt = LVCFMT_LEFT,
                           .cx = ScaleToDisplay(nWidth),
                           .pszText = const_cast<wchar_t*>(szHeading)};
    Send(LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
}

int CListCtrl::GetRowCount() const
{
    return static_cast<int>(Send(LVM_GETITEMCOUNT));
}

void CListCtrl::InsertRow(int nRow, std::wstring_view text, std::optional<int> nImage) const
{
    SendRow(LVM_INSERTITEMW, nRow, text, nImage);
}

void CListCtrl::SetRow(int nRow, std::wstring_view text, int nImage) const
{
    SendRow(LVM_SETITEMW, nRow, text, nImage);
}

void CListCtrl::DeleteRow(int nRow) const
{
    Send(LVM_DELETEITEM, nRow);
}

void CListCtrl::DeleteAllRows() const
{
    Send(LVM_DELETEALLITEMS);
}

bool CListCtrl::GetCheck(int nRow) const
{
    // The mask drops the selection and focus bits, which would otherwise upset the comparison.
    return Send(LVM_GETITEMSTATE, nRow, LVIS_STATEIMAGEMASK) == CheckBoxState(true);
}

void CListCtrl::SetCheck(int nRow, bool bChecked) const
{
    SetState(nRow, CheckBoxState(bChecked), LVIS_STATEIMAGEMASK);
}

std::optional<int> CListCtrl::GetSelectedRow() const
{
    if (Send(LVM_GETSELECTEDCOUNT) != 1)
        return std::nullopt;
    // Starting from -1 makes the search include row 0.
    const int nRow = ListView_GetNextItem(m_hWnd, -1, LVNI_SELECTED);
    return nRow < 0 ? std::nullopt : std::optional(nRow);
}

void CListCtrl::SetSelected(int nRow, bool bSelected) const
{
    constexpr UINT BOTH = LVIS_SELECTED | LVIS_FOCUSED;
    // BOTH is the mask in either case, so clearing sends state 0 and leaves the check box bits
    // alone.
    SetState(nRow, bSelected ? BOTH : 0, BOTH);
}

void CListCtrl::EnsureVisible(int nRow) const
{
    Send(LVM_ENSUREVISIBLE, nRow, FALSE);
}

void CListCtrl::SendRow(UINT nMessage, int nRow, std::wstring_view text, std::optional<int> nImage) const
{
    // The view need not end in a zero but pszText must, so the cut text is kept in a string that
    // lives until Send returns.
    std::wstring strShown = CutToRow(text);
    // Without LVIF_IMAGE the list ignores iImage, so the 0 put there is not taken for the first
    // image.
    const LVITEMW item{.mask = nImage ? UINT{LVIF_TEXT | LVIF_IMAGE} : UINT{LVIF_TEXT},
                       .iItem = nRow,
                       .pszText = strShown.data(),
                       .iImage = nImage.value_or(0)};
    Send(nMessage, 0, reinterpret_cast<LPARAM>(&item));
}

void CListCtrl::SetState(int nRow, UINT nState, UINT nMask) const
{
    const LVITEMW item{.state = nState, .stateMask = nMask};
    Send(LVM_SETITEMSTATE, nRow, reinterpret_cast<LPARAM>(&item));
}
