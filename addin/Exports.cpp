// The entry point of the DLL and its four exports.

#include "addin/Addin.h"
#include "addin/Registration.h"
#include "platform/ClassFactory.h"
#include "res/proxy.h"
#include "shell/SessionState.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, void* pReserved)
{
    // When the whole process ends, Outlook has shut down and must not be called any more.
    if (dwReason == DLL_PROCESS_DETACH && pReserved)
        g_spApp.Abandon();
    return ProxyDllMain(hInstance, dwReason, pReserved);
}

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    if (const HRESULT hr = ProxyDllGetClassObject(rclsid, riid, ppv); SUCCEEDED(hr))
        return hr;

    *ppv = nullptr;
    if (rclsid != CLSID_Addin)
        return CLASS_E_CLASSNOTAVAILABLE;
    return CClassFactory<CAddin>::Instance().QueryInterface(riid, ppv);
}

STDAPI DllCanUnloadNow()
{
    if (const HRESULT hr = ProxyDllCanUnloadNow(); hr != S_OK)
        return hr;
    return IsModuleLocked() ? S_FALSE : S_OK;
}

STDAPI DllRegisterServer()
{
    return ComBoundary([] {
        RegisterServer();
        return ProxyDllRegisterServer();
    });
}

STDAPI DllUnregisterServer()
{
    return ComBoundary([] {
        UnregisterServer();
        // Removing keys that are missing would fail, so they are first written again.
        ThrowIfFailed(ProxyDllRegisterServer());
        return ProxyDllUnregisterServer();
    });
}
