#include "outlook/Extensibility.h"

#include "platform/Automation.h"

#include <algorithm>
#include <array>

namespace
{

enum : DISPID
{
    DISPID_ON_CONNECTION = 1,
    DISPID_ON_DISCONNECTION,
    DISPID_ON_ADD_INS_UPDATE,
    DISPID_ON_STARTUP_COMPLETE,
    DISPID_ON_BEGIN_SHUTDOWN,
};

struct SMethod
{
    DISPID nMember;
    const wchar_t* szName;
    // The types of the arguments before the last one, the "custom" array that no one reads.
    std::initializer_list<VARTYPE> leadingArguments;
};

const SMethod METHODS[] = {
    {DISPID_ON_CONNECTION, L"OnConnection", {VT_DISPATCH, VT_I4, VT_DISPATCH}},
    {DISPID_ON_DISCONNECTION, L"OnDisconnection", {VT_I4}},
    {DISPID_ON_ADD_INS_UPDATE, L"OnAddInsUpdate", {}},
    {DISPID_ON_STARTUP_COMPLETE, L"OnStartupComplete", {}},
    {DISPID_ON_BEGIN_SHUTDOWN, L"OnBeginShutdown", {}},
};

using CLeadingArguments = std::array<CVariant, 3>;

HRESULT ReadArguments(const SMethod& method, DISPPARAMS* pParameters, CLeadingArguments& arguments, UINT* pnWrong)
{
    if (!pParameters)
        return E_POINTER;
    if (pParameters->cArgs != method.leadingArguments.size() + 1)
        return DISP_E_BADPARAMCOUNT;

    UINT nPosition = 0;
    UINT nIgnored = 0;
    for (const VARTYPE vt : method.leadingArguments)
    {
        const HRESULT hr =
            DispGetParam(pParameters, nPosition, vt, arguments[nPosition].Put(), pnWrong ? pnWrong : &nIgnored);
        if (FAILED(hr))
            return hr;
        ++nPosition;
    }
    return S_OK;
}

HRESULT CallMethod(_IDTExtensibility2& addin, DISPID nMember, const CLeadingArguments& arguments)
{
    SAFEARRAY* pCustom = nullptr;
    switch (nMember)
    {
    case DISPID_ON_CONNECTION:
        return addin.OnConnection(arguments[0].Get().pdispVal, arguments[1].Get().lVal, arguments[2].Get().pdispVal,
                                  &pCustom);
    case DISPID_ON_DISCONNECTION:
        return addin.OnDisconnection(arguments[0].Get().lVal, &pCustom);
    case DISPID_ON_ADD_INS_UPDATE:
        return addin.OnAddInsUpdate(&pCustom);
    case DISPID_ON_STARTUP_COMPLETE:
        return addin.OnStartupComplete(&pCustom);
    default:
        return addin.OnBeginShutdown(&pCustom);
    }
}

} // namespace

HRESULT CExtensibilityDispatch::GetTypeInfoCount(UINT* pnCount)
{
    if (!pnCount)
        return E_POINTER;
    *pnCount = 0;
    return S_OK;
}

HRESULT CExtensibilityDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** ppTypeInfo)
{
    if (!ppTypeInfo)
        return E_POINTER;
    *ppTypeInfo = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT CExtensibilityDispatch::GetIDsOfNames(REFIID, LPOLESTR* aszNames, UINT nNames, LCID, DISPID* anMembers)
{
    if (!aszNames || !anMembers || nNames == 0)
        return E_INVALIDARG;

    // Names after the first are those of arguments, which we take by position only.
    std::fill_n(anMembers, nNames, DISPID_UNKNOWN);
    for (const SMethod& method : METHODS)
    {
        if (_wcsicmp(method.szName, aszNames[0]) == 0)
            anMembers[0] = method.nMember;
    }
    return anMembers[nNames - 1] == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT CExtensibilityDispatch::Invoke(DISPID nMember, REFIID, LCID, WORD wFlags, DISPPARAMS* pParameters, VARIANT*,
                                       EXCEPINFO* pException, UINT* pnWrongArgument)
{
    const SMethod* pMethod = std::ranges::find(METHODS, nMember, &SMethod::nMember);
    if (pMethod == std::end(METHODS) || !(wFlags & DISPATCH_METHOD))
        return DISP_E_MEMBERNOTFOUND;

    CLeadingArguments arguments;
    if (const HRESULT hr = ReadArguments(*pMethod, pParameters, arguments, pnWrongArgument); FAILED(hr))
        return hr;

    const HRESULT hr = CallMethod(*this, nMember, arguments);
    if (SUCCEEDED(hr) || !pException)
        return hr;
    *pException = {.scode = hr};
    return DISP_E_EXCEPTION;
}
