// The drop-down list, the progress bar and the list view.
#pragma once

#include "platform/Graphics.h"
#include "platform/Window.h"

#include <optional>

class CComboBox : public CWnd
{
public:
    void AddString(const wchar_t* szText) const;
    std::optional<size_t> GetSelection() const;
    void Select(size_t nIndex) const;
};

class CProgressCtrl : public CWnd
{
public:
    void SetRange(int nLow, int nHigh) const;
    void SetPosition(int nPosition) const;
};

// A list view with one column.
class CListCtrl : public CWnd
{
public:
    // Replaces all extended styles.
    void SetExtendedStyle(DWORD dwStyle) const;
    // The list needs LVS_SHAREIMAGELISTS, or it would destroy the images a second time.
    void SetSmallImages(const CImageList& images) const;
    // The width is in pixels at 96 DPI.
    void InsertColumn(const wchar_t* szHeading, int nWidth) const;

    int GetRowCount() const;
    void InsertRow(int nRow, std::wstring_view text, std::optional<int> nImage = std::nullopt) const;
    void SetRow(int nRow, std::wstring_view text, int nImage) const;
    void DeleteRow(int nRow) const;
    void DeleteAllRows() const;

    bool GetCheck(int nRow) const;
    void SetCheck(int nRow, bool bChecked) const;

    // Nothing unless exactly one row is selected.
    std::optional<int> GetSelectedRow() const;
    // Sets or clears both the selection and the focus.
    void SetSelected(int nRow, bool bSelected) const;
    void EnsureVisible(int nRow) const;

private:
    void SendRow(UINT nMessage, int nRow, std::wstring_view text, std::optional<int> nImage) const;
    void SetState(int nRow, UINT nState, UINT nMask) const;
};
