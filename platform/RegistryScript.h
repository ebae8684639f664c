// Registry scripts: the tree of keys and values that a COM server writes when it is registered.
//
//     script = { root "{" { key } "}" }                      root is HKCR or HKLM
//     key    = [ "NoRemove" | "ForceRemove" ] name [ "=" data ] [ "{" { key | value } "}" ]
//     value  = "val" name "=" data
//     data   = "s" text | "d" number
//
// Words are set apart by white space. A word between single quotes may hold white space, and a doubled
// quote for one of its own. %NAME% inside a word stands for that replacement.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct SScriptValue
{
    std::wstring strName; // empty for the key's default value
    std::variant<std::wstring, DWORD> data;
};

struct SScriptKey
{
    std::wstring strName;
    bool bNoRemove = false;    // shared with others: never removed
    bool bForceRemove = false; // rewritten from scratch on registration
    std::vector<SScriptValue> arrValues;
    std::vector<SScriptKey> arrSubKeys;
};

struct SScriptRoot
{
    HKEY hKey;
    std::vector<SScriptKey> arrSubKeys;
};

using CRegistryScript = std::vector<SScriptRoot>;
using CReplacements = std::map<std::wstring, std::wstring>;

// Throws CComError for a script that is malformed or asks for a replacement that is not given.
CRegistryScript ParseRegistryScript(std::wstring_view text, const CReplacements& replacements);
