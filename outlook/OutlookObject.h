// Office's type libraries are not at hand, and a guessed vtable slot or DISPID would crash Outlook.
// So every object is asked for its interface by id, and its members are called by name.
#pragma once

#include "outlook/Result.h"
#include "platform/Automation.h"
#include "platform/ComPtr.h"

#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>

// An id from the block in which Outlook and Office number their interfaces.
constexpr IID OfficeInterfaceID(unsigned long nNumber)
{
    return {nNumber, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
}

// One interface of the object model, with the DISPIDs of the members that have been called on it.
class CInterface
{
public:
    // For an object whose type is not known. Its DISPIDs hold for no other, so they are not kept.
    static const CInterface UNKNOWN;

    // An interface with no id of its own here is reached as the object's plain IDispatch.
    CInterface() = default;
    explicit CInterface(const IID& iid) : m_iid(iid) {}

    CResult<CComPtr<IDispatch>> Query(IDispatch* pObject) const;
    // Null if the object is null or of another type; any other failure throws CComError.
    CComPtr<IDispatch> QueryIfSupported(IDispatch* pObject) const;
    // Asks just once and throws nothing; null after any failure.
    CComPtr<IDispatch> TryQuery(IDispatch* pObject) const;

    CResult<DISPID> FindMember(IDispatch* pObject, const wchar_t* szName) const;

private:
    std::optional<IID> m_iid;
    mutable std::mutex m_mutex;
    mutable std::map<std::wstring, DISPID, std::less<>> m_members;
};

// A reference to an object of Outlook's, or to nothing. A call on nothing throws CComError(E_POINTER).
class COutlookObject
{
public:
    COutlookObject() = default;
    COutlookObject(CComPtr<IDispatch> spObject, const CInterface& type);

    explicit operator bool() const { return static_cast<bool>(m_spObject); }
    IDispatch* GetDispatch() const { return m_spObject.Get(); }

    // Lets go of the object without calling it, for when Outlook has shut down already.
    void Abandon() { m_spObject.Detach(); }

protected:
    using CArguments = std::initializer_list<CVariant>;

    CResult<CVariant> Get(const wchar_t* szProperty) const;
    CResult<CVariant> Call(const wchar_t* szMethod, CArguments arguments = {}) const;
    HRESULT Put(const wchar_t* szProperty, CVariant value) const;

    CResult<CBstr> GetText(const wchar_t* szProperty) const;
    CResult<int> GetNumber(const wchar_t* szProperty) const;
    CResult<DATE> GetDate(const wchar_t* szProperty) const;
    CResult<VARIANT_BOOL> GetYesNo(const wchar_t* szProperty) const;

    // The object that a member gave, asked for an interface.
    template <class T>
    static CResult<T> As(const CResult<CVariant>& given, const CInterface& type = T::TYPE)
    {
        CResult<CComPtr<IDispatch>> object = QueryGiven(given, type);
        if (object.Failed())
            return CResult<T>::Failure(object.Code());
        return T(std::move(object).Value(), type);
    }

    const CInterface& GetInterface() const { return *m_pInterface; }

private:
    static CResult<CComPtr<IDispatch>> QueryGiven(const CResult<CVariant>& given, const CInterface& type);
    CResult<CVariant> Invoke(WORD wFlags, const wchar_t* szMember, CArguments arguments) const;

    CComPtr<IDispatch> m_spObject;
    const CInterface* m_pInterface = nullptr;
};
