#pragma once

#include <windows.h>

#include <chrono>
#include <exception>
#include <functional>

// Ends a piece of work because the user asked for that.
class CStopRequested : public std::exception
{
public:
    const char* what() const noexcept override { return "stop requested"; }
};

// A busy Outlook rejects calls from other threads, and a multithreaded apartment has no message filter
// to repeat them. While an object of this class lives, its thread's calls to Outlook are repeated
// instead, and no call that did not reach Outlook can be mistaken for a property that is unreadable:
// it throws CStopRequested, or CComError when the patience runs out or the call breaks on its way.
class CBusyRetry
{
public:
    CBusyRetry(std::chrono::milliseconds patience, std::function<bool()> isStopRequested);
    CBusyRetry(const CBusyRetry&) = delete;
    CBusyRetry& operator=(const CBusyRetry&) = delete;
    ~CBusyRetry();

    // Makes the call under the thread's innermost CBusyRetry, or just once if it has none.
    static HRESULT Call(const std::function<HRESULT()>& call);

private:
    HRESULT Repeat(const std::function<HRESULT()>& call) const;

    std::chrono::milliseconds m_patience;
    std::function<bool()> m_isStopRequested;
    const CBusyRetry* m_pOuter;
};
