/*
 * Turns a member name and its arguments into a late-bound call on an Outlook object. Get, Call and
 * Put all end in Invoke, which has the object's CInterface find the DISPID, in its cache or by
 * asking the object, and then makes the call through CBusyRetry. The typed getters and QueryGiven
 * check or convert the returned variant. A failed member call comes back as a CResult or HRESULT,
 * but a call on an empty wrapper throws.
 */
#include "outlook/OutlookObject.h"

#include "outlook/BusyRetry.h"
#include "platform/ComError.h"

#include <ranges>
#include <vector>

namespace
{

template <class T>
CResult<T> Convert(CResult<CVariant> given, VARTYPE vt, T (*pfnRead)(const VARIANT&))
{
    if (given.Failed())
        return CResult<T>::Failure(given.Code());
    // CVariant can be moved but not copied, so the value is taken out and converted in place. A
    // VT_I2 holding 3 becomes a VT_I4 holding 3 before pfnRead looks at lVal.
    CVariant value = std::move(given).Value();
    const HRESULT hr = value.ChangeType(vt);
    return FAILED(hr) ? CResult<T>::Failure(hr) : pfnRead(value.Get());
}

} // namespace

const CInterface CInterface::UNKNOWN;

CResult<CComPtr<IDispatch>> CInterface::Query(IDispatch* pObject) const
{
    // Null is passed on as a success, so "no object" stays distinct from a failed query. Without
    // an id the result is the same pointer with one more reference.
    if (!pObject || !m_iid)
        return CComPtr<IDispatch>(pObject);

    // Every interface that we ask for is dual: it begins with IDispatch.
    CComPtr<IDispatch> spInterface;
    const HRESULT hr = CBusyRetry::Call([&] { return pObject->QueryInterface(*m_iid, spInterface.PutVoid()); });
    return FAILED(hr) ? CResult<CComPtr<IDispatch>>::Failure(hr) : std::move(spInterface);
}

CComPtr<IDispatch> CInterface::QueryIfSupported(IDispatch* pObject) const
{
    CResult<CComPtr<IDispatch>> queried = Query(pObject);
    // E_NOINTERFACE is let through because a failed result holds a null pointer, which is what the
    // last line returns.
    if (queried.Code() != E_NOINTERFACE)
        ThrowIfFailed(queried.Code());
    return std::move(queried).Value();
}

CComPtr<IDispatch> CInterface::TryQuery(IDispatch* pObject) const
{
    CComPtr<IDispatch> spInterface;
    // Unlike Query, this gives null for an interface without an id, not the object itself.
    if (pObject && m_iid)
        pObject->QueryInterface(*m_iid, spInterface.PutVoid());
    return spInterface;
}

CResult<DISPID> CInterface::FindMember(IDispatch* pObject, const wchar_t* szName) const
{
    {
        const std::scoped_lock lock(m_mutex);
        if (const auto itMember = m_members.find(std::wstring_view(szName)); itMember != m_members.end())
            return itMember->second;
    }

    // Asked outside the lock: the call runs on Outlook's thread, which may want the lock itself.
    LPOLESTR pName = const_cast<LPOLESTR>(szName);
    DISPID nMember = DISPID_UNKNOWN;
    const HRESULT hr =
        CBusyRetry::Call([&] { return pObject->GetIDsOfNames(IID_NULL, &pName, 1, LOCALE_USER_DEFAULT, &nMember); });
    if (FAILED(hr))
        return CResult<DISPID>::Failure(hr);

    // Two threads may both have missed the name and asked. emplace then keeps the entry that came
    // first.
    const std::scoped_lock lock(m_mutex);
    if (this != &UNKNOWN)
        m_members.emplace(szName, nMember);
    return nMember;
}

// Only the address of the type is kept, so the CInterface must outlive this object and its copies.
COutlookObject::COutlookObject(CComPtr<IDispatch> spObject, const CInterface& type)
    : m_spObject(std::move(spObject)), m_pInterface(&type)
{
}

CResult<CVariant> COutlookObject::Get(const wchar_t* szProperty) const
{
    return Invoke(DISPATCH_PROPERTYGET, szProperty, {});
}

CResult<CVariant> COutlookObject::Call(const wchar_t* szMethod, CArguments arguments) const
{
    return Invoke(DISPATCH_METHOD, szMethod, arguments);
}

HRESULT COutlookObject::Put(const wchar_t* szProperty, CVariant value) const
{
    return Invoke(DISPATCH_PROPERTYPUT, szProperty, {std::move(value)}).Code();
}

CResult<CBstr> COutlookObject::GetText(const wchar_t* szProperty) const
{
    CResult<CVariant> given = Get(szProperty);
    if (given.Failed())
        return CResult<CBstr>::Failure(given.Code());

    // A missing text may come as VT_EMPTY or VT_NULL, and DetachText turns both into an absent
    // one. A number is refused rather than formatted as text.
    const VARTYPE vt = given.Value().Get().vt;
    if (vt != VT_BSTR && vt != VT_EMPTY && vt != VT_NULL)
        return CResult<CBstr>::Failure(DISP_E_TYPEMISMATCH);
    return std::move(given).Value().DetachText();
}

CResult<int> COutlookObject::GetNumber(const wchar_t* szProperty) const
{
    return Convert<int>(Get(szProperty), VT_I4, [](const VARIANT& value) -> int { return value.lVal; });
}

CResult<DATE> COutlookObject::GetDate(const wchar_t* szProperty) const
{
    return Convert<DATE>(Get(szProperty), VT_DATE, [](const VARIANT& value) { return value.date; });
}

CResult<VARIANT_BOOL> COutlookObject::GetYesNo(const wchar_t* szProperty) const
{
    return Convert<VARIANT_BOOL>(Get(szProperty), VT_BOOL, [](const VARIANT& value) { return value.boolVal; });
}

CResult<CComPtr<IDispatch>> COutlookObject::QueryGiven(const CResult<CVariant>& given, const CInterface& type)
{
    using CQueried = CResult<CComPtr<IDispatch>>;
    if (given.Failed())
        return CQueried::Failure(given.Code());

    const VARIANT& value = given.Value().Get();
    // A null pdispVal passes through Query as a success, so it means "Nothing" just as VT_EMPTY
    // does below.
    if (value.vt == VT_DISPATCH)
        return type.Query(value.pdispVal);
    return value.vt == VT_EMPTY ? CComPtr<IDispatch>() : CQueried::Failure(DISP_E_TYPEMISMATCH);
}

CResult<CVariant> COutlookObject::Invoke(WORD wFlags, const wchar_t* szMember, CArguments arguments) const
{
    if (!m_spObject)
        throw CComError(E_POINTER);

    const CResult<DISPID> member = m_pInterface->FindMember(m_spObject.Get(), szMember);
    if (member.Failed())
        return CResult<CVariant>::Failure(member.Code());

    // Arguments go last first. These copies only borrow what the arguments own.
    std::vector<VARIANT> arrArguments;
    for (const CVariant& argument : std::views::reverse(arguments))
        arrArguments.push_back(argument.Get());

    // Automation wants the value of a property put as an argument named DISPID_PROPERTYPUT. A put
    // thus passes 1 argument of which 1 is named, Move passes 1 and 0, and a property read 0 and
    // 0.
    const bool bPut = wFlags == DISPATCH_PROPERTYPUT;
    DISPID nValueName = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{arrArguments.data(), bPut ? &nValueName : nullptr, static_cast<UINT>(arrArguments.size()),
                          bPut ? 1U : 0U};

    CVariant result;
    CExceptionInfo exception;
    const HRESULT hr = CBusyRetry::Call([&] {
        return m_spObject->Invoke(member.Value(), IID_NULL, LOCALE_USER_DEFAULT, wFlags, &parameters,
                                  bPut ? nullptr : result.Put(), exception.Put(), nullptr);
    });
    if (FAILED(hr))
        return CResult<CVariant>::Failure(hr == DISP_E_EXCEPTION ? exception.Code() : hr);
    return result;
}
