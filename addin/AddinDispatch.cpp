#include "addin/AddinDispatch.h"

#include "platform/ComError.h"
#include "platform/TypeLibrary.h"

HRESULT CAddinDispatch::GetTypeInfoCount(UINT* pnCount)
{
    if (!pnCount)
        return E_POINTER;
    *pnCount = 1;
    return S_OK;
}

HRESULT CAddinDispatch::GetTypeInfo(UINT nIndex, LCID, ITypeInfo** ppTypeInfo)
{
    if (!ppTypeInfo)
        return E_POINTER;
    *ppTypeInfo = nullptr;
    if (nIndex != 0)
        return DISP_E_BADINDEX;
    return ComBoundary([&] {
        *ppTypeInfo = CComPtr(TypeInfo()).Detach();
        return S_OK;
    });
}

HRESULT CAddinDispatch::GetIDsOfNames(REFIID, LPOLESTR* aszNames, UINT nNames, LCID, DISPID* anMembers)
{
    return ComBoundary([&] { return TypeInfo()->GetIDsOfNames(aszNames, nNames, anMembers); });
}

HRESULT CAddinDispatch::Invoke(DISPID nMember, REFIID, LCID, WORD wFlags, DISPPARAMS* pParameters, VARIANT* pResult,
                               EXCEPINFO* pException, UINT* pnWrongArgument)
{
    return ComBoundary(
        [&] { return TypeInfo()->Invoke(this, nMember, wFlags, pParameters, pResult, pException, pnWrongArgument); });
}

const CComPtr<ITypeInfo>& CAddinDispatch::TypeInfo()
{
    if (!m_spTypeInfo)
        m_spTypeInfo = LoadOwnTypeInfo(IID_IAddin);
    return m_spTypeInfo;
}
