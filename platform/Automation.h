// Owners of OLE Automation's values.
#pragma once

#include "platform/Handle.h"

#include <oleauto.h>

#include <string>
#include <string_view>

// A text as Automation passes it. It is either absent (a null BSTR) or present, and then may be empty.
class CBstr
{
public:
    CBstr() = default;
    explicit CBstr(std::wstring_view text);
    static CBstr Adopt(BSTR bstr);

    bool IsAbsent() const { return !m_bstr; }

    // The text up to its first zero; empty when absent.
    std::wstring_view View() const { return m_bstr ? m_bstr.get() : std::wstring_view(); }
    std::wstring ToString() const { return std::wstring(View()); }

    BSTR Detach() { return m_bstr.release(); }

    // Code unit by code unit. An absent text equals only another absent text.
    bool operator==(const CBstr& other) const { return IsAbsent() == other.IsAbsent() && View() == other.View(); }

private:
    COwnedHandle<BSTR, SysFreeString> m_bstr;
};

class CVariant
{
public:
    CVariant() = default;
    CVariant(CVariant&& other) noexcept;
    CVariant& operator=(CVariant&&) = delete;
    ~CVariant() { VariantClear(&m_variant); }

    static CVariant FromNumber(int nValue);
    static CVariant FromYesNo(bool bValue);
    static CVariant FromDate(DATE dtValue);
    static CVariant FromText(std::wstring_view text);
    static CVariant FromObject(IDispatch* pObject);
    // An optional argument that is left out.
    static CVariant Omitted();

    const VARIANT& Get() const { return m_variant; }

    // The place into which a call writes a value for us to own.
    VARIANT* Put();

    HRESULT ChangeType(VARTYPE vt);

    // Takes the string out of a value of the type VT_BSTR.
    CBstr DetachText();

private:
    explicit CVariant(VARTYPE vt) { m_variant.vt = vt; }

    VARIANT m_variant{};
};

// What a member that answers DISP_E_EXCEPTION tells of its failure.
class CExceptionInfo
{
public:
    CExceptionInfo() = default;
    CExceptionInfo(const CExceptionInfo&) = delete;
    CExceptionInfo& operator=(const CExceptionInfo&) = delete;
    ~CExceptionInfo();

    EXCEPINFO* Put() { return &m_info; }

    // Always a failure, even if the member named none.
    HRESULT Code() const { return FAILED(m_info.scode) ? m_info.scode : DISP_E_EXCEPTION; }

private:
    EXCEPINFO m_info{};
};
