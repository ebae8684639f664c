#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// A window, which this object does not own. Any thread may call it: the window's own thread serves the call.
class CWnd
{
public:
    CWnd() = default;
    explicit CWnd(HWND hWnd) : m_hWnd(hWnd) {}

    HWND GetHandle() const { return m_hWnd; }
    void Attach(const CWnd& window) { m_hWnd = window.m_hWnd; }

    LRESULT Send(UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0) const;

    std::wstring GetText() const;
    void SetText(const std::wstring& strText) const;
    void SetFont(HFONT hFont) const;
    void Enable(bool bEnable) const;
    // Enables and shows the window, or disables and hides it.
    void SetAvailable(bool bAvailable) const;
    // Switched off, it spares a control from repainting itself after each of many changes.
    void SetRedraw(bool bRedraw) const;
    // Puts a top-level window in the middle of its owner's monitor, as DS_CENTER does with a dialog.
    void CenterOnMonitor() const;

protected:
    // What a row of a list or a tree shows of a text.
    static std::wstring CutToRow(std::wstring_view text);

    HWND m_hWnd = nullptr;
};

// Passes the messages of someone else's window through WindowProc until that window is destroyed.
class CSubclass
{
public:
    CSubclass(const CSubclass&) = delete;
    CSubclass& operator=(const CSubclass&) = delete;

protected:
    CSubclass() = default;
    ~CSubclass() = default;

    void Subclass(HWND hWnd);

    // True if the message was handled; the window's own procedure then does not see it.
    virtual bool WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) noexcept = 0;

private:
    static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
};
