// How a test watches calls and makes them go wrong.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace host
{

struct SCall
{
    std::wstring_view strInterface;
    std::wstring_view strMember;
    bool bPut = false;

    // What the call is made on, or what it fetches; empty when there is none.
    std::wstring strFolder; // the path of the folder, or of the item's folder
    std::wstring strLabel;
};

// Any other failure can be given as Answer{hr}. Only after Run and RunAndGiveNothing does the call take place.
enum class Answer : HRESULT
{
    Run = S_OK,
    Nothing = S_FALSE, // a success with a null VT_DISPATCH
    RunAndGiveNothing = 2,
    Fail = DISP_E_EXCEPTION,
    Rejected = RPC_E_CALL_REJECTED,
    RetryLater = RPC_E_SERVERCALL_RETRYLATER,
    Disconnected = RPC_E_DISCONNECTED,
    Broken = static_cast<HRESULT>(0x800706BE), // RPC_S_CALL_FAILED
};

// Runs on the host's thread. It may wait, pump messages, change the mailbox or replace itself.
using Interceptor = std::function<Answer(const SCall&)>;

} // namespace host
