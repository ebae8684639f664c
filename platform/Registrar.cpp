/*
 * Writes a parsed registry script into the registry, or takes its entries out again. Both
 * directions visit the top keys in script order and recurse through their sub-keys. Writing
 * creates a key before its contents, while removal empties a key before deciding whether it can
 * go. System errors become exceptions, except that removal accepts entries that are already
 * missing.
 */
#include "platform/Registrar.h"

#include "platform/ComError.h"
#include "platform/Handle.h"

namespace
{

using CRegistryKey = COwnedHandle<HKEY, RegCloseKey>;

constexpr REGSAM KEY_ACCESS = KEY_READ | KEY_WRITE;

void Check(LSTATUS nStatus)
{
    ThrowIfFailed(HRESULT_FROM_WIN32(static_cast<DWORD>(nStatus)));
}

// False if the key or value is not there.
bool CheckFound(LSTATUS nStatus)
{
    if (nStatus == ERROR_FILE_NOT_FOUND)
        return false;
    Check(nStatus);
    return true;
}

void WriteValue(HKEY hKey, const SScriptValue& value)
{
    const auto write = [&](DWORD nType, const void* pData, size_t nBytes) {
        Check(RegSetValueExW(hKey, value.strName.c_str(), 0, nType, static_cast<const BYTE*>(pData),
                             static_cast<DWORD>(nBytes)));
    };
    // The size of a string counts its terminating null: "ab" takes 6 bytes.
    if (const auto* pText = std::get_if<std::wstring>(&value.data))
        write(REG_SZ, pText->c_str(), (pText->size() + 1) * sizeof(wchar_t));
    else
        write(REG_DWORD, &std::get<DWORD>(value.data), sizeof(DWORD));
}

void WriteKey(HKEY hParent, const SScriptKey& key)
{
    // On a first registration there is nothing to delete, which is no error.
    if (key.bForceRemove)
        CheckFound(RegDeleteTreeW(hParent, key.strName.c_str()));

    HKEY hKey = nullptr;
    Check(RegCreateKeyExW(hParent, key.strName.c_str(), 0, nullptr, 0, KEY_ACCESS, nullptr, &hKey, nullptr));
    const CRegistryKey owner(hKey);

    for (const SScriptValue& value : key.arrValues)
        WriteValue(hKey, value);
    for (const SScriptKey& subKey : key.arrSubKeys)
        WriteKey(hKey, subKey);
}

bool CanRemove(HKEY hKey, const SScriptKey& key)
{
    DWORD nSubKeys = 0;
    DWORD nValues = 0;
    Check(RegQueryInfoKeyW(hKey, nullptr, nullptr, nullptr, &nSubKeys, nullptr, nullptr, &nValues, nullptr, nullptr,
                           nullptr, nullptr));
    // A key with values in the script, or marked ForceRemove, goes even if other values remain in
    // it. One with neither goes only when it has no values left.
    const bool bOurs = key.bForceRemove || !key.arrValues.empty();
    return !key.bNoRemove && nSubKeys == 0 && (bOurs || nValues == 0);
}

void RemoveKey(HKEY hParent, const SScriptKey& key)
{
    HKEY hKey = nullptr;
    if (!CheckFound(RegOpenKeyExW(hParent, key.strName.c_str(), 0, KEY_ACCESS, &hKey)))
        return;
    const CRegistryKey owner(hKey);

    for (const SScriptValue& value : key.arrValues)
    {
        // The default value is not deleted by itself; it disappears with its key.
        if (!value.strName.empty())
            CheckFound(RegDeleteValueW(hKey, value.strName.c_str()));
    }
    // Children go first, because CanRemove counts the sub-keys that are left and RegDeleteKeyW
    // refuses a key that has any.
    for (const SScriptKey& subKey : key.arrSubKeys)
        RemoveKey(hKey, subKey);
    if (CanRemove(hKey, key))
        CheckFound(RegDeleteKeyW(hParent, key.strName.c_str()));
}

void ForEachTopKey(const CRegistryScript& script, void (*pfnVisit)(HKEY, const SScriptKey&))
{
    for (const SScriptRoot& root : script)
    {
        for (const SScriptKey& key : root.arrSubKeys)
            pfnVisit(root.hKey, key);
    }
}

} // namespace

void RunScriptForward(const CRegistryScript& script)
{
    ForEachTopKey(script, WriteKey);
}

void RunScriptInReverse(const CRegistryScript& script)
{
    ForEachTopKey(script, RemoveKey);
}
