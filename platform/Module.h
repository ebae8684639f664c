// The module that holds this code: its file, its resources and the locks that keep it loaded.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

HINSTANCE GetThisModule();
std::wstring GetThisModulePath();

// The bytes of a resource, which live as long as the module. Throws if there is no such resource.
std::string_view LoadResourceBytes(const wchar_t* szType, int nId);

// Both give the new number of locks.
ULONG LockModule();
ULONG UnlockModule();
bool IsModuleLocked();

class CModuleLock
{
public:
    CModuleLock() { LockModule(); }
    CModuleLock(const CModuleLock&) = delete;
    CModuleLock& operator=(const CModuleLock&) = delete;
    ~CModuleLock() { UnlockModule(); }
};
