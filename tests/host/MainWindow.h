// The host's window: the add-in's toolbar, the folders, and the items of the selected folder.
#pragma once

#include "tests/host/Outlook.h"

#include <commctrl.h>

namespace host
{

inline constexpr int ID_ADDIN_BUTTON = 100;

class CMainWindow
{
public:
    explicit CMainWindow(COutlook& outlook);
    CMainWindow(const CMainWindow&) = delete;
    CMainWindow& operator=(const CMainWindow&) = delete;
    ~CMainWindow();

    // Shows the add-in's button and returns when the window has been closed. Throws when there is no button to
    // show, or when a click on it fails.
    void Run();

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam);
    void OnMessage(UINT uMessage, WPARAM wParam, LPARAM lParam);
    HWND AddControl(const wchar_t* szClass, DWORD dwStyle, DWORD dwExStyle, int nId);
    void InsertFolders(const std::vector<SFolder*>& arrFolders, HTREEITEM hParent);
    void ShowButton();
    void ShowItems();
    void FillCell(LVITEMW& cell) const;
    void LayOut();

    COutlook& m_outlook;
    const SFolder* m_pSelected = nullptr;
    std::exception_ptr m_error; // kept until Run can throw it
    HWND m_hWnd = nullptr;
    HWND m_hFolders = nullptr;
    HWND m_hItems = nullptr;
    HWND m_hStatus = nullptr;
};

struct SShutdown
{
    int nLiveObjects; // after the disconnection
    bool bCanUnload;  // after the add-in's release
};

// Outlook's life from start to exit: opens the window, connects the registered add-in, waits until the window is
// closed, and disconnects and unloads the add-in.
SShutdown RunWithAddin(COutlook& outlook);

} // namespace host
