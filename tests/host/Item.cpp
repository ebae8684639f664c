/*
 * Checks that an item's data fits the interface table, and builds the part values that such data
 * holds. Validating an item starts from its class, looks up each property among the members of
 * that interface, and goes down into parts with the interface that PartInterface names for the
 * property. The first mismatch throws CError, and nothing is changed on the way.
 */
#include "tests/host/Item.h"

#include "tests/host/Error.h"
#include "tests/host/Interfaces.h"

#include <oleauto.h>

#include <algorithm>

namespace host
{
namespace
{

// An absent value fits each type. The table must follow Value when an alternative is added or
// moved: Parts has index 5 and so gives VT_DISPATCH.
bool HasType(const Value& value, VARTYPE vt)
{
    // In the order of Value's alternatives.
    static constexpr VARTYPE types[] = {VT_EMPTY, VT_BSTR, VT_I4, VT_BOOL, VT_DATE, VT_DISPATCH};
    return types[value.index()] == vt || types[value.index()] == VT_EMPTY;
}

// VT_EMPTY when the objects of the interface store no such property.
VARTYPE StoredType(const SInterface& owner, std::wstring_view strName)
{
    // The pattern is fetched by a method, so the method's presence tells whether the interface has
    // one.
    if (strName == L"RecurrencePattern" && owner.Find(L"GetRecurrencePattern"))
        return VT_DISPATCH;
    const SMember* pMember = owner.Find(strName);
    return pMember && strName != L"EntryID" && strName != L"Parent" ? pMember->vt : VARTYPE{VT_EMPTY};
}

void Validate(const SInterface& owner, const Properties& props)
{
    for (const auto& [strName, value] : props)
    {
        const VARTYPE vt = StoredType(owner, strName);
        if (vt == VT_EMPTY)
            throw CError(std::wstring(owner.strName) + L" stores no property " + Quoted(strName));
        if (!HasType(value, vt))
            throw CError(L"the value of " + Quoted(strName) + L" has the wrong type");

        if (const Parts* pParts = std::get_if<Parts>(&value))
            for (const SPart& part : *pParts)
            {
                Validate(Interface(PartInterface(strName)), part.props);
                // The qualifier is needed: inside this namespace the two-argument Validate hides
                // the outer ones.
                host::Validate(part.fail);
            }
    }
}

} // namespace

Parts Attachments(const std::vector<std::wstring>& arrFileNames)
{
    Parts parts;
    for (const std::wstring& strFileName : arrFileNames)
        parts.push_back({{{L"FileName", strFileName}}});
    return parts;
}

SPart Recipient(std::wstring strAddress, std::wstring strName)
{
    return {{{L"Address", std::move(strAddress)}, {L"Name", std::move(strName)}}};
}

Parts Pattern(Properties props)
{
    return {SPart{std::move(props)}};
}

const Value& ValueOf(const Properties& props, std::wstring_view strName)
{
    // Static, because the caller gets a reference that must outlive this call.
    static const Value absent;
    const auto it = props.find(strName);
    return it != props.end() ? it->second : absent;
}

double Now()
{
    SYSTEMTIME time;
    GetLocalTime(&time);
    DATE dtNow = 0;
    SystemTimeToVariantTime(&time, &dtNow);
    return dtNow;
}

std::wstring_view PartInterface(std::wstring_view strProperty)
{
    if (strProperty == L"Attachments")
        return L"Attachment";
    if (strProperty == L"Recipients")
        return L"Recipient";
    return strProperty == L"RecurrencePattern" ? L"RecurrencePattern" : L"";
}

void Validate(const SItem& item)
{
    const SInterface& itemClass = Interface(item.strClass);
    if (!itemClass.bItem)
        throw CError(Quoted(item.strClass) + L" is not a class of items");
    Validate(itemClass, item.props);
    Validate(item.fail);
}

void Validate(const FailList& fail)
{
    // A name passes when any interface has it, so an object's list may hold a member of another
    // object.
    for (const std::wstring& strMember : fail)
        if (std::ranges::none_of(Interfaces(), [&](const SInterface& each) { return each.Find(strMember); }))
            throw CError(L"there is no member " + Quoted(strMember) + L" that could fail");
}

} // namespace host
