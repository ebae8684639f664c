#pragma once

#include "addin/AddinDispatch.h"
#include "addin/ButtonSink.h"
#include "outlook/Application.h"
#include "outlook/Extensibility.h"
#include "platform/Marshalling.h"

#include <optional>

// The object that Outlook creates when it loads the add-in. Every call arrives on Outlook's own thread.
class CAddin : public CAddinDispatch, public CExtensibilityDispatch, public ISupportErrorInfo
{
public:
    // Defined with the rest of the registration.
    static HRESULT UpdateRegistry(BOOL bRegister);

    STDMETHODIMP OnConnection(IDispatch* pApplication, int, IDispatch*, SAFEARRAY**) override;
    STDMETHODIMP OnDisconnection(int, SAFEARRAY**) override;
    STDMETHODIMP OnAddInsUpdate(SAFEARRAY**) override { return E_NOTIMPL; }
    STDMETHODIMP OnStartupComplete(SAFEARRAY**) override { return E_NOTIMPL; }
    STDMETHODIMP OnBeginShutdown(SAFEARRAY**) override { return E_NOTIMPL; }

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID riid) override;

protected:
    CAddin();
    ~CAddin();

    IUnknown* FindInterface(REFIID riid);

private:
    static constexpr DWORD NO_COOKIE = 0xFEFEFEFE;

    HRESULT Connect(IDispatch* pApplication);
    HRESULT AddToolbar(const CCommandBars& commandBars);
    HRESULT SubscribeToButton();
    void OnClickButton();

    std::optional<CMultithreadedApartment> m_apartment;
    CComPtr<CButtonSink> m_spSink;
    CCommandBarButton m_spButton;
    CApplication m_spApp;
    DWORD m_dwEventCookie = NO_COOKIE;
    bool m_bConnected = false;
    bool m_bInSession = false;
};
