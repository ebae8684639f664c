// The base of all objects of the model: an IDispatch that checks each call against its interface.
#pragma once

#include "tests/host/Interfaces.h"
#include "tests/host/objects/Server.h"
#include "tests/host/objects/Variant.h"

namespace host
{

// Thrown by a member that fails; the caller gets DISP_E_EXCEPTION.
struct SFailure
{
    const wchar_t* szDescription = L"The operation failed.";
    SCODE scode = E_FAIL;
};

// Thrown when the caller is at fault; it is recorded among the violations.
struct SViolation
{
    HRESULT hr;
    const wchar_t* szWhat;
};

// A call whose flags and arguments have been checked.
struct SRequest
{
    const SMember& member;
    bool bPut;
    const DISPPARAMS& params;

    bool Is(std::wstring_view strName) const { return member.strName == strName; }
    const VARIANT& Argument(size_t nIndex) const { return params.rgvarg[params.cArgs - 1 - nIndex]; }

    // Fails the call if the list names its member.
    void Obey(const FailList& fail) const;
    // Gets or puts the property.
    _variant_t Access(Properties& props) const;
    // The element that a call of Item asks for, or null.
    template <class Element>
    const Element* ElementOf(const std::vector<Element>& elements) const
    {
        const LONG nIndex = Argument(0).lVal;
        return nIndex >= 1 && nIndex <= std::ssize(elements) ? &elements[nIndex - 1] : nullptr;
    }
};

inline constexpr SFailure OUT_OF_BOUNDS{L"Array index out of bounds."};

class CObject : public IDispatch
{
public:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetTypeInfoCount(UINT* pnCount) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* pszNames, UINT nNames, LCID, DISPID* pIds) override;
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID, WORD wFlags, DISPPARAMS* pParams, VARIANT* pResult,
                        EXCEPINFO* pException, UINT*) override;

    // The object behind a pointer that a client handed in; null when it is not one of ours.
    static CObject* From(IDispatch* pDispatch);

protected:
    // While it lives, the object counts in one of the server's counters.
    CObject(ServerPtr spServer, std::wstring_view strInterface, Counter SServer::*pLive = &SServer::nLiveObjects);
    virtual ~CObject();

    virtual _variant_t Serve(const SRequest& request) = 0;
    // Fill in what the object, or else the request, is about.
    virtual void Describe(SCall&) const {}
    virtual void DescribeFetch(const SRequest&, SCall&) const {}

    // The way into every method but Invoke: a failure when the thread is wrong or the test says so.
    HRESULT EnterPlumbing(std::wstring_view strInterface, std::wstring_view strMethod) noexcept;

    const ServerPtr m_spServer;
    const SInterface& m_interface;

private:
    void CheckCaller() const;
    Answer Ask(std::shared_ptr<Interceptor> spInterceptor, SCall call, const SRequest* pRequest) const;
    HRESULT HandleException(std::wstring_view strMember, EXCEPINFO* pException) const noexcept;

    Counter& m_nLive;
    std::atomic<ULONG> m_nReferences = 1;
};

// A new object, owned by the VARIANT.
template <class Object, class... Arguments>
_variant_t New(Arguments&&... arguments)
{
    return {static_cast<IDispatch*>(new Object(std::forward<Arguments>(arguments)...)), false};
}

} // namespace host
