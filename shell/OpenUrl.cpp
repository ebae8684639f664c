/*
 * Launches files, programs and addresses through ShellExecuteW, and for addresses tries two more
 * programs in turn.
 */
#include "shell/OpenUrl.h"

#include "platform/Format.h"

#include <windows.h>

bool ShellOpen(const wchar_t* szTarget, const wchar_t* szParameters)
{
    // ShellExecuteW returns a number disguised as a handle: above 32 is success, anything else an
    // error.
    constexpr INT_PTR HIGHEST_ERROR = 32;
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", szTarget, szParameters, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > HIGHEST_ERROR;
}

bool OpenUrl(const wchar_t* szAddress)
{
    constexpr size_t LONGEST_PARAMETERS = 1023;
    // Each later launch is tried only if those before it failed.
    return ShellOpen(szAddress) ||
           ShellOpen(L"rundll32.exe",
                     Format(L"url.dll,FileProtocolHandler %s", szAddress).substr(0, LONGEST_PARAMETERS).c_str()) ||
           ShellOpen(L"IEXPLORE.EXE", szAddress);
}
