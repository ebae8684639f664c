// Finds, connects and unloads the add-in as Outlook does: through the registry alone.
#pragma once

#include "tests/host/Com.h"

namespace host
{

inline constexpr IID EXTENSIBILITY_ID = {0xB65AD801, 0xABAF, 0x11D0, {0xBB, 0x8B, 0x00, 0xA0, 0xC9, 0x0F, 0x27, 0x44}};

// _IDTExtensibility2
struct IExtensibility : IDispatch
{
    STDMETHOD(OnConnection)(IDispatch* pApplication, int nConnectMode, IDispatch* pAddin, SAFEARRAY** ppCustom) = 0;
    STDMETHOD(OnDisconnection)(int nRemoveMode, SAFEARRAY** ppCustom) = 0;
    STDMETHOD(OnAddInsUpdate)(SAFEARRAY** ppCustom) = 0;
    STDMETHOD(OnStartupComplete)(SAFEARRAY** ppCustom) = 0;
    STDMETHOD(OnBeginShutdown)(SAFEARRAY** ppCustom) = 0;
};

class CAddinLoader
{
public:
    // Creates the first add-in that is registered to load at start-up; throws when there is none.
    CAddinLoader();
    // Disconnects and releases the add-in if that is still to do, and lets COM unload its DLL.
    ~CAddinLoader();

    IExtensibility& Addin() const { return *m_spAddin.Get(); }

    // These give the result of OnConnection and of OnDisconnection.
    HRESULT Connect(IDispatch* pApplication);
    HRESULT Disconnect();

    void Release() { m_spAddin.Reset(); }
    HRESULT CanUnloadNow() const;

private:
    std::wstring m_strModulePath;
    ComPtr<IExtensibility> m_spAddin;
    bool m_bConnected = false;
};

} // namespace host
