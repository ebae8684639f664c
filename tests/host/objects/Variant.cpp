/*
 * Converts in both directions: ToVariant is told which VARTYPE to make, while ToValue and ToText
 * go by the type the VARIANT itself carries.
 */
#include "tests/host/objects/Variant.h"

namespace host
{

_variant_t ToVariant(const Value& value, VARTYPE vt)
{
    // Handed over, never copied: a copy turns a null BSTR into an empty one.
    VARIANT variant{};
    variant.vt = vt;
    if (std::holds_alternative<std::monostate>(value))
        return {variant, false};

    if (vt == VT_BSTR)
    {
        const auto& str = std::get<std::wstring>(value);
        // The length goes along, so null characters inside the text survive; ToText reads it back
        // with SysStringLen.
        variant.bstrVal = SysAllocStringLen(str.data(), static_cast<UINT>(str.size()));
    }
    else if (vt == VT_BOOL)
        variant.boolVal = std::get<bool>(value) ? VARIANT_TRUE : VARIANT_FALSE;
    else if (vt == VT_DATE)
        variant.date = std::get<double>(value);
    else
        variant.lVal = std::get<int>(value);
    return {variant, false};
}

_variant_t Nothing()
{
    return ToVariant({}, VT_DISPATCH);
}

Value ToValue(const VARIANT& variant)
{
    switch (variant.vt)
    {
    case VT_BSTR:
        // A null BSTR becomes absent here, but an allocated one of length 0 stays an empty string.
        return variant.bstrVal ? ToText(variant) : Value();
    case VT_BOOL:
        return variant.boolVal != VARIANT_FALSE;
    case VT_DATE:
        return variant.date;
    case VT_I4:
        return static_cast<int>(variant.lVal);
    default:
        // Types without a case, such as the VT_ERROR of an omitted argument, count as absent.
        return {};
    }
}

std::wstring ToText(const VARIANT& variant)
{
    if (variant.vt != VT_BSTR || !variant.bstrVal)
        return {};
    return {variant.bstrVal, SysStringLen(variant.bstrVal)};
}

} // namespace host
