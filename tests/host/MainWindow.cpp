/*
 * Shows a mailbox in a window with a folder tree, an item list and a status bar, and runs an
 * add-in against it. Window messages arrive in WindowProc, which finds the object through the
 * window's user data and passes them to OnMessage. Selecting a folder sets m_pSelected, and the
 * list then asks for each cell's text as it draws, which COLUMNS supplies. The window must exist
 * before the add-in connects, while its button can be shown only afterwards, so the button is made
 * in Run and not in the constructor.
 */
#include "tests/host/MainWindow.h"

#include "tests/host/AddinLoader.h"

namespace host
{
namespace
{

constexpr wchar_t WINDOW_CLASS[] = L"QuorlixStandInHost";
constexpr int MARGIN = 6;
constexpr int BUTTON_HEIGHT = 26;
constexpr int FOLDERS_WIDTH = 210;

// Text is returned as it is and a double is read as an OLE date, so 1.5 gives "1899-12-31 12:00".
// Other kinds of value, and a double outside the range of dates, give an empty string, which
// FirstOf takes as a missing property.
std::wstring Display(const Value& value)
{
    if (const auto* pstr = std::get_if<std::wstring>(&value))
        return *pstr;

    SYSTEMTIME time;
    wchar_t szTime[32] = L"";
    if (const auto* pdt = std::get_if<double>(&value); pdt && VariantTimeToSystemTime(*pdt, &time))
        std::swprintf(szTime, std::size(szTime), L"%d-%02d-%02d %02d:%02d", time.wYear, time.wMonth, time.wDay,
                      time.wHour, time.wMinute);
    return szTime;
}

// The first of the properties that the item has.
std::wstring FirstOf(const SItem& item, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* szName : names)
        if (std::wstring str = Display(ValueOf(item.props, szName)); !str.empty())
            return str;
    return {};
}

// An item can carry both marks, which gives "Flagged Expired". An expiry equal to the current time
// already counts as expired, and an item without an expiry date never does.
std::wstring Marks(const SItem& item)
{
    const bool bFlagged = ValueOf(item.props, L"FlagStatus") == Value(2);
    const double* pdtExpiry = std::get_if<double>(&ValueOf(item.props, L"ExpiryTime"));
    return std::wstring(bFlagged ? L"Flagged " : L"") + (pdtExpiry && *pdtExpiry <= Now() ? L"Expired" : L"");
}

std::wstring AttachmentNames(const SItem& item)
{
    std::wstring strNames;
    if (const Parts* pParts = std::get_if<Parts>(&ValueOf(item.props, L"Attachments")))
        for (const SPart& part : *pParts)
            strNames += (strNames.empty() ? L"" : L", ") + Display(ValueOf(part.props, L"FileName"));
    return strNames;
}

struct SColumn
{
    const wchar_t* szTitle;
    int nWidth;
    // A plain function pointer, so the table can be constexpr; lambdas without captures convert to
    // it.
    std::wstring (*pfnText)(const SItem&);
};

// The position in this table is the list's column index, which FillCell receives back as iSubItem.
// Reordering the entries therefore reorders the columns without any other change.
constexpr SColumn COLUMNS[] = {
    {L"Subject or name", 190,
     [](const SItem& item) {
         return FirstOf(item, {L"FullName", L"Subject"});
     }},
    {L"Who or where", 160,
     [](const SItem& item) {
         return FirstOf(
             item, {L"SenderName", L"SenderEmailAddress", L"Email1Address", L"Owner", L"ContactNames", L"Location"});
     }},
    {L"Received or created", 140,
     [](const SItem& item) {
         return FirstOf(item, {L"ReceivedTime", L"CreationTime"});
     }},
    {L"Text", 220, [](const SItem& item) { return FirstOf(item, {L"Body"}); }},
    {L"Attachments", 110, AttachmentNames},
    {L"Marks", 60, Marks},
};

} // namespace

CMainWindow::CMainWindow(COutlook& outlook) : m_outlook(outlook)
{
    InitCommonControls();
    const WNDCLASSW windowClass{.lpfnWndProc = WindowProc,
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = WINDOW_CLASS};
    // The result is not looked at, because a second window in the same process finds the class
    // already registered. If the class is really missing, CreateWindowW returns null and the check
    // below throws.
    RegisterClassW(&windowClass);
    m_hWnd = CreateWindowW(WINDOW_CLASS, L"Stand-in for Outlook", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 40, 1130,
                           640, nullptr, nullptr, nullptr, nullptr);
    if (!m_hWnd)
        throw CError(L"cannot open a window; is there a display?");

    m_hFolders =
        AddControl(WC_TREEVIEWW, WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                   WS_EX_CLIENTEDGE, 0);
    // With LVS_OWNERDATA the list stores a row count but no text, and requests what it draws
    // through LVN_GETDISPINFOW.
    m_hItems =
        AddControl(WC_LISTVIEWW, WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_NOSORTHEADER, WS_EX_CLIENTEDGE, 0);
    m_hStatus = AddControl(STATUSCLASSNAMEW, 0, 0, 0);
    ListView_SetExtendedListViewStyle(m_hItems, LVS_EX_FULLROWSELECT);
    for (const SColumn& column : COLUMNS)
    {
        const LVCOLUMNW header{
            .mask = LVCF_TEXT | LVCF_WIDTH, .cx = column.nWidth, .pszText = const_cast<wchar_t*>(column.szTitle)};
        // The distance from the start of the table is the column's index.
        ListView_InsertColumn(m_hItems, &column - COLUMNS, &header);
    }

    // Until this line WindowProc finds no object and leaves messages to DefWindowProcW, so none
    // reaches the window while its controls are still null. It has to come before InsertFolders,
    // whose selection of the inbox is reported by a message that OnMessage must receive.
    SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    InsertFolders(m_outlook.Mailbox().Stores(), TVI_ROOT);
    LayOut();
    ShowWindow(m_hWnd, SW_SHOWNORMAL);
}

CMainWindow::~CMainWindow()
{
    // The handle is already null when the user has closed the window. It is still set when an
    // error ended Run.
    if (m_hWnd)
        DestroyWindow(m_hWnd);
}

void CMainWindow::Run()
{
    ShowButton();
    // Handling WM_DESTROY clears m_hWnd, which ends the loop without a quit message.
    // IsDialogMessageW comes first so that Tab moves between the controls.
    for (MSG message; m_hWnd && !m_error && GetMessageW(&message, nullptr, 0, 0) > 0;)
        if (!IsDialogMessageW(m_hWnd, &message))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    if (m_error)
        std::rethrow_exception(m_error);
}

LRESULT CALLBACK CMainWindow::WindowProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    if (auto* pThis = reinterpret_cast<CMainWindow*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA)))
    {
        // A C++ exception must not travel through the system code that called this procedure. It
        // is stored instead, which stops the loop in Run, and Run throws it again.
        try
        {
            pThis->OnMessage(uMessage, wParam, lParam);
        }
        catch (...)
        {
            pThis->m_error = std::current_exception();
        }
    }
    return DefWindowProcW(hWnd, uMessage, wParam, lParam);
}

void CMainWindow::OnMessage(UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    switch (uMessage)
    {
    case WM_SIZE:
        LayOut();
        break;
    case WM_COMMAND:
        if (wParam == MAKEWPARAM(ID_ADDIN_BUTTON, BN_CLICKED))
        {
            Check(m_outlook.Click(), L"The click on the add-in's button");
            // The click may have changed the selected folder, so the row count and the cells are
            // refreshed.
            ShowItems();
        }
        break;
    case WM_NOTIFY:
        if (const UINT uCode = reinterpret_cast<NMHDR*>(lParam)->code; uCode == TVN_SELCHANGEDW)
        {
            // The parameter is the folder pointer that InsertFolders stored with the tree item.
            m_pSelected = reinterpret_cast<const SFolder*>(reinterpret_cast<NMTREEVIEWW*>(lParam)->itemNew.lParam);
            ShowItems();
        }
        else if (uCode == LVN_GETDISPINFOW)
            FillCell(reinterpret_cast<NMLVDISPINFOW*>(lParam)->item);
        break;
    case WM_DESTROY:
        // Clearing the user data keeps later messages, such as WM_NCDESTROY, away from this
        // object. Clearing m_hWnd ends the loop in Run and keeps the destructor from destroying
        // the window twice.
        SetWindowLongPtrW(std::exchange(m_hWnd, nullptr), GWLP_USERDATA, 0);
        break;
    }
}

HWND CMainWindow::AddControl(const wchar_t* szClass, DWORD dwStyle, DWORD dwExStyle, int nId)
{
    const HWND hControl = CreateWindowExW(dwExStyle, szClass, L"", WS_CHILD | WS_VISIBLE | dwStyle, 0, 0, 0, 0, m_hWnd,
                                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(nId)), nullptr, nullptr);
    SendMessageW(hControl, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return hControl;
}

// Adds the folders below hParent, and their subfolders by recursion. The tree keeps raw pointers
// to them, so the folders must stay at their addresses as long as the window can report a
// selection.
void CMainWindow::InsertFolders(const std::vector<SFolder*>& arrFolders, HTREEITEM hParent)
{
    for (SFolder* pFolder : arrFolders)
    {
        TVINSERTSTRUCTW insert{hParent, TVI_LAST};
        insert.item = {.mask = TVIF_TEXT | TVIF_PARAM,
                       .pszText = pFolder->strName.data(),
                       .lParam = reinterpret_cast<LPARAM>(pFolder)};
        const HTREEITEM hItem = TreeView_InsertItem(m_hFolders, &insert);
        InsertFolders(pFolder->arrFolders, hItem);
        // Expanding comes after the recursion, because a tree item without children cannot be
        // expanded.
        if (hParent == TVI_ROOT || pFolder->nDefault == DEFAULT_INBOX)
            TreeView_Expand(m_hFolders, hItem, TVE_EXPAND);
        // Several stores may have an inbox. Selecting the first one sets m_pSelected through the
        // notification before the call returns, so the later ones are left alone.
        if (pFolder->nDefault == DEFAULT_INBOX && !m_pSelected)
            TreeView_SelectItem(m_hFolders, hItem);
    }
}

void CMainWindow::ShowButton()
{
    // Button throws when there is no toolbar, so it has to be called before back is used on the
    // toolbars below.
    const Properties& button = m_outlook.Button().props;
    for (const Value& state : {ValueOf(m_outlook.Toolbars().back().props, L"Visible"), ValueOf(button, L"Visible"),
                               ValueOf(button, L"Enabled")})
        if (state != Value(true))
            throw CError(L"the add-in has left its button hidden or disabled");

    const HWND hButton = AddControl(WC_BUTTONW, WS_TABSTOP, 0, ID_ADDIN_BUTTON);
    SetWindowTextW(hButton, Display(ValueOf(button, L"Caption")).c_str());
    MoveWindow(hButton, MARGIN, MARGIN, 100, BUTTON_HEIGHT, TRUE);
}

void CMainWindow::ShowItems()
{
    if (!m_pSelected)
        return;
    const size_t nItems = m_pSelected->arrItems.size();
    ListView_SetItemCount(m_hItems, nItems);
    // Another folder with the same number of items still has other texts, so the rows are drawn
    // again.
    InvalidateRect(m_hItems, nullptr, TRUE);
    SetWindowTextW(m_hStatus, (FolderPath(m_pSelected->strPath) + L"    Items: " + std::to_wstring(nItems)).c_str());
}

void CMainWindow::FillCell(LVITEMW& cell) const
{
    // While a task runs, the folder may hold fewer items than the list has rows.
    if ((cell.mask & LVIF_TEXT) && cell.iItem < std::ssize(m_pSelected->arrItems))
        lstrcpynW(cell.pszText, COLUMNS[cell.iSubItem].pfnText(*m_pSelected->arrItems[cell.iItem]).c_str(),
                  cell.cchTextMax);
}

// The status bar places itself when it gets WM_SIZE, so that is sent before its height is
// measured. The tree and the list share the rest: both start at 26 + 2 * 6 = 38, and the list
// starts at 210 + 2 * 6 = 222 from the left. In a client area 1000 wide the list is 1000 - 6 - 222
// = 772 wide.
void CMainWindow::LayOut()
{
    SendMessageW(m_hStatus, WM_SIZE, 0, 0);
    RECT rcClient, rcStatus;
    GetClientRect(m_hWnd, &rcClient);
    GetClientRect(m_hStatus, &rcStatus);

    const int nTop = BUTTON_HEIGHT + 2 * MARGIN;
    const int nHeight = rcClient.bottom - rcStatus.bottom - MARGIN - nTop;
    const int nItemsLeft = FOLDERS_WIDTH + 2 * MARGIN;
    MoveWindow(m_hFolders, MARGIN, nTop, FOLDERS_WIDTH, nHeight, TRUE);
    MoveWindow(m_hItems, nItemsLeft, nTop, rcClient.right - MARGIN - nItemsLeft, nHeight, TRUE);
}

// The window is declared before the loader, so it outlives it. The live objects are counted
// between OnDisconnection and Release, which shows what the add-in still holds once it has been
// told to let go.
SShutdown RunWithAddin(COutlook& outlook)
{
    CMainWindow window(outlook);
    CAddinLoader addin;
    Check(addin.Connect(outlook.Application().Get()), L"OnConnection");
    window.Run();

    Check(addin.Disconnect(), L"OnDisconnection");
    const int nLiveObjects = outlook.Counters().nLiveObjects;
    addin.Release();
    return {nLiveObjects, addin.CanUnloadNow() == S_OK};
}

} // namespace host
