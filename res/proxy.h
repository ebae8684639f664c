// The entry points of the IAddin proxy/stub that is generated from quorlix.idl. They wrap the RPC
// run-time's NdrDll functions, and the DLL's own entry points consult them.
#pragma once

#include <windows.h>

extern "C" BOOL WINAPI ProxyDllMain(HINSTANCE hInstance, DWORD dwReason, void* pReserved);
STDAPI ProxyDllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv);
STDAPI ProxyDllCanUnloadNow();
STDAPI ProxyDllRegisterServer();
STDAPI ProxyDllUnregisterServer();
