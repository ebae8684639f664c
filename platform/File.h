#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

enum class EWriteMode
{
    CreateOrReplace,
    ReplaceExisting,
    AppendToExisting,
};

// Writes the text as raw UTF-16 code units, with no byte-order mark. A failure leaves what was written.
bool WriteTextFile(const std::wstring& strPath, EWriteMode eMode, std::wstring_view text);

struct SFileType
{
    const wchar_t* szDescription;
    const wchar_t* szPattern;
    const wchar_t* szExtension;
};

// Shows the system's save dialog; nothing when it is cancelled. The current directory stays as it is.
std::optional<std::wstring> AskForSavePath(HWND hOwner, const wchar_t* szDefaultName, const SFileType& type);
