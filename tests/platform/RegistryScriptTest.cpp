/*
 * Checks the parser of registry scripts with one script that mixes quotes, replacements and a
 * keyword, and with a list of malformed ones that must throw CComError.
 */
#include "platform/RegistryScript.h"

#include "platform/ComError.h"

#include <gtest/gtest.h>

TEST(RegistryScript, KeepsQuotesAndReplacementsOutOfTheSyntax)
{
    // The quoted NoRemove is a key's name and not the keyword, and a doubled quote inside a string
    // is one quote. The quote, the brace and %X% that come in with PATH stay plain text.
    const CRegistryScript script =
        ParseRegistryScript(L"HKLM { 'NoRemove' = s 'it''s { %PATH% }' { val '' = d 42 } }", {{L"PATH", L"' } %X%"}});

    const SScriptKey& key = script.at(0).arrSubKeys.at(0);
    EXPECT_EQ(key.strName, L"NoRemove");
    EXPECT_FALSE(key.bNoRemove);
    EXPECT_EQ(std::get<std::wstring>(key.arrValues.at(0).data), L"it's { ' } %X% }");
    EXPECT_EQ(std::get<DWORD>(key.arrValues.at(1).data), 42U);
}

TEST(RegistryScript, RefusesWhatIsMalformed)
{
    for (const wchar_t* szScript : {
             L"HKXX { }",
             L"HKCR Key",
             L"HKCR { Key",
             L"HKCR { Key { }",
             L"HKCR { Key } }",
             L"HKCR { 'Key }",
             L"HKCR { Key = x 1 }",
             L"HKCR { Key = d 1x }",
             L"HKCR { Key = d '' }",
             L"HKCR { Key { val Name s 'text' } }",
             L"HKCR { Key = s '%UNKNOWN%' }",
             L"HKCR { Key = s '%EMPTY' }",
             // Either would wipe out the parent key.
             L"HKCR { ForceRemove '' }",
             L"HKCR { ForceRemove %EMPTY% }",
         })
        EXPECT_THROW(ParseRegistryScript(szScript, {{L"EMPTY", L""}}), CComError) << szScript;
}
