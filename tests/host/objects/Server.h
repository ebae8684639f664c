// What the objects of one host share. They keep it alive, since a client may hold them for too long.
#pragma once

#include "tests/host/Interceptor.h"
#include "tests/host/Mailbox.h"
#include "tests/host/Toolbar.h"

#include <atomic>
#include <mutex>

namespace host
{

using Counter = std::atomic<int>;

struct SServer
{
    const DWORD dwThreadId = GetCurrentThreadId();
    bool bClosed = false;
    CMailbox mailbox;
    std::deque<SToolbar> toolbars;

    // Shared with the call that is running them, so that they can be replaced meanwhile.
    std::shared_ptr<Interceptor> spInterceptor;
    std::shared_ptr<Interceptor> spPlumbingInterceptor;

    Counter nInvoke;
    Counter nGetIDsOfNames;
    Counter nOpenItems;
    Counter nOpenItemsPeak;
    Counter nLiveObjects;
    Counter nLiveToolbarObjects;
    Counter nLiveApplications;

    std::mutex violationsLock;
    std::vector<std::wstring> arrViolations;
};

using ServerPtr = std::shared_ptr<SServer>;

} // namespace host
