/*
 * Carries every IDispatch call of the model from the client to the Serve method of the object
 * concerned. Invoke counts the call, checks thread, flags and arguments, asks the interceptor, and
 * only then serves; the other entry points take the shorter way through EnterPlumbing. Members
 * report trouble by throwing, and HandleException turns that into an HRESULT at the COM boundary.
 * Violations are also recorded on the server, whereas intended failures are not.
 */
#include "tests/host/objects/Object.h"

#include <algorithm>

namespace host
{
namespace
{

// No type library declares it, so it cannot be had through a proxy.
constexpr IID OWN_OBJECT_ID = {0x5d0f6c1e, 0x83b7, 0x4a52, {0x9e, 0x41, 0x27, 0xc8, 0x6b, 0x0d, 0xf3, 0x95}};

// Types must match exactly, with no conversion, which lets the Serve methods read fields such as
// lVal or pdispVal directly. An optional argument may be left out only in the COM manner, as
// VT_ERROR with DISP_E_PARAMNOTFOUND.
void CheckArgument(const VARIANT& argument, SParameter parameter)
{
    if (parameter.bOptional && argument.vt == VT_ERROR && argument.scode == DISP_E_PARAMNOTFOUND)
        return;
    if (argument.vt != parameter.vt)
        throw SViolation{DISP_E_TYPEMISMATCH, L"an argument has the wrong type"};
    if (argument.vt == VT_BOOL && argument.boolVal != VARIANT_TRUE && argument.boolVal != VARIANT_FALSE)
        throw SViolation{DISP_E_TYPEMISMATCH, L"a VT_BOOL is neither -1 nor 0"};
}

SRequest CheckRequest(const SMember* pMember, WORD wFlags, const DISPPARAMS* pParams)
{
    if (!pMember)
        throw SViolation{DISP_E_MEMBERNOTFOUND, L"the DISPID is not one of this interface"};
    if (!(pMember->wFlags & wFlags))
        throw SViolation{DISP_E_MEMBERNOTFOUND, L"it cannot be invoked with these flags"};
    if (!pParams)
        throw SViolation{E_INVALIDARG, L"there are no DISPPARAMS"};

    // A put needs the flag on both sides, the call's and the member's. A call flagged as method
    // and property get together passes if the member is either, and is not a put.
    const SRequest request{*pMember, (wFlags & pMember->wFlags & DISPATCH_PROPERTYPUT) != 0, *pParams};
    if (request.bPut && (pParams->cNamedArgs != 1 || pParams->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT))
        throw SViolation{DISP_E_PARAMNOTFOUND, L"a put must name its value DISPID_PROPERTYPUT"};
    if (!request.bPut && pParams->cNamedArgs != 0)
        throw SViolation{DISP_E_NONAMEDARGS, L"it takes no named arguments"};
    // Left-out optional arguments count too: a member with five parameters needs five arguments,
    // some of them perhaps marked as missing.
    if (pParams->cArgs != (request.bPut ? 1 : pMember->arrParameters.size()))
        throw SViolation{DISP_E_BADPARAMCOUNT, L"the number of arguments is wrong"};
    // COM passes arguments in reverse, which Argument undoes: of three, Argument(0) is rgvarg[2].
    // The value of a put is checked against the property's own type.
    for (size_t i = 0; i < pParams->cArgs; ++i)
        CheckArgument(request.Argument(i), request.bPut ? SParameter{pMember->vt} : pMember->arrParameters[i]);
    return request;
}

} // namespace

void SRequest::Obey(const FailList& fail) const
{
    if (fail.contains(member.strName))
        throw SFailure{};
}

_variant_t SRequest::Access(Properties& props) const
{
    if (!bPut)
        return ToVariant(ValueOf(props, member.strName), member.vt);
    props[std::wstring(member.strName)] = ToValue(Argument(0));
    return {};
}

// The count of references starts at 1, and New gives that one to the VARIANT without another
// AddRef. The counter is a reference into the server, which m_spServer keeps alive until after the
// destructor's body.
CObject::CObject(ServerPtr spServer, std::wstring_view strInterface, Counter SServer::*pLive)
    : m_spServer(std::move(spServer)), m_interface(Interface(strInterface)), m_nLive(*m_spServer.*pLive)
{
    ++m_nLive;
}

CObject::~CObject()
{
    --m_nLive;
}

CObject* CObject::From(IDispatch* pDispatch)
{
    // QueryInterface answers this id with the IDispatch of a CObject, which makes the cast below
    // valid. The reference is released on return, so the result is borrowed and lasts only as long
    // as the client's own reference.
    ComPtr<IDispatch> spOwn;
    if (pDispatch)
        pDispatch->QueryInterface(OWN_OBJECT_ID, reinterpret_cast<void**>(spOwn.GetAddressOf()));
    return static_cast<CObject*>(spOwn.Get());
}

HRESULT CObject::QueryInterface(REFIID riid, void** ppv)
{
    *ppv = nullptr;
    // Only the object's own interface passes through the interceptor; IUnknown and IDispatch are
    // given without asking, on any thread.
    if (m_interface.iid == riid)
    {
        if (const HRESULT hr = EnterPlumbing(m_interface.strName, L"QueryInterface"); FAILED(hr))
            return hr;
    }
    else if (riid != IID_IUnknown && riid != IID_IDispatch && riid != OWN_OBJECT_ID)
        return E_NOINTERFACE;

    *ppv = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

ULONG CObject::AddRef()
{
    return ++m_nReferences;
}

ULONG CObject::Release()
{
    // Kept in a local, because the member is gone once the object has deleted itself.
    const ULONG nReferences = --m_nReferences;
    if (nReferences == 0)
        delete this;
    return nReferences;
}

HRESULT CObject::GetTypeInfoCount(UINT* pnCount)
{
    *pnCount = 0;
    return S_OK;
}

HRESULT CObject::GetIDsOfNames(REFIID riid, LPOLESTR* pszNames, UINT nNames, LCID, DISPID* pIds)
try
{
    // Counted before any check, so refused lookups are included.
    ++m_spServer->nGetIDsOfNames;
    std::fill_n(pIds, nNames, DISPID_UNKNOWN);
    if (const HRESULT hr = EnterPlumbing(m_interface.strName, L"GetIDsOfNames"); FAILED(hr))
        return hr;
    if (riid != IID_NULL || nNames != 1)
        throw SViolation{E_INVALIDARG, L"one name is looked up at a time, with IID_NULL"};

    const SMember* pMember = m_interface.Find(pszNames[0]);
    if (!pMember)
        throw SViolation{DISP_E_UNKNOWNNAME, L"there is no such member"};
    // The id is the member's place in the interface's table: the third member gets idFirst + 2.
    pIds[0] = m_interface.idFirst + static_cast<DISPID>(pMember - m_interface.arrMembers.data());
    return S_OK;
}
catch (...)
{
    return HandleException(nNames ? pszNames[0] : L"GetIDsOfNames", nullptr);
}

HRESULT CObject::Invoke(DISPID id, REFIID riid, LCID, WORD wFlags, DISPPARAMS* pParams, VARIANT* pResult,
                        EXCEPINFO* pException, UINT*)
try
{
    ++m_spServer->nInvoke;
    CheckCaller();
    if (riid != IID_NULL)
        throw SViolation{DISP_E_UNKNOWNINTERFACE, L"the interface id must be IID_NULL"};
    const SRequest request = CheckRequest(m_interface.Find(id), wFlags, pParams);

    // Comes after the checks, so the interceptor sees only well-formed calls, and before Serve, so
    // whatever it changes affects the answer.
    const Answer answer =
        Ask(m_spServer->spInterceptor, {m_interface.strName, request.member.strName, request.bPut}, &request);
    if (answer == Answer::Fail)
        throw SFailure{};
    if (FAILED(static_cast<HRESULT>(answer)))
        return static_cast<HRESULT>(answer);

    // The member takes effect, but its result is dropped here, which releases any object it made;
    // the client gets Nothing. Other answers that are not failures give Nothing without serving at
    // all.
    if (answer == Answer::RunAndGiveNothing)
        Serve(request);
    _variant_t result = answer == Answer::Run ? Serve(request) : Nothing();
    // Detach hands ownership to the caller. Without pResult the variant frees the result itself.
    if (pResult)
        *pResult = result.Detach();
    return S_OK;
}
catch (...)
{
    const SMember* pMember = m_interface.Find(id);
    return HandleException(pMember ? pMember->strName : L"Invoke", pException);
}

// Lets no exception out, so it can be called from methods that have no try block of their own.
HRESULT CObject::EnterPlumbing(std::wstring_view strInterface, std::wstring_view strMethod) noexcept
try
{
    CheckCaller();
    return static_cast<HRESULT>(Ask(m_spServer->spPlumbingInterceptor, {strInterface, strMethod}, nullptr));
}
catch (...)
{
    return HandleException(strMethod, nullptr);
}

void CObject::CheckCaller() const
{
    if (GetCurrentThreadId() != m_spServer->dwThreadId)
        throw SViolation{RPC_E_WRONG_THREAD, L"it was called on the wrong thread"};
    if (m_spServer->bClosed)
        throw SViolation{RPC_E_DISCONNECTED, L"Outlook has shut down"};
}

// The interceptor is taken by value, so this call's share keeps it alive even if it replaces
// itself on the server while running.
Answer CObject::Ask(std::shared_ptr<Interceptor> spInterceptor, SCall call, const SRequest* pRequest) const
{
    if (!spInterceptor)
        return Answer::Run;
    Describe(call);
    if (pRequest)
        DescribeFetch(*pRequest, call);
    return (*spInterceptor)(call);
}

HRESULT CObject::HandleException(std::wstring_view strMember, EXCEPINFO* pException) const noexcept
{
    // Locked because a call on the wrong thread is itself a violation and gets recorded from that
    // thread.
    const auto Record = [&](const std::wstring& strWhat) {
        const std::lock_guard lock(m_spServer->violationsLock);
        m_spServer->arrViolations.push_back(std::wstring(m_interface.strName) + L'.' + std::wstring(strMember) + L": " +
                                            strWhat);
    };

    try
    {
        // Rethrows the exception being handled so as to sort it by type, so this may be called
        // only from within a catch block.
        throw;
    }
    catch (const SFailure& failure)
    {
        // The strings are allocated for the caller, who has to free them as usual for an
        // EXCEPINFO.
        if (pException)
            *pException = {.bstrSource = SysAllocString(L"Stand-in host"),
                           .bstrDescription = SysAllocString(failure.szDescription),
                           .scode = failure.scode};
        return DISP_E_EXCEPTION;
    }
    catch (const SViolation& violation)
    {
        Record(violation.szWhat);
        return violation.hr;
    }
    catch (const std::exception& error)
    {
        // An interceptor's slip, which must not pass for a failure that the test wanted.
        Record(FromUtf8(error.what()));
        return E_UNEXPECTED;
    }
}

} // namespace host
