// Between the mailbox's values and VARIANTs.
#pragma once

#include "tests/host/Com.h"
#include "tests/host/Item.h"

namespace host
{

// An absent value becomes the type's null, 0 or false.
_variant_t ToVariant(const Value& value, VARTYPE vt);
_variant_t Nothing();

// A null BSTR and an omitted argument are absent.
Value ToValue(const VARIANT& variant);
std::wstring ToText(const VARIANT& variant);

} // namespace host
