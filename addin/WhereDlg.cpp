#include "addin/WhereDlg.h"

#include "res/resource.h"
#include "shell/SessionState.h"

namespace
{

constexpr const wchar_t* FLAG_SECTION = L"ProgramLocation";
constexpr const wchar_t* FLAG_KEY = L"DoNotShow";

std::wstring GetFlagFile()
{
    return g_strDataFolder + L"notice.ini";
}

} // namespace

bool IsLocationNoticeWanted()
{
    return GetPrivateProfileIntW(FLAG_SECTION, FLAG_KEY, 0, GetFlagFile().c_str()) != 1;
}

CWhereDlg::CWhereDlg(HWND hParent) : CDialog(IDD_WHEREDLG, hParent) {}

void CWhereDlg::OnCommand(int nId)
{
    if (nId == IDC_BUTTON_OK)
        OnBnClickedOk();
    else
        CDialog::OnCommand(nId);
}

void CWhereDlg::OnBnClickedOk()
{
    // If the file cannot be written, the notice simply comes again.
    if (IsChecked(IDC_CHECK_DONT_SHOW))
        WritePrivateProfileStringW(FLAG_SECTION, FLAG_KEY, L"1", GetFlagFile().c_str());
    EndDialog(IDOK);
}
