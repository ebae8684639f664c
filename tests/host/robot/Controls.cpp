/*
 * Turns the script's requests into posted input and reads back what the controls show. Clicks,
 * keys and menu choices end up in Give, which checks on the windows' thread that the window can
 * take input, posts the whole sequence and then settles. Reading goes through OnWindowThread, and
 * a list or a tree is copied in one visit so that its rows or nodes belong to one moment. The
 * drivers keep nothing but the robot and a window handle, so each call asks the control anew. The
 * list and tree drivers first scroll an item into view, then work out a point on it for ClickAt.
 */
#include "tests/host/robot/Controls.h"

#include "tests/host/Error.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace host
{
namespace
{

// Size of the text buffer in characters, terminator included; longer item text is cut.
constexpr int TEXT_LIMIT = 4096;
// With the standard check boxes of lists and trees, state image 1 is the empty box and 2 the
// ticked one. The macro shifts the index into the state bits, which gives 0x2000.
constexpr UINT CHECKED_IMAGE = INDEXTOSTATEIMAGEMASK(2);

// Walks the siblings and descends into each before going on, so a parent stands before its
// children, as on the screen. The prefix grows with the depth: under "Store/", an item "Inbox" is
// stored as "Store/Inbox", and its children get the prefix "Store/Inbox/".
void CollectNodes(HWND hTree, HTREEITEM hFirst, const std::wstring& strPrefix, std::vector<STreeNode>& arrNodes)
{
    std::wstring strBuffer(TEXT_LIMIT, L'\0');
    for (HTREEITEM hItem = hFirst; hItem; hItem = TreeView_GetNextSibling(hTree, hItem))
    {
        TVITEMW item{TVIF_TEXT | TVIF_STATE | TVIF_IMAGE, hItem, 0, ~0U, strBuffer.data(), TEXT_LIMIT};
        TreeView_GetItem(hTree, &item);
        const std::wstring strPath = strPrefix + item.pszText;
        arrNodes.push_back({strPath, hItem, item.iImage, (item.state & TVIS_BOLD) != 0,
                            (item.state & TVIS_STATEIMAGEMASK) == CHECKED_IMAGE, (item.state & TVIS_EXPANDED) != 0,
                            (item.state & TVIS_SELECTED) != 0});
        CollectNodes(hTree, TreeView_GetChild(hTree, hItem), strPath + L'/', arrNodes);
    }
}

} // namespace

CWindowDriver CWindowDriver::Control(std::initializer_list<int> ids) const
{
    return m_robot.OnWindowThread([&] {
        // The ids are tried in the order given and the first that exists wins.
        for (const int nId : ids)
            if (const HWND hControl = GetDlgItem(m_hWnd, nId))
                return CWindowDriver(m_robot, hControl);
        // A message box that is open is reported first, since it explains more than a missing
        // control does.
        CRobot::RequireNoMessageBox();
        throw CError(Quoted(WindowText(GetAncestor(m_hWnd, GA_ROOT))) + L" has no control " +
                     std::to_wstring(*ids.begin()));
    });
}

bool CWindowDriver::Exists() const
{
    return m_robot.OnWindowThread([&] { return IsWindow(m_hWnd); });
}

bool CWindowDriver::IsVisible() const
{
    return m_robot.OnWindowThread([&] { return IsWindowVisible(m_hWnd); });
}

bool CWindowDriver::IsEnabled() const
{
    return m_robot.OnWindowThread([&] { return IsWindowEnabled(m_hWnd); });
}

bool CWindowDriver::IsChecked() const
{
    return Send(BM_GETCHECK) == BST_CHECKED;
}

bool CWindowDriver::HasFocus() const
{
    // GetFocus answers for the calling thread only, so it has to be asked on the windows' thread.
    return m_robot.OnWindowThread(GetFocus) == m_hWnd;
}

std::wstring CWindowDriver::Text() const
{
    return m_robot.OnWindowThread([&] { return WindowText(m_hWnd); });
}

LRESULT CWindowDriver::Send(UINT uMessage, WPARAM wParam, LPARAM lParam) const
{
    return m_robot.OnWindowThread([&] { return SendMessageW(m_hWnd, uMessage, wParam, lParam); });
}

void CWindowDriver::Click() const
{
    Give({{BM_CLICK}});
}

void CWindowDriver::SetChecked(bool bChecked) const
{
    // A click toggles the box, so it is given only when the state differs.
    if (IsChecked() != bChecked)
        Click();
}

// The point is in client coordinates of this window.
void CWindowDriver::ClickAt(POINT point, bool bDouble) const
{
    const LPARAM lPoint = MAKELPARAM(point.x, point.y);
    // A double click is four messages: down, up, double-click in place of the second down, and up.
    std::vector<SInput> arrInput = {{WM_LBUTTONDOWN, MK_LBUTTON, lPoint}, {WM_LBUTTONUP, 0, lPoint}};
    if (bDouble)
        arrInput.insert(arrInput.end(), {{WM_LBUTTONDBLCLK, MK_LBUTTON, lPoint}, {WM_LBUTTONUP, 0, lPoint}});
    Give(arrInput);
}

void CWindowDriver::PressKey(UINT uVirtualKey) const
{
    const HWND hFocus = m_robot.OnWindowThread(GetFocus);
    // The low word is the repeat count 1 and the high word starts with the scan code. For Enter,
    // scan code 0x1C, this gives 0x001C0001; the release adds the two top bits, which makes
    // 0xC01C0001.
    const LPARAM lDown = MAKELPARAM(1, MapVirtualKeyW(uVirtualKey, MAPVK_VK_TO_VSC));
    const LPARAM lUp = lDown | MAKELPARAM(0, KF_UP | KF_REPEAT);
    // IsChild is false for the window itself and for a focus elsewhere; both cases, and a disabled
    // control, fall back to this window.
    const CWindowDriver target(m_robot, IsChild(m_hWnd, hFocus) && IsWindowEnabled(hFocus) ? hFocus : m_hWnd);
    target.Give({{WM_KEYDOWN, uVirtualKey, lDown}, {WM_KEYUP, uVirtualKey, lUp}});
}

void CWindowDriver::ChooseMenuItem(int nId) const
{
    // For an item that does not exist GetMenuState returns -1, which has all bits set, so this one
    // test catches missing items too.
    if (GetMenuState(GetMenu(m_hWnd), nId, MF_BYCOMMAND) & (MF_DISABLED | MF_GRAYED))
        throw CError(L"the menu item " + std::to_wstring(nId) + L" is missing or disabled");
    Give({{WM_COMMAND, static_cast<WPARAM>(nId)}});
}

void CWindowDriver::PressCloseBox() const
{
    Give({{WM_SYSCOMMAND, SC_CLOSE}});
}

void CWindowDriver::Give(const std::vector<SInput>& arrInput) const
{
    // Posted in one go: a control that is pressed waits for the release in a loop of its own.
    m_robot.OnWindowThread([&] {
        CRobot::RequireNoMessageBox();
        // The root is tested as well, because a modal dialog disables its owner window and not the
        // controls inside it.
        if (!IsWindowVisible(m_hWnd) || !IsWindowEnabled(m_hWnd) || !IsWindowEnabled(GetAncestor(m_hWnd, GA_ROOT)))
            throw CError(Quoted(WindowText(m_hWnd)) + L" (id " + std::to_wstring(GetDlgCtrlID(m_hWnd)) +
                         L") is hidden or disabled");
        for (const SInput& input : arrInput)
            PostMessageW(m_hWnd, input.uMessage, input.wParam, input.lParam);
    });
    // Has to stay outside the function above: Settle waits for the windows' thread and would block
    // if it were called on it.
    m_robot.Settle();
}

std::vector<std::wstring> CComboDriver::Entries() const
{
    std::vector<std::wstring> arrEntries(Send(CB_GETCOUNT));
    for (size_t i = 0; i < arrEntries.size(); ++i)
    {
        // The length excludes the terminator, which CB_GETLBTEXT writes onto the string's own
        // closing null.
        arrEntries[i].resize(Send(CB_GETLBTEXTLEN, i));
        Send(CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(arrEntries[i].data()));
    }
    return arrEntries;
}

void CComboDriver::Select(int nIndex) const
{
    // The index counts from 0, the message from 1: with three entries, index 3 is reported as
    // number 4.
    if (nIndex < 0 || nIndex >= Send(CB_GETCOUNT))
        throw CError(L"the list has no entry number " + std::to_wstring(nIndex + 1));
    Give({{CB_SETCURSEL, static_cast<WPARAM>(nIndex)}});
    // CB_SETCURSEL does not notify the parent as a user's choice would, so the notification is
    // posted separately, after the selection has been handled.
    PostMessageW(GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_hWnd), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(m_hWnd));
    m_robot.Settle();
}

std::vector<SListRow> CListDriver::Rows() const
{
    return m_robot.OnWindowThread([&] {
        std::vector<SListRow> arrRows;
        std::wstring strBuffer(TEXT_LIMIT, L'\0');
        for (int i = 0; i < ListView_GetItemCount(m_hWnd); ++i)
        {
            LVITEMW item{LVIF_TEXT | LVIF_STATE | LVIF_IMAGE, i, 0, 0, ~0U, strBuffer.data(), TEXT_LIMIT};
            ListView_GetItem(m_hWnd, &item);
            arrRows.push_back({item.pszText, item.iImage, (item.state & LVIS_STATEIMAGEMASK) == CHECKED_IMAGE,
                               (item.state & LVIS_SELECTED) != 0});
        }
        return arrRows;
    });
}

std::vector<std::wstring> CListDriver::Texts() const
{
    std::vector<std::wstring> arrTexts;
    for (const SListRow& row : Rows())
        arrTexts.push_back(row.strText);
    return arrTexts;
}

int CListDriver::ImageCount() const
{
    return m_robot.OnWindowThread([&] { return ImageList_GetImageCount(ListView_GetImageList(m_hWnd, LVSIL_SMALL)); });
}

void CListDriver::ClickRow(int nRow) const
{
    const RECT rcLabel = Reveal(nRow, LVIR_LABEL);
    ClickAt({rcLabel.left + 4, (rcLabel.top + rcLabel.bottom) / 2});
}

void CListDriver::ClickBox(int nRow) const
{
    // The box is taken to be as wide as a small icon: at 16 pixels, the click lands 8 pixels from
    // the row's left edge.
    const RECT rcRow = Reveal(nRow, LVIR_BOUNDS);
    ClickAt({rcRow.left + GetSystemMetrics(SM_CXSMICON) / 2, (rcRow.top + rcRow.bottom) / 2});
}

// Scrolls the row into view and gives the client rectangle of the portion, an LVIR_ code. Throws
// when there is no such row.
RECT CListDriver::Reveal(int nRow, int nPortion) const
{
    Send(LVM_ENSUREVISIBLE, nRow);
    // LVM_GETITEMRECT reads the portion from left and then overwrites the whole rectangle.
    RECT rc{.left = nPortion};
    if (!Send(LVM_GETITEMRECT, nRow, reinterpret_cast<LPARAM>(&rc)))
        throw CError(L"the list has no row number " + std::to_wstring(nRow + 1));
    return rc;
}

std::vector<STreeNode> CTreeDriver::Nodes() const
{
    std::vector<STreeNode> arrNodes;
    m_robot.OnWindowThread([&] { CollectNodes(m_hWnd, TreeView_GetRoot(m_hWnd), L"", arrNodes); });
    return arrNodes;
}

std::vector<std::wstring> CTreeDriver::Paths() const
{
    std::vector<std::wstring> arrPaths;
    std::ranges::transform(Nodes(), std::back_inserter(arrPaths), &STreeNode::strPath);
    return arrPaths;
}

std::vector<std::wstring> CTreeDriver::CheckedPaths() const
{
    std::vector<std::wstring> arrPaths;
    for (const STreeNode& node : Nodes())
        if (node.bChecked)
            arrPaths.push_back(node.strPath);
    return arrPaths;
}

STreeNode CTreeDriver::Node(const std::wstring& strPath) const
{
    const std::vector<STreeNode> arrNodes = Nodes();
    // Where siblings share a name their paths are equal, and the uppermost is found.
    const auto it = std::ranges::find(arrNodes, strPath, &STreeNode::strPath);
    if (it == arrNodes.end())
        throw CError(L"the tree does not show " + Quoted(strPath));
    return *it;
}

int CTreeDriver::ImageCount() const
{
    return m_robot.OnWindowThread([&] { return ImageList_GetImageCount(TreeView_GetImageList(m_hWnd, TVSIL_NORMAL)); });
}

void CTreeDriver::ClickLabel(const std::wstring& strPath) const
{
    ClickAt(Reveal(Node(strPath).hItem, TVHT_ONITEMLABEL));
}

void CTreeDriver::ClickBox(const std::wstring& strPath, bool bDouble) const
{
    ClickAt(Reveal(Node(strPath).hItem, TVHT_ONITEMSTATEICON), bDouble);
}

void CTreeDriver::Tick(const std::vector<std::wstring>& arrPaths) const
{
    // Starts with all the wanted paths. Boxes that are already ticked are not clicked, since a
    // click would clear them. The tree is then read again, and what is still in the set was either
    // not found or did not take its tick.
    std::set<std::wstring> missing(arrPaths.begin(), arrPaths.end());
    for (const STreeNode& node : Nodes())
        if (missing.contains(node.strPath) && !node.bChecked)
            ClickAt(Reveal(node.hItem, TVHT_ONITEMSTATEICON));

    for (const std::wstring& strPath : CheckedPaths())
        missing.erase(strPath);
    if (!missing.empty())
        throw CError(Quoted(*missing.begin()) + L" cannot be ticked: it is greyed, or not in the tree");
}

// Scrolls the item into view and gives a point on that portion of it.
POINT CTreeDriver::Reveal(HTREEITEM hItem, UINT uPortion) const
{
    return m_robot.OnWindowThread([&] {
        TreeView_EnsureVisible(m_hWnd, hItem);
        RECT rcLabel;
        std::memcpy(&rcLabel, &hItem, sizeof hItem); // how TVM_GETITEMRECT is told the item
        // TRUE asks for the rectangle of the text alone, so that its left edge is where the search
        // below starts.
        SendMessageW(m_hWnd, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rcLabel));

        // The box lies to the left of the label and the picture.
        for (LONG x = rcLabel.left + 2; x > rcLabel.left - 64; x -= 4)
        {
            // The points go left in steps of 4 at mid-height. For a label that starts at 100 they
            // are 102, 98 and so on down to 38; the first one that hits this item on the wanted
            // portion is used.
            TVHITTESTINFO hit{{x, (rcLabel.top + rcLabel.bottom) / 2}};
            if (TreeView_HitTest(m_hWnd, &hit) == hItem && (hit.flags & uPortion))
                return hit.pt;
        }
        throw CError(L"a tree item is out of the mouse's reach");
    });
}

} // namespace host
