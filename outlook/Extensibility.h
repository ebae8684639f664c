// The interface through which Office connects an add-in. We implement it, so its vtable order matters.
#pragma once

#include <oaidl.h>

constexpr IID IID__IDTExtensibility2{0xB65AD801, 0xABAF, 0x11D0, {0xBB, 0x8B, 0x00, 0xA0, 0xC9, 0x0F, 0x27, 0x44}};

struct _IDTExtensibility2 : IDispatch
{
    STDMETHOD(OnConnection)(IDispatch* pApplication, int nConnectMode, IDispatch* pAddInInst, SAFEARRAY** ppCustom) = 0;
    STDMETHOD(OnDisconnection)(int nRemoveMode, SAFEARRAY** ppCustom) = 0;
    STDMETHOD(OnAddInsUpdate)(SAFEARRAY** ppCustom) = 0;
    STDMETHOD(OnStartupComplete)(SAFEARRAY** ppCustom) = 0;
    STDMETHOD(OnBeginShutdown)(SAFEARRAY** ppCustom) = 0;
};

// Implements the interface's IDispatch half by hand, since Office's type library may not be registered.
class CExtensibilityDispatch : public _IDTExtensibility2
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT* pnCount) override;
    STDMETHODIMP GetTypeInfo(UINT nIndex, LCID lcid, ITypeInfo** ppTypeInfo) override;
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* aszNames, UINT nNames, LCID lcid, DISPID* anMembers) override;
    STDMETHODIMP Invoke(DISPID nMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pParameters, VARIANT* pResult,
                        EXCEPINFO* pException, UINT* pnWrongArgument) override;
};
