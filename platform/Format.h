#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>

// Formats by Windows' rules, in which %s takes a wide text.
template <class... TArgs>
std::wstring Format(const wchar_t* szFormat, TArgs... args)
{
    static_assert((std::is_scalar_v<TArgs> && ...), "pass a string as c_str()");
    std::wstring strText(static_cast<size_t>(std::max(_scwprintf(szFormat, args...), 0)), L'\0');
    _snwprintf(strText.data(), strText.size() + 1, szFormat, args...);
    return strText;
}
