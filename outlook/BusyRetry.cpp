#include "outlook/BusyRetry.h"

#include "platform/ComError.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr DWORD LONGEST_PAUSE_MS = 100;
constexpr int FIRST_WIN32_RPC_ERROR = 1700;
constexpr int LAST_WIN32_RPC_ERROR = 1999;

thread_local const CBusyRetry* t_pInnermost = nullptr;

bool IsBusy(HRESULT hr)
{
    return hr == RPC_E_CALL_REJECTED || hr == RPC_E_SERVERCALL_RETRYLATER || hr == RPC_E_SERVERCALL_REJECTED;
}

// The call or its answer was lost on the way. An error of Outlook's own comes as DISP_E_EXCEPTION instead.
bool IsBroken(HRESULT hr)
{
    const bool bWin32Rpc = HRESULT_FACILITY(hr) == FACILITY_WIN32 && HRESULT_CODE(hr) >= FIRST_WIN32_RPC_ERROR &&
                           HRESULT_CODE(hr) <= LAST_WIN32_RPC_ERROR;
    return FAILED(hr) &&
           (HRESULT_FACILITY(hr) == FACILITY_RPC || bWin32Rpc || hr == E_OUTOFMEMORY || hr == CO_E_OBJNOTCONNECTED);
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
        if (!IsBusy(hr))
        {
            if (IsBroken(hr))
                throw CComError(hr);
            return hr;
        }
        if (m_isStopRequested())
            throw CStopRequested();
        if (std::chrono::steady_clock::now() >= deadline)
            throw CComError(hr);
        Sleep(nPause);
    }
}
