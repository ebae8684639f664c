/*
 * Offers a single static factory for T whose AddRef and Release count on the module instead of on
 * the factory, so no release ever destroys it.
 */
#pragma once

#include "platform/ComError.h"
#include "platform/ComObject.h"

// The class object of T. It lives as long as the module, which its references keep loaded.
template <class T>
class CClassFactory final : public IClassFactory
{
public:
    static CClassFactory& Instance()
    {
        static CClassFactory s_factory;
        return s_factory;
    }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        const bool bKnown = riid == IID_IUnknown || riid == IID_IClassFactory;
        *ppv = CComPtr<IClassFactory>(bKnown ? this : nullptr).Detach();
        return bKnown ? S_OK : E_NOINTERFACE;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return LockModule(); }
    STDMETHODIMP_(ULONG) Release() override { return UnlockModule(); }

    STDMETHODIMP CreateInstance(IUnknown* pOuter, REFIID riid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        // An outer object must take the inner IUnknown, the one interface that does not delegate
        // back to it.
        if (pOuter && riid != IID_IUnknown)
            return CLASS_E_NOAGGREGATION;
        // The temporary reference from CreateInner keeps the object alive during the query and
        // deletes it if the query fails.
        return ComBoundary([&] { return CComObject<T>::CreateInner(pOuter)->QueryInterface(riid, ppv); });
    }

    STDMETHODIMP LockServer(BOOL bLock) override
    {
        bLock ? LockModule() : UnlockModule();
        return S_OK;
    }

private:
    CClassFactory() = default;
};
