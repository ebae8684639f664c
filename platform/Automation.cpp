/*
 * Makes, converts and frees Automation's strings and variants so that each has one owner. A value
 * changes hands by emptying the place it came from, which keeps a destructor from freeing it
 * twice.
 */
#include "platform/Automation.h"

#include "platform/ComPtr.h"

#include <new>
#include <utility>

CBstr::CBstr(std::wstring_view text) : m_bstr(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
{
    if (!m_bstr)
        throw std::bad_alloc();
}

CBstr CBstr::Adopt(BSTR bstr)
{
    CBstr text;
    text.m_bstr.reset(bstr);
    return text;
}

CVariant::CVariant(CVariant&& other) noexcept : m_variant(std::exchange(other.m_variant, {})) {}

CVariant CVariant::FromNumber(int nValue)
{
    CVariant value(VT_I4);
    value.m_variant.lVal = nValue;
    return value;
}

CVariant CVariant::FromYesNo(bool bValue)
{
    CVariant value(VT_BOOL);
    value.m_variant.boolVal = bValue ? VARIANT_TRUE : VARIANT_FALSE;
    return value;
}

CVariant CVariant::FromDate(DATE dtValue)
{
    CVariant value(VT_DATE);
    value.m_variant.date = dtValue;
    return value;
}

CVariant CVariant::FromText(std::wstring_view text)
{
    CVariant value(VT_BSTR);
    // If the allocation throws, value is already a VT_BSTR with a null string, which VariantClear
    // accepts.
    value.m_variant.bstrVal = CBstr(text).Detach();
    return value;
}

CVariant CVariant::FromObject(IDispatch* pObject)
{
    CVariant value(VT_DISPATCH);
    // The CComPtr adds the reference and Detach leaves it in the variant, whose VariantClear
    // releases it.
    value.m_variant.pdispVal = CComPtr<IDispatch>(pObject).Detach();
    return value;
}

CVariant CVariant::Omitted()
{
    CVariant value(VT_ERROR);
    value.m_variant.scode = DISP_E_PARAMNOTFOUND;
    return value;
}

VARIANT* CVariant::Put()
{
    // Without this, a second call that writes into the same variant would leak the first value.
    VariantClear(&m_variant);
    return &m_variant;
}

HRESULT CVariant::ChangeType(VARTYPE vt)
{
    return m_variant.vt == vt ? S_OK : VariantChangeType(&m_variant, &m_variant, 0, vt);
}

CBstr CVariant::DetachText()
{
    // A value of another type gives an absent text and stays as it is.
    return m_variant.vt == VT_BSTR ? CBstr::Adopt(std::exchange(m_variant, {}).bstrVal) : CBstr();
}

CExceptionInfo::~CExceptionInfo()
{
    SysFreeString(m_info.bstrSource);
    SysFreeString(m_info.bstrDescription);
    SysFreeString(m_info.bstrHelpFile);
}
