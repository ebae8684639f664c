#pragma once

#include "platform/ComPtr.h"
#include "platform/Module.h"

#include <utility>

// Completes a class that implements COM interfaces with IUnknown and a lock on the module. The class
// names its interfaces in `IUnknown* FindInterface(REFIID)`, which gives null for any other id.
// The object belongs to one apartment, so its count is a plain one.
template <class T>
class CComObject final : public T
{
public:
    template <class... TArgs>
    static CComPtr<T> Create(TArgs&&... args)
    {
        return CComPtr<T>(new CComObject(nullptr, std::forward<TArgs>(args)...));
    }

    // Gives the object's own IUnknown. With an outer object, every other interface delegates to that.
    static CComPtr<IUnknown> CreateInner(IUnknown* pOuter)
    {
        return CComPtr<IUnknown>(&(new CComObject(pOuter))->m_inner);
    }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override { return m_pControlling->QueryInterface(riid, ppv); }
    STDMETHODIMP_(ULONG) AddRef() override { return m_pControlling->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_pControlling->Release(); }

private:
    class CInnerUnknown final : public IUnknown
    {
    public:
        explicit CInnerUnknown(CComObject& object) : m_object(object) {}

        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
        {
            if (!ppv)
                return E_POINTER;
            *ppv = CComPtr<IUnknown>(riid == IID_IUnknown ? this : m_object.FindInterface(riid)).Detach();
            return *ppv ? S_OK : E_NOINTERFACE;
        }

        STDMETHODIMP_(ULONG) AddRef() override { return ++m_nReferences; }

        STDMETHODIMP_(ULONG) Release() override
        {
            const ULONG nLeft = --m_nReferences;
            if (nLeft == 0)
                delete &m_object;
            return nLeft;
        }

    private:
        CComObject& m_object;
        ULONG m_nReferences = 0;
    };

    template <class... TArgs>
    explicit CComObject(IUnknown* pOuter, TArgs&&... args)
        : T(std::forward<TArgs>(args)...), m_pControlling(pOuter ? pOuter : &m_inner)
    {
    }

    CModuleLock m_lock;
    CInnerUnknown m_inner{*this};
    IUnknown* m_pControlling;
};
