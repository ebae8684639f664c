/*
 * Lets the user pick one item kind from a row of radio buttons and keeps it in m_nKind. Kind n
 * belongs to the button with the id IDC_RADIO_EMAILS + n, so OK finds the choice by counting up
 * from the first id.
 */
#include "wizard/ChooseItemTypeDlg.h"

#include "res/resource.h"
#include "shell/Help.h"
#include "shell/Messages.h"

// This checks only the distance between the two ids. Those in between must follow the order of the
// kinds as well.
static_assert(IDC_RADIO_CALENDAR - IDC_RADIO_EMAILS == ITEM_CALENDAR);

CChooseItemTypeDlg::CChooseItemTypeDlg(HWND hParent) : CDialog(IDD_CHOOSE_ITEM_TYPE, hParent) {}

BOOL CChooseItemTypeDlg::OnInitDialog()
{
    m_nKind = ITEM_EMAIL;
    SetChecked(IDC_RADIO_EMAILS, true);

    // Being checked has made the radio button a tab stop, which would otherwise take the focus.
    FocusControl(IDC_BUTTON_OK);
    // FALSE keeps the dialog manager from moving the focus again.
    return FALSE;
}

void CChooseItemTypeDlg::OnCommand(int nId)
{
    switch (nId)
    {
    case IDC_BUTTON_OK:
        return OnBnClickedOk();
    case IDC_BUTTON_CANCEL:
        return OnCancel();
    case IDC_BUTTON_HELP:
        return OnBnClickedHelp();
    default:
        return CDialog::OnCommand(nId);
    }
}

void CChooseItemTypeDlg::OnBnClickedOk()
{
    for (int nKind = 0; nKind < ITEM_KIND_COUNT; ++nKind)
    {
        if (IsChecked(IDC_RADIO_EMAILS + nKind))
        {
            m_nKind = nKind;
            return EndDialog(IDOK);
        }
    }
    // Reached only if no button is checked; the dialog then stays open.
    ShowWarning(m_hWnd, L"Please choose a kind of item.");
}

void CChooseItemTypeDlg::OnBnClickedHelp()
{
    OpenHelpTopic(L"createtask.html");
}
