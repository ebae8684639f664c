#include "outlook/BusyRetry.h"

#include "platform/ComError.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr DWORD LONGEST_PAUSE_MS = 100;

thread_local const CBusyRetry* t_pInnermost = nullptr;

bool IsBusy(HRESULT hr)
{
    return hr == RPC_E_CALL_REJECTED || hr == RPC_E_SERVERCALL_RETRYLATER || hr == RPC_E_SERVERCALL_REJECTED;
}

bool IsGone(HRESULT hr)
{
    return hr == RPC_E_DISCONNECTED || hr == RPC_E_SERVER_DIED || hr == RPC_E_SERVER_DIED_DNE ||
           hr == CO_E_OBJNOTCONNECTED || hr == HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE);
}

} // namespace

CBusyRetry::CBusyRetry(std::chrono::milliseconds patience, std::function<bool()> isStopRequested)
    : m_patience(patience), m_isStopRequested(std::move(isStopRequested)), m_pOuter(std::exchange(t_pInnermost, this))
{
}

CBusyRetry::~CBusyRetry()
{
    t_pInnermost = m_pOuter;
}

HRESULT CBusyRetry::Call(const std::function<HRESULT()>& call)
{
    return t_pInnermost ? t_pInnermost->Repeat(call) : call();
}

HRESULT CBusyRetry::Repeat(const std::function<HRESULT()>& call) const
{
    const auto deadline = std::chrono::steady_clock::now() + m_patience;
    for (DWORD nPause = 1;; nPause = std::min(nPause * 2, LONGEST_PAUSE_MS))
    {
        const HRESULT hr = call();
        if (IsGone(hr))
            throw CComError(hr);
        if (!IsBusy(hr))
            return hr;
        if (m_isStopRequested())
            throw CStopRequested();
        if (std::chrono::steady_clock::now() >= deadline)
            throw CComError(hr);
        Sleep(nPause);
    }
}
