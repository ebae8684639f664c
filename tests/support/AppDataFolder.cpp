/*
 * Answers requests for the application-data folder from one shared string, which the constructor
 * sets to the temporary folder and the destructor empties.
 */
#include "tests/support/AppDataFolder.h"

#include <shlobj.h>

namespace
{

std::wstring g_strAnswer;

HRESULT WINAPI GetFolderPath(HWND, int nFolder, HANDLE, DWORD, LPWSTR szPath)
{
    if (g_strAnswer.empty() || nFolder != (CSIDL_APPDATA | CSIDL_FLAG_CREATE))
        return E_FAIL;
    lstrcpynW(szPath, g_strAnswer.c_str(), MAX_PATH);
    return S_OK;
}

} // namespace

// Calls to an imported function go through the pointer of this name, so defining it here redirects
// them.
extern "C" decltype(&SHGetFolderPathW) const __imp_SHGetFolderPathW = GetFolderPath;

CAppDataFolder::CAppDataFolder()
{
    SetAnswer(Path());
}

CAppDataFolder::~CAppDataFolder()
{
    SetAnswer({});
}

void CAppDataFolder::SetAnswer(std::wstring strPath)
{
    g_strAnswer = std::move(strPath);
}
