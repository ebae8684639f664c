/*
 * Converts whole strings between UTF-16 and UTF-8, with a buffer sized for the worst case so that
 * one system call does each conversion and the result is then cut to length.
 */
#include "tests/host/Utf8.h"

#include <windows.h>

namespace host
{

std::string ToUtf8(std::wstring_view str)
{
    // One UTF-16 unit gives at most three bytes; a surrogate pair gives four for its two units.
    std::string strResult(str.size() * 3, '\0');
    strResult.resize(WideCharToMultiByte(CP_UTF8, 0, str.data(), static_cast<int>(str.size()), strResult.data(),
                                         static_cast<int>(strResult.size()), nullptr, nullptr));
    return strResult;
}

std::wstring FromUtf8(std::string_view str)
{
    std::wstring strResult(str.size(), L'\0');
    strResult.resize(MultiByteToWideChar(CP_UTF8, 0, str.data(), static_cast<int>(str.size()), strResult.data(),
                                         static_cast<int>(strResult.size())));
    return strResult;
}

} // namespace host
