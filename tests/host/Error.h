// What the host throws at the test or the person who uses it.
#pragma once

#include "tests/host/Utf8.h"

#include <windows.h>

#include <cwchar>
#include <stdexcept>

namespace host
{

class CError : public std::runtime_error
{
public:
    explicit CError(std::wstring_view strMessage) : std::runtime_error(ToUtf8(strMessage)) {}
};

inline std::wstring Quoted(std::wstring_view str)
{
    return L'"' + std::wstring(str) + L'"';
}

inline void Check(HRESULT hr, std::wstring_view strWhat)
{
    if (FAILED(hr))
    {
        wchar_t szCode[16];
        std::swprintf(szCode, std::size(szCode), L"0x%08lX", hr);
        throw CError(std::wstring(strWhat) + L" failed with " + szCode);
    }
}

} // namespace host
