// The interfaces of the object model: their ids, their members and what each member takes.
#pragma once

#include <windows.h>

#include <oaidl.h>

#include <optional>
#include <string_view>
#include <vector>

namespace host
{

// The ids of Outlook and Office differ only in their first number.
constexpr IID OfficeId(unsigned long nFirst)
{
    return {nFirst, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
}

inline constexpr IID BUTTON_EVENTS_ID = OfficeId(0x000C0351);

struct SParameter
{
    VARTYPE vt;
    bool bOptional = false;
};

struct SMember
{
    std::wstring_view strName;
    WORD wFlags; // the ways in which it can be invoked
    VARTYPE vt;  // of a property
    std::vector<SParameter> arrParameters;
};

struct SInterface
{
    std::wstring_view strName;
    std::optional<IID> iid; // none for those that clients use as a plain IDispatch
    std::vector<SMember> arrMembers;
    bool bItem = false;
    DISPID idFirst = 0; // of the first member; no two interfaces share a DISPID

    // These give null when there is no such member.
    const SMember* Find(std::wstring_view strMember) const;
    const SMember* Find(DISPID id) const;
};

const std::vector<SInterface>& Interfaces();

// Throws when there is none of that name.
const SInterface& Interface(std::wstring_view strName);

} // namespace host
