/*
 * Three entry points each pass their own icon to one helper, which shows a box with a fixed
 * caption and an OK button and returns once the box is closed.
 */
#include "shell/Messages.h"

namespace
{

void Show(HWND hOwner, const std::wstring& strText, UINT nIcon)
{
    MessageBoxW(hOwner, strText.c_str(), L"Quorlix", MB_OK | nIcon);
}

} // namespace

void ShowError(HWND hOwner, const std::wstring& strText)
{
    Show(hOwner, strText, MB_ICONERROR);
}

void ShowWarning(HWND hOwner, const std::wstring& strText)
{
    Show(hOwner, strText, MB_ICONEXCLAMATION);
}

void ShowInformation(HWND hOwner, const std::wstring& strText)
{
    Show(hOwner, strText, MB_ICONINFORMATION);
}
