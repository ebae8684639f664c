#include "tests/host/Outlook.h"

#include "tests/host/objects/ApplicationObject.h"

#include <filesystem>

namespace host
{
namespace
{

// An interface crosses apartments only when a registered type library declares it. Registering only ever writes
// the same values, so any number of processes can do it at once.
ComPtr<ITypeLib> RegisterTypeLibrary()
{
    std::wstring strPath = std::filesystem::absolute(HOST_TYPE_LIBRARY).make_preferred();
    ComPtr<ITypeLib> spLibrary;
    // REGKIND_NONE loads without registering, so the registration happens in the explicit call
    // below, where a failure is reported separately.
    Check(LoadTypeLibEx(strPath.c_str(), REGKIND_NONE, spLibrary.GetAddressOf()), L"Loading " + strPath);
    Check(RegisterTypeLib(spLibrary.Get(), strPath.data(), nullptr), L"Registering " + strPath);
    return spLibrary;
}

std::shared_ptr<Interceptor> Share(Interceptor interceptor)
{
    // An empty function becomes a null pointer, so passing {} removes an interceptor.
    return interceptor ? std::make_shared<Interceptor>(std::move(interceptor)) : nullptr;
}

} // namespace

COutlook::COutlook(CMailbox mailbox) : m_spServer(std::make_shared<SServer>())
{
    // Kept loaded, or Wine would parse it anew for each object that crosses apartments.
    static const ComPtr<ITypeLib> spLibrary = RegisterTypeLibrary();
    m_spServer->mailbox = std::move(mailbox);
}

COutlook::~COutlook()
{
    // Interceptors may refer to variables of the caller, so they are dropped here along with the
    // sinks.
    m_spServer->bClosed = true;
    Intercept({});
    InterceptPlumbing({});
    for (SToolbar& toolbar : m_spServer->toolbars)
        for (SButton& button : toolbar.buttons)
            button.DropSinks();
}

CMailbox& COutlook::Mailbox() const
{
    return m_spServer->mailbox;
}

ComPtr<IDispatch> COutlook::Application() const
{
    // Each call makes a new object. The returned pointer takes its own reference before the
    // temporary variant gives up its one.
    return NewApplicationObject(m_spServer).pdispVal;
}

const std::deque<SToolbar>& COutlook::Toolbars() const
{
    return m_spServer->toolbars;
}

const SButton& COutlook::Button() const
{
    if (Toolbars().empty() || Toolbars().back().buttons.empty())
        throw CError(L"the add-in has made no button");
    return Toolbars().back().buttons.front();
}

HRESULT COutlook::Click(DISPID idEvent) const
{
    VARIANT_BOOL bCancelDefault = VARIANT_FALSE;
    // DISPPARAMS lists arguments last to first: the button is the first parameter, and the
    // by-reference flag is the second.
    _variant_t arguments[] = {{}, Button().pObject};
    arguments[0].vt = VT_BYREF | VT_BOOL;
    arguments[0].pboolVal = &bCancelDefault;
    DISPPARAMS params{arguments, nullptr, 2, 0};

    // With several sinks the answer of the last one called is returned.
    HRESULT hr = CONNECT_E_NOCONNECTION;
    // A copy, since a sink may unsubscribe while it is called.
    for (const auto sinks = Button().sinks; const auto& [dwCookie, spSink] : sinks)
        hr =
            spSink->Invoke(idEvent, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
    return hr;
}

void COutlook::Intercept(Interceptor interceptor)
{
    m_spServer->spInterceptor = Share(std::move(interceptor));
}

void COutlook::InterceptPlumbing(Interceptor interceptor)
{
    m_spServer->spPlumbingInterceptor = Share(std::move(interceptor));
}

SCounters COutlook::Counters() const
{
    const SServer& server = *m_spServer;
    return {server.nInvoke,      server.nGetIDsOfNames,      server.nOpenItems,       server.nOpenItemsPeak,
            server.nLiveObjects, server.nLiveToolbarObjects, server.nLiveApplications};
}

void COutlook::ResetCounters()
{
    m_spServer->nInvoke = 0;
    m_spServer->nGetIDsOfNames = 0;
    // The peak restarts from the items open now: with 2 open and a peak of 5 it becomes 2, not 0.
    m_spServer->nOpenItemsPeak = m_spServer->nOpenItems.load();
}

std::vector<std::wstring> COutlook::Violations() const
{
    const std::lock_guard lock(m_spServer->violationsLock);
    return m_spServer->arrViolations;
}

} // namespace host
