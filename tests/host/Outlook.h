// The stand-in for Outlook's object model. It is strict, so that what passes here works in Outlook.
#pragma once

#include "tests/host/Com.h"
#include "tests/host/Interceptor.h"
#include "tests/host/Mailbox.h"
#include "tests/host/Toolbar.h"

namespace host
{

struct SServer;

struct SCounters
{
    int nInvoke;
    int nGetIDsOfNames;
    int nOpenItems;
    int nOpenItemsPeak;
    int nLiveObjects;        // the name space and everything below it
    int nLiveToolbarObjects; // the explorer and everything below it
    int nLiveApplications;
};

// Makes the calling thread a single-threaded apartment and serves every call on it. Objects that outlive the
// host answer RPC_E_DISCONNECTED.
class COutlook
{
public:
    explicit COutlook(CMailbox mailbox = CMailbox::WithDefaultFolders());
    ~COutlook();

    CMailbox& Mailbox() const;
    ComPtr<IDispatch> Application() const;

    const std::deque<SToolbar>& Toolbars() const;
    // The first button of the newest toolbar; throws when there is none.
    const SButton& Button() const;
    // Fires an event of that button, Click unless told otherwise, and gives the sink's answer, or
    // CONNECT_E_NOCONNECTION when nobody listens.
    HRESULT Click(DISPID idEvent = 1) const;

    // Asked before every well-formed Invoke.
    void Intercept(Interceptor interceptor);
    // Asked before "GetIDsOfNames", "FindConnectionPoint", "Advise", "Unadvise", and a "QueryInterface" for the
    // object's own interface or for "IConnectionPointContainer" (which strInterface then names).
    void InterceptPlumbing(Interceptor interceptor);

    // These three may be called from any thread.
    SCounters Counters() const;
    void ResetCounters(); // the calls and the peak
    // The calls that were refused as the caller's mistake: unknown member, wrong arguments, wrong thread.
    std::vector<std::wstring> Violations() const;

private:
    CApartment m_apartment;
    std::shared_ptr<SServer> m_spServer;
};

} // namespace host
