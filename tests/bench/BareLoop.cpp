/*
 * Reads every e-mail of the Inbox through raw IDispatch calls from a robot thread, while the
 * calling thread serves those calls. The application is marshalled before the robot starts, since
 * its thread sits in another apartment and needs a proxy of its own. Counters are reset before the
 * run and checked after it, so the few calls that fetch the folder have to fit into the allowance
 * for setting up.
 */
#include "tests/bench/BareLoop.h"

#include "outlook/Application.h"
#include "platform/Marshalling.h"
#include "tests/host/Interfaces.h"
#include "tests/host/robot/Robot.h"

namespace bench
{
namespace
{

// Ids run on from idFirst in the order of arrMembers, so a member's position gives its id: Item is
// at position 1 of _Items, whose idFirst is 10000, and gets 10001. The name must exist, because a
// null from Find is not caught here.
DISPID MemberId(const host::SInterface& owner, std::wstring_view strMember)
{
    return owner.idFirst + static_cast<DISPID>(owner.Find(strMember) - owner.arrMembers.data());
}

_variant_t Invoke(IDispatch* pObject, DISPID id, WORD wFlags, VARIANT* pArgument = nullptr)
{
    DISPPARAMS params{pArgument, nullptr, pArgument ? 1U : 0U, 0};
    _variant_t result;
    host::Check(pObject->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, wFlags, &params, &result, nullptr, nullptr),
                L"Invoke");
    return result;
}

void ReadEmails(IDispatch* pItems, int nItems)
{
    const host::SInterface& mailItem = host::Interface(L"_MailItem");
    const DISPID idItem = MemberId(host::Interface(L"_Items"), L"Item");
    std::vector<DISPID> arrProperties;
    for (const wchar_t* szName : {L"ReceivedTime", L"EntryID", L"Subject", L"SenderEmailAddress", L"Body"})
        arrProperties.push_back(MemberId(mailItem, szName));

    for (long i = nItems; i >= 1; --i)
    {
        // A long makes a VT_I4, the type that Item declares for its one parameter.
        _variant_t index(i);
        host::ComPtr<IDispatch> spEmail;
        host::Check(Invoke(pItems, idItem, DISPATCH_METHOD, &index)
                        .pdispVal->QueryInterface(*mailItem.iid, reinterpret_cast<void**>(spEmail.GetAddressOf())),
                    L"QueryInterface");
        for (const DISPID id : arrProperties)
            Invoke(spEmail.Get(), id, DISPATCH_PROPERTYGET);
    }
}

} // namespace

Milliseconds TimeBareLoop(CWorkload& workload)
{
    CMarshalledObject application(workload.Outlook().Application().Get());
    workload.Outlook().ResetCounters();

    Milliseconds time{};
    const auto Loop = [&](host::CRobot&) {
        // Declared first, so that it is destroyed last, after the proxies below have been
        // released.
        const host::CApartment apartment(COINIT_MULTITHREADED);
        const CNameSpace nameSpace = CApplication::From(application.Unmarshal().Get()).GetNamespace().Value();
        const CItems items = nameSpace.GetDefaultFolder(olFolderInbox).Value().GetItems().Value();
        const CStopwatch stopwatch;
        ReadEmails(items.GetDispatch(), workload.Items());
        time = stopwatch.Elapsed();
    };
    // With no action of its own, this thread serves the calls from a plain message loop, as a dialog does.
    host::CRobot::Run([] {}, Loop);

    workload.CheckCalls();
    return time;
}

} // namespace bench
