// The add-in's tests are only as good as the host's traps, so these make sure that the traps are set.
#include "tests/host/Outlook.h"

#include "tests/host/Interfaces.h"
#include "tests/host/objects/Variant.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <future>

namespace host
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Arguments = std::vector<_variant_t>;

struct SReply
{
    HRESULT hr;
    _variant_t value;
};

// The result code is ignored, because the id stays DISPID_UNKNOWN when the object does not write
// one.
DISPID IdOf(const _variant_t& object, std::wstring strName)
{
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR szName = strName.data();
    object.pdispVal->GetIDsOfNames(IID_NULL, &szName, 1, LOCALE_USER_DEFAULT, &id);
    return id;
}

SReply Invoke(const _variant_t& object, DISPID id, WORD wFlags, Arguments arguments = {})
{
    // Callers give arguments in reading order, while DISPPARAMS wants the last one first.
    std::ranges::reverse(arguments);
    DISPID idValue = DISPID_PROPERTYPUT;
    // A property put must name its value DISPID_PROPERTYPUT, so the comparison yields one named
    // argument for a put and none for other calls.
    DISPPARAMS params{arguments.data(), &idValue, static_cast<UINT>(arguments.size()), wFlags == DISPATCH_PROPERTYPUT};
    SReply reply;
    reply.hr = object.pdispVal->Invoke(id, IID_NULL, 0, wFlags, &params, &reply.value, nullptr, nullptr);
    return reply;
}

// Both flags are passed, so the caller need not know whether the name is a method or a property.
// Failures come back in the reply, whereas Call throws.
SReply Try(const _variant_t& object, const wchar_t* szName, Arguments arguments = {})
{
    return Invoke(object, IdOf(object, szName), DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::move(arguments));
}

_variant_t Call(const _variant_t& object, const wchar_t* szName, Arguments arguments = {})
{
    SReply reply = Try(object, szName, std::move(arguments));
    Check(reply.hr, szName);
    // With false the new variant takes over the value without copying it, so an object gains no
    // extra reference that would disturb the live counts.
    return {reply.value, false};
}

_variant_t Query(const _variant_t& object, std::wstring_view strInterface)
{
    _variant_t result = Nothing();
    // byref shares its storage with pdispVal, so the queried interface can be used like any other
    // object variant.
    Check(object.pdispVal->QueryInterface(*Interface(strInterface).iid, &result.byref), strInterface);
    return result;
}

_variant_t OpenFolder(const _variant_t& nameSpace, const SFolder& folder)
{
    return Call(nameSpace, L"GetFolderFromID", {folder.strEntryID.c_str(), folder.strStoreID.c_str()});
}

// Runs the function in a multithreaded apartment while this thread serves its calls.
void RunOnWorker(const std::function<void()>& function)
{
    // Calls from the worker to objects of this apartment arrive here as window messages, so a
    // plain wait would block both threads for good. The wait is limited to 10 ms because the end
    // of the worker posts no message.
    auto worker = std::async(std::launch::async, [&] {
        const CApartment apartment(COINIT_MULTITHREADED);
        function();
    });
    while (worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageW(&message);
    }
    // Throws again whatever ended the worker's function.
    worker.get();
}

class HostOutlook : public testing::Test
{
protected:
    HostOutlook()
    {
        for (const wchar_t* szPath : {L"Archive", L"Archive/Old", L"Archive/Deleted Items"})
            m_mailbox.AddFolder(szPath);
        // The item has an empty Subject, which differs from having none, and lists SentOn as a
        // property whose reading fails. The tests below rely on both.
        m_mailbox.AddItem(L"Mailbox/Inbox", {L"a", L"_MailItem", {{L"Subject", L""}}, {L"SentOn"}});
    }

    _variant_t Folder(const wchar_t* szPath) { return OpenFolder(m_nameSpace, m_mailbox.Folder(szPath)); }
    _variant_t Item(const wchar_t* szPath, long nIndex)
    {
        return Call(Call(Folder(szPath), L"Items"), L"Item", {nIndex});
    }

    COutlook m_outlook;
    CMailbox& m_mailbox = m_outlook.Mailbox();
    // Declared last, so it is released before the host is destroyed. The Application object behind
    // it is gone once this initialiser ends, which leaves the name space as the one live object at
    // the start of a test.
    const _variant_t m_nameSpace = Call(m_outlook.Application().Get(), L"GetNamespace", {L"MAPI"});
};

TEST_F(HostOutlook, RefusesAndRecordsTheCallersMistakes)
{
    const _variant_t folder = Folder(L"Mailbox/Inbox");
    const _variant_t item = Item(L"Mailbox/Inbox", 1);
    // A property that cannot be read is a failure of the item and not the caller's mistake, so it
    // must leave no violation.
    EXPECT_EQ(Try(item, L"SentOn").hr, DISP_E_EXCEPTION);
    EXPECT_THAT(m_outlook.Violations(), IsEmpty());

    // From here to the worker's call there are eight refusals, which is the number expected below:
    // an unknown name, another object's member, a method read as a property, a write to a
    // read-only property, a value of the wrong type, a missing argument, an argument of the wrong
    // kind, and a call from the wrong thread.
    EXPECT_EQ(IdOf(item, L"Color"), DISPID_UNKNOWN);
    EXPECT_EQ(Invoke(item, IdOf(folder, L"EntryID"), DISPATCH_PROPERTYGET).hr, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Invoke(item, IdOf(item, L"Save"), DISPATCH_PROPERTYGET).hr, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Invoke(item, IdOf(item, L"EntryID"), DISPATCH_PROPERTYPUT, {L"1"}).hr, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Invoke(item, IdOf(item, L"ExpiryTime"), DISPATCH_PROPERTYPUT, {1.5}).hr, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Try(item, L"Move").hr, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(Try(item, L"Move", {item}).hr, DISP_E_TYPEMISMATCH);
    // The id is fetched on this thread, so that the worker makes just the one wrong call. It uses
    // the raw pointer, without marshalling, which is what the host has to notice.
    const DISPID idSubject = IdOf(item, L"Subject");
    RunOnWorker([&] { EXPECT_EQ(Invoke(item, idSubject, DISPATCH_PROPERTYGET).hr, RPC_E_WRONG_THREAD); });
    EXPECT_THAT(m_outlook.Violations(), SizeIs(8));
    EXPECT_THROW(Query(item, L"_NoteItem"), CError);
}

TEST_F(HostOutlook, AMoveChangesTheIdExceptWithinALaterStore)
{
    _variant_t item = Item(L"Mailbox/Inbox", 1);
    EXPECT_EQ(Try(item, L"Move", {Folder(L"Mailbox/Inbox")}).hr, DISP_E_EXCEPTION);

    // Each round starts where the last one ended: from the inbox to Drafts, on to Archive in
    // another store, then to Archive/Old within that store. Just the last move keeps the id.
    for (const auto& [szTarget, bKeepsID] :
         {std::pair{L"Mailbox/Drafts", false}, {L"Archive", false}, {L"Archive/Old", true}})
    {
        // Read before the move, because the old object no longer answers afterwards.
        const Arguments ids = {Call(item, L"EntryID"), Call(Call(item, L"Parent"), L"StoreID")};
        const _variant_t moved = Call(item, L"Move", {Folder(szTarget)});
        EXPECT_THAT(m_mailbox.Labels(szTarget), ElementsAre(L"a"));
        EXPECT_EQ(ToText(Call(moved, L"EntryID")) == ToText(ids[0]), bKeepsID);
        // The old pair of ids finds the item exactly when the move kept its id.
        EXPECT_EQ(SUCCEEDED(Try(m_nameSpace, L"GetItemFromID", ids).hr), bKeepsID);
        EXPECT_EQ(Try(item, L"Subject").hr, DISP_E_EXCEPTION);
        item = moved;
    }
}

TEST_F(HostOutlook, DeleteUsesTheItemsOwnStoreAndDestroysThere)
{
    m_mailbox.AddItem(L"Archive/Old", {L"b"});
    // The copy carries the label of its original, so "a" is expected both in the inbox and in
    // Deleted Items.
    Call(Call(Item(L"Mailbox/Inbox", 1), L"Copy"), L"Delete");
    Call(Item(L"Archive/Old", 1), L"Delete");
    EXPECT_THAT(m_mailbox.Labels(L"Mailbox/Inbox"), ElementsAre(L"a"));
    EXPECT_THAT(m_mailbox.Labels(L"Mailbox/Deleted Items"), ElementsAre(L"a"));
    EXPECT_THAT(m_mailbox.Labels(L"Archive/Deleted Items"), ElementsAre(L"b"));

    // Deleting an item that already lies in its store's Deleted Items removes it for good.
    Call(Item(L"Archive/Deleted Items", 1), L"Delete");
    EXPECT_FALSE(m_mailbox.FindItem(L"b"));
}

TEST_F(HostOutlook, OnlySaveAndAskingForAPatternChangeAnItem)
{
    // In both rounds the object itself reads back 6. The mailbox has no such property after the
    // first round, and gets it when Save is called in the second.
    for (const bool bSave : {false, true})
    {
        const _variant_t item = Item(L"Mailbox/Inbox", 1);
        Invoke(item, IdOf(item, L"FlagIcon"), DISPATCH_PROPERTYPUT, {6L});
        EXPECT_EQ(Call(item, L"FlagIcon").lVal, 6);
        if (bSave)
            Call(item, L"Save");
        EXPECT_EQ(m_mailbox.Property(L"a", L"FlagIcon"), bSave ? Value(6) : Value());
    }

    m_mailbox.AddItem(L"Archive", {L"once", L"_AppointmentItem"});
    Call(Item(L"Archive", 1), L"GetRecurrencePattern");
    EXPECT_EQ(m_mailbox.Property(L"once", L"IsRecurring"), Value(true));
}

TEST_F(HostOutlook, ADepartureShiftsTheItemsBehindIt)
{
    m_mailbox.AddItem(L"Mailbox/Inbox", {L"b"});
    m_mailbox.AddItem(L"Mailbox/Inbox", {L"c"});
    m_mailbox.AddDeparture({1, L"a"});

    // Index 3 finds "c" while "a" is still there. Then "a" leaves, and the same item is found at
    // index 2.
    for (const long nIndex : {3, 2})
        EXPECT_EQ(ToText(Call(Item(L"Mailbox/Inbox", nIndex), L"EntryID")), m_mailbox.Item(L"c").strEntryID);
}

TEST_F(HostOutlook, ServesAWorkerThroughAMarshalledApplication)
{
    std::vector<std::wstring> arrMoves;
    // Rejects the first Move and lets the second run. The host serves calls on this thread, so the
    // list needs no lock although the worker causes the entries.
    m_outlook.Intercept([&](const SCall& call) {
        if (call.strMember != L"Move")
            return Answer::Run;
        arrMoves.push_back(call.strFolder + L':' + call.strLabel);
        return arrMoves.size() == 1 ? Answer::Rejected : Answer::Run;
    });
    IStream* pStream = nullptr;
    const IID iid = *Interface(L"_Application").iid;
    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(iid, m_outlook.Application().Get(), &pStream), S_OK);

    RunOnWorker([&] {
        _variant_t application = Nothing();
        // This also releases the stream, so nothing else has to.
        ASSERT_EQ(CoGetInterfaceAndReleaseStream(pStream, iid, &application.byref), S_OK);
        // Each result is asked for its own interface, so the worker's calls go through the
        // marshalling that the registered type library makes possible.
        const _variant_t nameSpace = Query(Call(application, L"GetNamespace", {L"MAPI"}), L"_NameSpace");
        const _variant_t inbox = Query(Call(nameSpace, L"GetDefaultFolder", {6L}), L"MAPIFolder");
        const _variant_t item = Query(Call(Query(Call(inbox, L"Items"), L"_Items"), L"Item", {1L}), L"_MailItem");
        // Subject is present but empty, while Body is absent, and the difference must survive the
        // way between the apartments.
        EXPECT_EQ(ToValue(Call(item, L"Subject")), Value(L""));
        EXPECT_EQ(ToValue(Call(item, L"Body")), Value());

        const _variant_t drafts = Query(Call(nameSpace, L"GetDefaultFolder", {16L}), L"MAPIFolder");
        EXPECT_EQ(Try(item, L"Move", {drafts}).hr, RPC_E_CALL_REJECTED);
        // Repeats the refused call unchanged, which is why the interceptor's list holds the same
        // entry twice.
        Call(item, L"Move", {drafts});
    });

    EXPECT_THAT(arrMoves, ElementsAre(L"Mailbox/Inbox:a", L"Mailbox/Inbox:a"));
    EXPECT_THAT(m_mailbox.Labels(L"Mailbox/Drafts"), ElementsAre(L"a"));
    EXPECT_THAT(m_outlook.Violations(), IsEmpty());
    const SCounters counters = m_outlook.Counters();
    // The original is still held while the second Move returns the moved item, which makes two.
    EXPECT_EQ(counters.nOpenItemsPeak, 2);
    EXPECT_EQ(counters.nLiveObjects, 1) << "only the fixture's name space";
}

} // namespace
} // namespace host
