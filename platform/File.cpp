/*
 * Writes text to a file in a single call, and separately asks the user for a path to save to. The
 * write mode decides how the file is opened, and appending also moves the file pointer first. Each
 * function reports failure through its return value.
 */
#include "platform/File.h"

#include "platform/Handle.h"

#include <commdlg.h>

namespace
{

DWORD GetDisposition(EWriteMode eMode)
{
    switch (eMode)
    {
    case EWriteMode::CreateOrReplace:
        return CREATE_ALWAYS;
    case EWriteMode::ReplaceExisting:
        return TRUNCATE_EXISTING;
    default:
        // Appending keeps the old content, and like ReplaceExisting it fails if there is no file.
        return OPEN_EXISTING;
    }
}

} // namespace

bool WriteTextFile(const std::wstring& strPath, EWriteMode eMode, std::wstring_view text)
{
    const HANDLE hFile = CreateFileW(strPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, GetDisposition(eMode),
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    const CHandle file(hFile);

    // A file opens with its pointer at 0, so without this step the text would overwrite the
    // beginning.
    if (eMode == EWriteMode::AppendToExisting && !SetFilePointerEx(hFile, {}, nullptr, FILE_END))
        return false;

    const size_t nBytes = text.size() * sizeof(wchar_t);
    DWORD nWritten = 0;
    return WriteFile(hFile, text.data(), static_cast<DWORD>(nBytes), &nWritten, nullptr) && nWritten == nBytes;
}

std::optional<std::wstring> AskForSavePath(HWND hOwner, const wchar_t* szDefaultName, const SFileType& type)
{
    // The filter list ends with two nulls: this one and the terminator that c_str() supplies.
    const std::wstring strFilter = std::wstring(type.szDescription) + L'\0' + type.szPattern + L'\0';
    std::wstring strPath = szDefaultName;
    strPath.resize(MAX_PATH);

    OPENFILENAMEW dialog{sizeof dialog};
    dialog.hwndOwner = hOwner;
    dialog.lpstrFilter = strFilter.c_str();
    dialog.lpstrFile = strPath.data();
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = type.szExtension;
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                   OFN_LONGNAMES | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog))
        return std::nullopt;
    // Going through c_str() drops the unused rest of the MAX_PATH buffer.
    return strPath.c_str();
}
