// The robot's hands and eyes, for use in its script. Input is posted as mouse and keyboard messages, and each call
// returns once it has been handled. Input that a user could not give (to a hidden, disabled or blocked window) throws.
#pragma once

#include "tests/host/robot/Robot.h"

#include <commctrl.h>

#include <vector>

namespace host
{

class CWindowDriver
{
public:
    CWindowDriver(CRobot& robot, HWND hWnd) : m_robot(robot), m_hWnd(hWnd) {}

    HWND Handle() const { return m_hWnd; }
    // Where the kinds of item give a control different ids, the one that is there. Throws when none is.
    CWindowDriver Control(std::initializer_list<int> ids) const;
    CWindowDriver Control(int nId) const { return Control({nId}); }

    bool Exists() const;
    bool IsVisible() const;
    bool IsEnabled() const;
    bool IsChecked() const;
    bool HasFocus() const;
    std::wstring Text() const;
    LRESULT Send(UINT uMessage, WPARAM wParam = 0, LPARAM lParam = 0) const;

    void Click() const; // a button
    void SetChecked(bool bChecked) const;
    void ClickAt(POINT point, bool bDouble = false) const;
    // Goes to the control within this window that has the focus, or else to the window itself.
    void PressKey(UINT uVirtualKey) const;
    void ChooseMenuItem(int nId) const;
    void PressCloseBox() const;

protected:
    struct SInput
    {
        UINT uMessage;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    void Give(const std::vector<SInput>& arrInput) const;

    CRobot& m_robot;
    HWND m_hWnd;
};

class CComboDriver : public CWindowDriver
{
public:
    explicit CComboDriver(const CWindowDriver& window) : CWindowDriver(window) {}

    std::vector<std::wstring> Entries() const;
    void Select(int nIndex) const;
};

struct SListRow
{
    std::wstring strText;
    int nImage;
    bool bChecked;
    bool bSelected;
};

class CListDriver : public CWindowDriver
{
public:
    explicit CListDriver(const CWindowDriver& window) : CWindowDriver(window) {}

    std::vector<SListRow> Rows() const;
    std::vector<std::wstring> Texts() const;
    int ImageCount() const; // of the images that the rows can show
    void ClickRow(int nRow) const;
    void ClickBox(int nRow) const;

private:
    RECT Reveal(int nRow, int nPortion) const;
};

struct STreeNode
{
    std::wstring strPath; // "Store/Folder/Subfolder"
    HTREEITEM hItem;
    int nImage;
    bool bBold;
    bool bChecked;
    bool bExpanded;
    bool bSelected;
};

class CTreeDriver : public CWindowDriver
{
public:
    explicit CTreeDriver(const CWindowDriver& window) : CWindowDriver(window) {}

    // From top to bottom, collapsed ones too.
    std::vector<STreeNode> Nodes() const;
    std::vector<std::wstring> Paths() const;
    std::vector<std::wstring> CheckedPaths() const;
    STreeNode Node(const std::wstring& strPath) const;
    int ImageCount() const; // of the images that the nodes can show

    void ClickLabel(const std::wstring& strPath) const;
    void ClickBox(const std::wstring& strPath, bool bDouble = false) const;
    // Clicks the boxes that are not checked yet, and throws when one does not take its tick.
    void Tick(const std::vector<std::wstring>& arrPaths) const;

private:
    POINT Reveal(HTREEITEM hItem, UINT uPortion) const;
};

} // namespace host
