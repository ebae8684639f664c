// Property sheets in their wizard form.
#pragma once

#include "platform/Dialog.h"

#include <commctrl.h>

#include <vector>

// The id of the Finish button, and the result of a wizard that ended with it.
constexpr INT_PTR ID_WIZFINISH = 12325;

class CPropertySheet;

class CPropertyPage : public CDialogWindow
{
protected:
    // What OnWizardNext and OnWizardBack answer.
    static constexpr LRESULT TURN_PAGE = 0;
    static constexpr LRESULT KEEP_PAGE = -1;

    // The title is the sheet's for as long as the page is active.
    CPropertyPage(int nTemplate, std::wstring strTitle);

    virtual void OnSetActive() {}
    virtual LRESULT OnWizardBack() { return TURN_PAGE; }
    virtual LRESULT OnWizardNext() { return TURN_PAGE; }

    // For the active page; takes PSWIZB_ flags.
    void PostWizardButtons(DWORD dwButtons) const;

    // A derived constructor adds its flags and header texts.
    PROPSHEETPAGEW m_psp{sizeof m_psp};

private:
    friend CPropertySheet;

    static INT_PTR CALLBACK PageProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> OnNotify(const NMHDR& header) final;
    void Abort(std::exception_ptr error) noexcept final;

    int m_nTemplate;
    std::wstring m_strTitle;
    CPropertySheet* m_pSheet = nullptr;
};

// A modal wizard. Its owner is the given parent, or else the window that is active when it opens.
class CPropertySheet : public CWnd, private CSubclass
{
public:
    virtual ~CPropertySheet() = default;

    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }

    // ID_WIZFINISH or IDCANCEL. Throws the exception that ended the wizard, if one did.
    INT_PTR DoModal();

protected:
    // The bitmaps must outlive the sheet.
    CPropertySheet(const wchar_t* szCaption, HWND hParent, UINT nStartPage, HBITMAP hWatermark, HPALETTE hPalette,
                   HBITMAP hHeader);

    // Works before the sheet opens and while it is open. The page must outlive the sheet's window.
    void AddPage(CPropertyPage& page);
    // For an open sheet. Destroys the page's window, so a page that is added again starts afresh.
    void RemovePage(size_t nIndex);
    size_t GetPageCount() const { return m_arrPages.size(); }

    // The Help button was pressed; no page hears of it.
    virtual void OnHelp() {}

    PROPSHEETHEADERW m_psh{sizeof m_psh};

private:
    friend CPropertyPage;

    bool WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) noexcept final;
    void OnPageCreated(HWND hPage);
    void SetTitle(const std::wstring& strTitle) const;
    LRESULT GetTemplateAfter(const CPropertyPage& page) const;
    void Abort(std::exception_ptr error) noexcept;

    std::vector<CPropertyPage*> m_arrPages;
    bool m_bFinished = false;
    std::exception_ptr m_error;
};
