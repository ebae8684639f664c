#pragma once

#include "platform/ComPtr.h"
#include "res/quorlix.h"

// Implements IAddin, which has no members beyond IDispatch, from the add-in's own type library.
class CAddinDispatch : public IAddin
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT* pnCount) override;
    STDMETHODIMP GetTypeInfo(UINT nIndex, LCID lcid, ITypeInfo** ppTypeInfo) override;
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* aszNames, UINT nNames, LCID lcid, DISPID* anMembers) override;
    STDMETHODIMP Invoke(DISPID nMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pParameters, VARIANT* pResult,
                        EXCEPINFO* pException, UINT* pnWrongArgument) override;

private:
    // Loaded when first needed, which for Outlook is never.
    const CComPtr<ITypeInfo>& TypeInfo();

    CComPtr<ITypeInfo> m_spTypeInfo;
};
