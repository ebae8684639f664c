/*
 * Turns the text of a registry script into a tree of roots, keys and values by recursive descent.
 * The parser holds a view of the unread text, and its reading functions take words off the front.
 * Structure is recognised on the raw words, while names and data also go through quote handling
 * and replacement. Anything unexpected throws, so a caller gets a whole script or none.
 */
#include "platform/RegistryScript.h"

#include "platform/ComError.h"

#include <algorithm>

namespace
{

constexpr std::wstring_view WHITE_SPACE = L" \t\r\n";

[[noreturn]] void ThrowMalformed()
{
    throw CComError(HRESULT_FROM_WIN32(ERROR_INVALID_DATA));
}

class CParser
{
public:
    CParser(std::wstring_view text, const CReplacements& replacements) : m_rest(text), m_replacements(replacements) {}

    CRegistryScript ReadScript()
    {
        CRegistryScript script;
        while (!PeekWord().empty())
        {
            SScriptRoot& root = script.emplace_back(ReadRoot());
            Expect(L"{");
            while (!Accept(L"}"))
                root.arrSubKeys.push_back(ReadKey());
        }
        return script;
    }

private:
    HKEY ReadRoot()
    {
        if (Accept(L"HKCR"))
            return HKEY_CLASSES_ROOT;
        Expect(L"HKLM");
        return HKEY_LOCAL_MACHINE;
    }

    SScriptKey ReadKey()
    {
        SScriptKey key;
        key.bNoRemove = Accept(L"NoRemove");
        // The two marks exclude each other. A key whose name is one of these words can be written
        // in quotes, since the raw word then differs.
        key.bForceRemove = !key.bNoRemove && Accept(L"ForceRemove");
        key.strName = ReadText();
        // To the registry an empty name means the parent key, which ForceRemove would wipe out.
        if (key.strName.empty())
            ThrowMalformed();
        // Only peeked at, because ReadValue expects to consume the sign itself.
        if (PeekWord() == L"=")
            key.arrValues.push_back(ReadValue(L""));
        if (!Accept(L"{"))
            return key;

        // A missing brace cannot loop forever: at the end of the text ReadKey finds no word and
        // throws.
        while (!Accept(L"}"))
        {
            if (Accept(L"val"))
                key.arrValues.push_back(ReadValue(ReadText()));
            else
                key.arrSubKeys.push_back(ReadKey());
        }
        return key;
    }

    SScriptValue ReadValue(const std::wstring& strName)
    {
        Expect(L"=");
        if (Accept(L"s"))
            return {strName, ReadText()};

        Expect(L"d");
        const std::wstring strNumber = ReadText();
        wchar_t* pEnd = nullptr;
        const DWORD nNumber = wcstoul(strNumber.c_str(), &pEnd, 10);
        // With "12x" the conversion stops at the x. Empty text would pass that test, so it has its
        // own.
        if (strNumber.empty() || *pEnd != L'\0')
            ThrowMalformed();
        return {strName, nNumber};
    }

    // Replacements are made after the word has been read, so nothing in them can change the script.
    std::wstring ReadText()
    {
        const std::wstring_view word = PeekWord();
        if (word.empty())
            ThrowMalformed();
        // The word ends at white space, so for 'My App' it is just 'My with the opening quote;
        // ReadQuoted therefore scans the unread text again.
        if (word.starts_with(L'\''))
            return Replace(ReadQuoted());
        m_rest.remove_prefix(word.size());
        return Replace(word);
    }

    std::wstring ReadQuoted()
    {
        std::wstring strText;
        while (true)
        {
            // The search starts at 1 to skip the opening quote. For 'it''s' the first pass takes
            // "it" and leaves 's', whose leading quote shows that the pair was doubled. One quote
            // is added, and the second pass takes "s", giving it's.
            const size_t nClose = m_rest.find(L'\'', 1);
            if (nClose == m_rest.npos)
                ThrowMalformed();
            strText += m_rest.substr(1, nClose - 1);
            m_rest.remove_prefix(nClose + 1);
            if (!m_rest.starts_with(L'\''))
                return strText;
            strText += L'\'';
        }
    }

    std::wstring Replace(std::wstring_view word) const
    {
        const size_t nOpen = word.find(L'%');
        if (nOpen == word.npos)
            return std::wstring(word);

        const size_t nClose = word.find(L'%', nOpen + 1);
        const auto itReplacement = m_replacements.find(std::wstring(word.substr(nOpen + 1, nClose - nOpen - 1)));
        // With a single percent sign nClose is npos and the lookup above ran on the rest of the
        // word, so its result is rejected here before use.
        if (nClose == word.npos || itReplacement == m_replacements.end())
            ThrowMalformed();
        // Only the remainder is searched again, so percent signs in a replacement stay as they
        // are.
        return std::wstring(word.substr(0, nOpen)) + itReplacement->second + Replace(word.substr(nClose + 1));
    }

    // Empty at the end of the script.
    std::wstring_view PeekWord()
    {
        // When only white space is left the search gives npos, which the minimum turns into the
        // whole length.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(WHITE_SPACE), m_rest.size()));
        return m_rest.substr(0, m_rest.find_first_of(WHITE_SPACE));
    }

    bool Accept(std::wstring_view word)
    {
        // Words must match entirely, so a brace needs white space around it.
        if (PeekWord() != word)
            return false;
        m_rest.remove_prefix(word.size());
        return true;
    }

    void Expect(std::wstring_view word)
    {
        if (!Accept(word))
            ThrowMalformed();
    }

    // This views the caller's text and the next member refers to the caller's map, so both must
    // outlive the parser.
    std::wstring_view m_rest;
    const CReplacements& m_replacements;
};

} // namespace

CRegistryScript ParseRegistryScript(std::wstring_view text, const CReplacements& replacements)
{
    return CParser(text, replacements).ReadScript();
}
