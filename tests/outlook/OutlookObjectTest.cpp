// How the wrappers turn Outlook's answers into results.
#include "outlook/Application.h"
#include "outlook/BusyRetry.h"
#include "platform/ComError.h"
#include "tests/host/Outlook.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace
{

using host::Answer;

// Runs the wrappers against the host's Outlook. Open returns a wrapper for a newly stored item,
// and TearDown checks that no violation was recorded and no object is left alive. It runs after
// the test's body, whose local wrappers are gone by then.
class OutlookObject : public testing::Test
{
protected:
    CItem Open(host::SItem item, const CInterface& type = MAIL_ITEM) const
    {
        const host::SStoredItem& stored = m_outlook.Mailbox().AddItem(L"Mailbox/Inbox", std::move(item));
        const CNameSpace nameSpace = CApplication::From(m_outlook.Application().Get()).GetNamespace().Value();
        return nameSpace.GetItemFromID(stored.strEntryID, stored.pFolder->strStoreID, type);
    }

    // The next calls get this answer, and those after them run.
    void AnswerNext(int nCalls, Answer answer)
    {
        // The lambda is mutable because it counts down its own copy of nCalls: with 2, two calls
        // get the answer and the third runs.
        m_outlook.Intercept([=](const host::SCall&) mutable { return nCalls-- > 0 ? answer : Answer::Run; });
    }

    void TearDown() override
    {
        EXPECT_THAT(m_outlook.Violations(), testing::IsEmpty());
        EXPECT_EQ(m_outlook.Counters().nLiveObjects, 0);
    }

    host::COutlook m_outlook;
};

TEST_F(OutlookObject, AFailureIsNotAnAbsentTextNorNothing)
{
    const CItem item = Open({.props = {{L"ReceivedTime", 45000.5}}, .fail = {L"Body"}});

    const CResult<CBstr> absent = item.GetText(L"Subject");
    EXPECT_TRUE(!absent.Failed() && absent.Value().IsAbsent());
    EXPECT_TRUE(item.GetText(L"Body").Failed());
    EXPECT_EQ(item.GetText(L"ReceivedTime").Code(), DISP_E_TYPEMISMATCH);

    AnswerNext(1, Answer::Nothing);
    const CResult<CFolder> nothing = item.GetParent();
    EXPECT_TRUE(!nothing.Failed() && !nothing.Value());
    // An empty folder is a successful result, but calling through it throws.
    EXPECT_THROW((void)nothing.Value().GetName(), CComError);
}

TEST_F(OutlookObject, ANameIsLookedUpOnceForEachInterface)
{
    const host::Properties props = {{L"Subject", L"Plan"}};
    const CInterface mail(OfficeInterfaceID(0x00063034)), note(OfficeInterfaceID(0x00063025)); // with no names yet
    const CItem items[] = {Open({L"", L"_MailItem", props}, mail), Open({L"", L"_NoteItem", props}, note),
                           Open({L"", L"_MailItem", props}, mail)};
    m_outlook.ResetCounters();

    // A look-up that failed is not remembered.
    m_outlook.InterceptPlumbing([](const host::SCall&) { return Answer::Rejected; });
    EXPECT_TRUE(items[0].GetText(L"Subject").Failed());
    m_outlook.InterceptPlumbing({});

    for (const CItem& item : items)
        EXPECT_EQ(item.GetText(L"Subject").Value().ToString(), L"Plan");
    // One look-up for the rejected try, then one for each of the two interfaces; the second mail
    // item finds the name already known.
    EXPECT_EQ(m_outlook.Counters().nGetIDsOfNames, 1 + 2);
}

TEST_F(OutlookObject, ARejectedCallIsRepeatedOnlyUnderARetry)
{
    const CItem item = Open({});
    for (const HRESULT hr : {RPC_E_CALL_REJECTED, RPC_E_SERVERCALL_RETRYLATER, RPC_E_SERVERCALL_REJECTED})
    {
        // The first read uses up one rejection and returns it. Under the retry the next read meets
        // the other two and succeeds at its third try.
        AnswerNext(3, Answer{hr});
        EXPECT_EQ(item.GetEntryID().Code(), hr);

        const CBusyRetry retry(1h, [] { return false; });
        EXPECT_EQ(item.GetEntryID().Code(), S_OK);
    }
}

TEST_F(OutlookObject, TheInnermostRetryDecidesWhenToGiveUp)
{
    const CItem item = Open({});
    // There is one rejection for each of the two reads: the impatient retry gives up with
    // CComError although the outer one would ask to stop, and once it is gone the outer one throws
    // CStopRequested.
    AnswerNext(2, Answer::Rejected);
    const CBusyRetry stopped(1h, [] { return true; });
    {
        const CBusyRetry impatient(0ms, [] { return false; });
        EXPECT_THROW((void)item.GetEntryID(), CComError);
    }
    EXPECT_THROW((void)item.GetEntryID(), CStopRequested);

    // A lost connection is not waited out, so the stop function has no say here.
    AnswerNext(1, Answer::Disconnected);
    EXPECT_THROW((void)item.GetEntryID(), CComError);
}

} // namespace
