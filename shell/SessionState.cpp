/*
 * Holds the add-in's process-wide state: three folder paths, the application reference and the ids
 * of the default folders. SetUpFolders finds the application data and add-in folders first,
 * because PrepareDataFolder builds on the one and falls back to the other. SetUpDefaultFolderIDs
 * needs g_spApp to be set beforehand, and FreeDefaultFolderIDs empties both id arrays again.
 */
#include "shell/SessionState.h"

#include "platform/File.h"

#include <shlobj.h>

#include <algorithm>
#include <cwctype>

std::wstring g_strDataFolder;
std::wstring g_strAddinFolder;
std::wstring g_strAppDataFolder;
CApplication g_spApp;
std::array<CBstr, DEFAULT_FOLDERS.size()> g_bstrDefaultEntryID;
std::array<CBstr, DEFAULT_FOLDERS.size()> g_bstrDefaultStoreID;
bool g_bDefaultFoldersMissing = false;

namespace
{

// Creates the data folder and tries it out by making it current; the add-in's folder if that fails.
std::wstring PrepareDataFolder()
{
    // A relative path would scatter folders under whatever directory happens to be current.
    if (g_strAppDataFolder.empty())
        return g_strAddinFolder;

    std::wstring strFolder = g_strAppDataFolder;
    for (const wchar_t* szName : {L"Talvenor Software", L"Office Outlook", L"Quorlix"})
    {
        strFolder += szName;
        // The result is ignored because the call also fails when the folder already exists; making
        // the last folder current is the real test.
        CreateDirectoryW(strFolder.c_str(), nullptr);
        strFolder += L'\\';
    }
    return SetCurrentDirectoryW(strFolder.c_str()) ? strFolder : g_strAddinFolder;
}

void ReadDefaultFolderIDs(const CNameSpace& nameSpace)
{
    for (size_t i = 0; i < DEFAULT_FOLDERS.size(); ++i)
    {
        // A folder that cannot be had leaves its two slots as they were, so the indexes still
        // match DEFAULT_FOLDERS.
        if (const CFolder folder = nameSpace.GetDefaultFolder(DEFAULT_FOLDERS[i]).Value())
        {
            g_bstrDefaultEntryID[i] = folder.GetEntryID().Value();
            g_bstrDefaultStoreID[i] = folder.GetStoreID().Value();
        }
    }
}

} // namespace

std::wstring GetAppDataFolder()
{
    wchar_t szPath[MAX_PATH]{};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, szPath)))
        return {};

    std::wstring strFolder = szPath;
    if (!strFolder.empty() && !strFolder.ends_with(L'\\'))
        strFolder += L'\\';
    return strFolder;
}

std::wstring GetAddinFolder()
{
    wchar_t szPath[MAX_PATH]{};
    // If no module of that name is loaded, the handle is null and the path is that of the running
    // program.
    GetModuleFileNameW(GetModuleHandleW(L"zenvolix.dll"), szPath, MAX_PATH);

    // White space at the end goes with the file's name.
    std::wstring_view path = szPath;
    while (!path.empty() && std::iswspace(path.front()))
        path.remove_prefix(1);

    const size_t nLast = path.rfind(L'\\');
    // Keeps the backslash: "C:\Tools\zenvolix.dll" gives "C:\Tools\".
    return nLast == path.npos || nLast == 0 ? std::wstring() : std::wstring(path.substr(0, nLast + 1));
}

void SetUpFolders()
{
    g_strAppDataFolder = GetAppDataFolder();
    g_strAddinFolder = GetAddinFolder();

    const std::wstring strRecord = g_strAddinFolder + L"appdata.ini";
    WriteTextFile(strRecord, EWriteMode::ReplaceExisting, g_strAppDataFolder);

    g_strDataFolder = PrepareDataFolder();
    // PrepareDataFolder may have made the data folder current, so this puts the add-in's folder in
    // its place.
    SetCurrentDirectoryW(g_strAddinFolder.c_str());
    WriteTextFile(strRecord, EWriteMode::AppendToExisting, L"\r\n\r\n" + g_strDataFolder);
}

void SetUpDefaultFolderIDs()
{
    if (const CNameSpace nameSpace = g_spApp.GetNamespace().Value())
        ReadDefaultFolderIDs(nameSpace);
    // One absent id is enough, so a name space that cannot be had also counts as missing folders
    // while the arrays are empty.
    g_bDefaultFoldersMissing = std::ranges::any_of(g_bstrDefaultEntryID, &CBstr::IsAbsent) ||
                               std::ranges::any_of(g_bstrDefaultStoreID, &CBstr::IsAbsent);
}

void FreeDefaultFolderIDs()
{
    g_bstrDefaultEntryID = {};
    g_bstrDefaultStoreID = {};
}
