// Texts are UTF-16 in the host; files, the console and exception messages are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace host
{

std::string ToUtf8(std::wstring_view str);
std::wstring FromUtf8(std::string_view str);

} // namespace host
