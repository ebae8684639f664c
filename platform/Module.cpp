/*
 * Answers questions about the module that holds this code: its handle, path, resources and lock
 * count. The handle comes from the module's own base address, and the path and resource functions
 * build on it. The lock count is shared by all threads.
 */
#include "platform/Module.h"

#include "platform/ComError.h"

#include <atomic>

// The linker puts this symbol at the start of the module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace
{

constexpr DWORD LONGEST_PATH = 32768;

std::atomic<ULONG> g_nLocks;

} // namespace

HINSTANCE GetThisModule()
{
    // A module's handle is its load address, so this is right in a DLL too, where
    // GetModuleHandle(nullptr) would give the program.
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring GetThisModulePath()
{
    std::wstring strPath(LONGEST_PATH, L'\0');
    const DWORD nLength = GetModuleFileNameW(GetThisModule(), strPath.data(), LONGEST_PATH);
    if (nLength == 0)
        throw CComError(HRESULT_FROM_WIN32(GetLastError()));
    return strPath.substr(0, nLength);
}

std::string_view LoadResourceBytes(const wchar_t* szType, int nId)
{
    const HRSRC hResource = FindResourceW(GetThisModule(), MAKEINTRESOURCEW(nId), szType);
    const HGLOBAL hData = hResource ? LoadResource(GetThisModule(), hResource) : nullptr;
    if (!hData)
        throw CComError(HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND));
    // The view points into the loaded module, so there is nothing to free.
    return {static_cast<const char*>(LockResource(hData)), SizeofResource(GetThisModule(), hResource)};
}

ULONG LockModule()
{
    return ++g_nLocks;
}

ULONG UnlockModule()
{
    return --g_nLocks;
}

bool IsModuleLocked()
{
    return g_nLocks != 0;
}
