// The properties of Outlook's items, and of their attachments, recipients and recurrence patterns.
#pragma once

#include <windows.h>
#include <wtypes.h>

#include <span>
#include <string_view>

namespace host
{

struct SProperty
{
    std::wstring_view strInterface;
    std::wstring_view strName;
    VARTYPE vt; // VT_DISPATCH stands for the collection of that name
};

std::span<const SProperty> PropertyTable();

} // namespace host
