// The add-in object, from Outlook's connecting it to the click on its button and the disconnection.
#include "addin/Addin.h"

#include "platform/ComObject.h"
#include "shell/SessionState.h"
#include "tests/host/Outlook.h"
#include "tests/host/robot/Dialogs.h"
#include "tests/support/AppDataFolder.h"
#include "tests/support/MessageBoxes.h"

#include <gmock/gmock.h>

namespace
{

using namespace host;
using testing::Each;
using testing::IsEmpty;

// A negative HRESULT, so FAILED accepts it, though it names no particular error.
constexpr HRESULT NO_REASON = -1;

// A script that handles no window, for runs in which none should appear.
void ExpectNoWindow(CRobot&) {}

void DismissNotice(CRobot& robot)
{
    CNoticeDriver(robot).Dismiss();
}

// Holds both when the ids could not be read and after a disconnection has freed them.
void ExpectNoDefaultFolderIDs()
{
    EXPECT_TRUE(std::ranges::all_of(g_bstrDefaultEntryID, &CBstr::IsAbsent));
    EXPECT_TRUE(std::ranges::all_of(g_bstrDefaultStoreID, &CBstr::IsAbsent));
}

// Connects an add-in object to a simulated Outlook. Every test also ends with the destructor's
// checks, so a leaked object or a broken rule of the host fails the test even if its own
// expectations hold.
class Connection : public testing::Test
{
protected:
    Connection()
    {
        // The object is made without an outer one. The temporary's reference goes at the end of
        // the statement, so m_spAddin then holds the add-in for the test.
        CComObject<CAddin>::CreateInner(nullptr)->QueryInterface(IID__IDTExtensibility2, m_spAddin.PutVoid());
    }

    ~Connection() override
    {
        // Both references must go before the counters are read, since the add-in and g_spApp can
        // each keep the application alive.
        m_spAddin = {};
        g_spApp = {};
        const SCounters counters = m_outlook.Counters();
        EXPECT_THAT((std::array{counters.nLiveObjects, counters.nLiveToolbarObjects, counters.nLiveApplications}),
                    Each(0));
        EXPECT_THAT(m_outlook.Violations(), IsEmpty());
        // With the add-in released, nothing may still hold the module in memory.
        EXPECT_FALSE(IsModuleLocked());
    }

    // Runs OnConnection while the script deals with the windows it opens. By default the script
    // closes the notice, so a test that expects no notice, or a message box instead, must pass its
    // own.
    HRESULT Connect(const std::function<void(CRobot&)>& script = DismissNotice)
    {
        // Stays in place if the call never runs, so that case cannot pass for S_OK.
        HRESULT hr = E_UNEXPECTED;
        CRobot::Run([&] { hr = m_spAddin->OnConnection(m_outlook.Application().Get(), 0, nullptr, nullptr); }, script);
        return hr;
    }

    void Disconnect() const { EXPECT_EQ(m_spAddin->OnDisconnection(0, nullptr), S_OK); }

    // The chooser is the proof that a click reaches the add-in and starts a session; cancelling it
    // lets the click return.
    void ExpectClickToOpenChooser() const
    {
        CRobot::Run([&] { EXPECT_EQ(m_outlook.Click(), S_OK); }, [](CRobot& robot) { CChooserDriver(robot).Cancel(); });
    }

    // Calls a method of _IDTExtensibility2 by name. The arguments go last first.
    HRESULT Invoke(std::wstring strName, std::vector<_variant_t> arrArguments, EXCEPINFO* pException = nullptr) const
    {
        // GetIDsOfNames takes an array of names, here an array of one, and wants pointers to
        // writable characters.
        LPOLESTR szName = strName.data();
        DISPID nMember = 0;
        if (const HRESULT hr = m_spAddin->GetIDsOfNames(IID_NULL, &szName, 1, 0, &nMember); FAILED(hr))
            return hr;
        // No argument is named, so the second member is null and the count of named arguments is
        // 0.
        DISPPARAMS parameters{arrArguments.data(), nullptr, static_cast<UINT>(arrArguments.size())};
        return m_spAddin->Invoke(nMember, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, pException, nullptr);
    }

    // Declared first, so it is set up before the simulated Outlook and the add-in and removed
    // after them.
    const CAppDataFolder m_appData;
    COutlook m_outlook;
    CComPtr<_IDTExtensibility2> m_spAddin;
};

// Compares whole property sets, so a property set in addition to these would fail the test as well
// as a missing one.
TEST_F(Connection, AddsATemporaryToolbarWithOneButton)
{
    ASSERT_EQ(Connect(), S_OK);

    ASSERT_EQ(m_outlook.Toolbars().size(), 1U);
    const SToolbar& toolbar = m_outlook.Toolbars().front();
    EXPECT_EQ(toolbar.strName, L"Quorlix...");
    EXPECT_EQ(toolbar.nPosition, 1);
    EXPECT_EQ(toolbar.props, (Properties{{L"Visible", true}}));
    EXPECT_TRUE(toolbar.bTemporary);

    ASSERT_EQ(toolbar.buttons.size(), 1U);
    EXPECT_TRUE(m_outlook.Button().bTemporary);
    EXPECT_EQ(m_outlook.Button().props, (Properties{{L"Style", 2},
                                                    {L"Caption", L"Quorlix..."},
                                                    {L"TooltipText", L"Quorlix for Outlook"},
                                                    {L"Tag", L"Quorlix..."},
                                                    {L"Enabled", true},
                                                    {L"Visible", true}}));
}

// Makes one step of the connection fail at a time and checks the result, the message box, if any,
// and that nothing more is called afterwards. The rows follow the order of the steps.
TEST_F(Connection, StopsAtAStepThatFailsWithThatStepsMessageAndResult)
{
    constexpr Answer DENIED{E_ACCESSDENIED};
    const wchar_t* const szToolbar = L"Failed to create a new toolbar!";
    const wchar_t* const szControls = L"Failed to get the Controls from the new toolbar!";
    const wchar_t* const szButton = L"Failed to create a button on the new toolbar!";
    const wchar_t* const szEvents = L"Failed to add the function on button!";
    const struct
    {
        std::wstring strCall;
        Answer answer;
        // What OnConnection should return. The first rows pass the step's own error on, while a
        // toolbar, control list or button that cannot be made gives NO_REASON whatever the cause.
        HRESULT hr;
        // Null in the rows that leave it out, meaning that no message box is expected. Getting no
        // explorer or no command bars, for example, ends the connection quietly with S_OK.
        const wchar_t* szMessage;
    } steps[] = {
        {L"_Application.QueryInterface", Answer{E_NOINTERFACE}, NO_REASON},
        {L"_Application.QueryInterface", DENIED, E_ACCESSDENIED},
        {L"_Application.ActiveExplorer", Answer::Fail, E_FAIL},
        {L"_Application.ActiveExplorer", Answer::Nothing, S_OK},
        {L"_Explorer.CommandBars", DENIED, E_ACCESSDENIED},
        {L"_Explorer.CommandBars", Answer::Nothing, S_OK},
        {L"CommandBars.Add", Answer::Fail, NO_REASON, szToolbar},
        {L"CommandBars.Add", Answer::Nothing, NO_REASON, szToolbar},
        {L"CommandBar.Controls", Answer::Fail, NO_REASON, szControls},
        {L"CommandBar.Controls", Answer::Nothing, NO_REASON, szControls},
        {L"CommandBarControls.Add", Answer::Fail, NO_REASON, szButton},
        {L"CommandBarControls.Add", Answer::Nothing, NO_REASON, szButton},
        {L"_CommandBarButton.QueryInterface", DENIED, NO_REASON, szButton},
        {L"IConnectionPointContainer.QueryInterface", DENIED, E_ACCESSDENIED, szEvents},
        {L"IConnectionPointContainer.FindConnectionPoint", DENIED, E_ACCESSDENIED, szEvents},
        {L"IConnectionPoint.Advise", DENIED, E_ACCESSDENIED, szEvents},
    };

    // A null application is refused before any window opens, so this call needs no robot.
    EXPECT_EQ(m_spAddin->OnConnection(nullptr, 0, nullptr, nullptr), NO_REASON);
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.strCall.c_str());
        std::wstring strLastCall;
        // Notes each call before answering it, so strLastCall ends up as the last one made. The
        // same function watches both the object model's calls and the COM plumbing, as the steps
        // come from both.
        const auto FailStep = [&](const SCall& call) {
            strLastCall = std::wstring(call.strInterface) + L'.' + std::wstring(call.strMember);
            return strLastCall == step.strCall ? step.answer : Answer::Run;
        };
        m_outlook.Intercept(FailStep);
        m_outlook.InterceptPlumbing(FailStep);

        const HRESULT hr = Connect([&](CRobot& robot) {
            // In this test the notice is never reached, so a message box is the only window to
            // close.
            if (step.szMessage)
            {
                EXPECT_EQ(robot.DismissMessageBox(), ErrorBox(step.szMessage));
            }
        });
        EXPECT_EQ(hr, step.hr);
        Disconnect();
        // Checked after the disconnection, so a call made by either the rest of the connection or
        // the disconnection would have replaced the name of the failed step.
        EXPECT_EQ(strLastCall, step.strCall);
    }
    m_outlook.InterceptPlumbing({});
}

// These failures are not fatal: the connection still answers S_OK and the button still works.
TEST_F(Connection, GoesOnWithoutTheButtonsPropertiesOrTheNameSpace)
{
    // Fails every property assignment and GetNamespace, and lets the other calls run.
    m_outlook.Intercept(
        [](const SCall& call) { return call.bPut || call.strMember == L"GetNamespace" ? Answer::Fail : Answer::Run; });
    EXPECT_EQ(Connect(), S_OK);
    ExpectNoDefaultFolderIDs();
    EXPECT_TRUE(g_bDefaultFoldersMissing);
    ExpectClickToOpenChooser();
}

// Drafts fails in a different way in each of three rounds while the other folders stay intact,
// which shows that one bad folder does not cost the others their ids.
TEST_F(Connection, KeepsTheDefaultFoldersIDsUntilTheDisconnection)
{
    const std::wstring names[] = {L"Deleted Items", L"Drafts", L"Inbox", L"Outbox", L"Sent Items"};
    FailList& drafts = m_outlook.Mailbox().Folder(L"Mailbox/Drafts").fail;
    // The round without failures comes last, so it also shows that g_bDefaultFoldersMissing goes
    // back to false on a later connection.
    for (const FailList& fail : {FailList{L"GetDefaultFolder"}, FailList{L"StoreID"}, FailList{}})
    {
        drafts = fail;
        ASSERT_EQ(Connect(), S_OK);
        for (size_t i = 0; i < std::size(names); ++i)
        {
            const SFolder& folder = m_outlook.Mailbox().Folder(L"Mailbox/" + names[i]);
            // The entry id is lost only if the folder itself cannot be had. In the round where
            // StoreID fails, Drafts at index 1 keeps its entry id and has an empty store id.
            EXPECT_EQ(g_bstrDefaultEntryID[i].ToString(),
                      folder.fail.contains(L"GetDefaultFolder") ? L"" : folder.strEntryID);
            EXPECT_EQ(g_bstrDefaultStoreID[i].ToString(), folder.fail.empty() ? folder.strStoreID : L"");
        }
        // True in the first two rounds and false in the third.
        EXPECT_EQ(g_bDefaultFoldersMissing, !fail.empty());
        Disconnect();
        ExpectNoDefaultFolderIDs();
    }
}

TEST_F(Connection, ShowsTheNoticeUntilItIsClosedWithItsBoxTicked)
{
    Connect([](CRobot& robot) {
        const CNoticeDriver notice(robot);
        // Escape and the close box must leave the notice open even with the box ticked, or the
        // next steps would find no window to act on.
        notice.Control(IDC_CHECK_DONT_SHOW).SetChecked(true);
        notice.PressKey(VK_ESCAPE);
        notice.PressCloseBox();
        // Return then closes the notice with the box clear, so the next connection has to show it
        // again.
        notice.Control(IDC_CHECK_DONT_SHOW).SetChecked(false);
        notice.PressKey(VK_RETURN);
    });
    Disconnect();
    Connect([](CRobot& robot) { CNoticeDriver(robot).Dismiss(true); });
    Disconnect();
    // The previous dismissal had the box ticked, so this connection shows nothing.
    Connect(ExpectNoWindow);
    Disconnect();

    // The choice lives in the user's data folder and nowhere else.
    remove_all(m_appData.Path() / L"Talvenor Software");
    Connect(DismissNotice);
}

TEST_F(Connection, StartsOneSessionAtATimeAndOnlyForAClick)
{
    ASSERT_EQ(Connect(), S_OK);
    // A click with this argument is answered with S_OK but must not open the chooser.
    CRobot::Run([&] { EXPECT_EQ(m_outlook.Click(2), S_OK); }, ExpectNoWindow);

    CRobot::Run([&] { m_outlook.Click(); },
                [&](CRobot& robot) {
                    const CChooserDriver chooser(robot);
                    // The first click is still running, since its chooser is open. The second is
                    // made on the window's own thread and must return at once without a second
                    // chooser.
                    EXPECT_EQ(robot.OnWindowThread([&] { return m_outlook.Click(); }), S_OK);
                    chooser.Cancel();
                });
    // Cancelling the chooser ends the session, so a new click can start another.
    ExpectClickToOpenChooser();
}

// Outlook may let go of the add-in while its chooser is open. The running session must keep the
// object alive until the chooser closes, and the destructor then checks that nothing is left.
TEST_F(Connection, OutlivesItsReleaseDuringASession)
{
    ASSERT_EQ(Connect(), S_OK);
    CRobot::Run([&] { EXPECT_EQ(m_outlook.Click(), S_OK); },
                [&](CRobot& robot) {
                    const CChooserDriver chooser(robot);
                    robot.OnWindowThread([&] {
                        Disconnect();
                        m_spAddin = {};
                        // With the global reference gone too, the add-in object is the one
                        // remaining holder of the application, so a count of 1 shows that it still
                        // exists.
                        g_spApp = {};
                        EXPECT_EQ(m_outlook.Counters().nLiveApplications, 1) << "the add-in, its last holder, is gone";
                    });
                    chooser.Cancel();
                });
}

TEST_F(Connection, UnsubscribesOnceAndCanBeMadeAgain)
{
    ASSERT_EQ(Connect(), S_OK);
    Disconnect();
    // The event connection has ended, so the simulated button has no one to call.
    EXPECT_EQ(m_outlook.Click(), CONNECT_E_NOCONNECTION);

    // Any plumbing call from now on fails the test, because a repeated disconnection has nothing
    // left to undo.
    m_outlook.InterceptPlumbing([](const SCall&) {
        ADD_FAILURE() << "the second disconnection called Outlook";
        return Answer::Run;
    });
    Disconnect();
    m_outlook.InterceptPlumbing({});

    ASSERT_EQ(Connect(), S_OK);
    // The disconnection does not take its toolbar away, so the first one is still there beside the
    // new one.
    EXPECT_EQ(m_outlook.Toolbars().size(), 2U);
    ExpectClickToOpenChooser();
}

// Goes through IDispatch by name, as a late-bound caller would, and checks errors in name, count
// and type as well as the calls that succeed.
TEST_F(Connection, IsAlsoMadeAndEndedThroughInvoke)
{
    const _variant_t custom;
    const _variant_t mode(1L);
    const _variant_t nothing(static_cast<IDispatch*>(nullptr));
    const _variant_t application(m_outlook.Application().Get());

    EXPECT_EQ(Invoke(L"OnClick", {}), DISP_E_UNKNOWNNAME);
    // One argument short of the four that OnConnection takes.
    EXPECT_EQ(Invoke(L"OnConnection", {nothing, mode, application}), DISP_E_BADPARAMCOUNT);
    // Read from the end, the first argument is a number where the application object belongs.
    EXPECT_EQ(Invoke(L"OnConnection", {custom, nothing, mode, mode}), DISP_E_TYPEMISMATCH);

    // The lower-case name must be found too, since names are looked up without regard to case. In
    // declared order the arguments are application, mode, a null object and the custom value.
    CRobot::Run([&] { EXPECT_EQ(Invoke(L"onconnection", {custom, nothing, mode, application}), S_OK); }, DismissNotice);
    for (const wchar_t* szName : {L"OnAddInsUpdate", L"OnStartupComplete", L"OnBeginShutdown"})
    {
        // Methods that do nothing report E_NOTIMPL through the exception record, while Invoke
        // itself returns DISP_E_EXCEPTION.
        EXCEPINFO exception{};
        EXPECT_EQ(Invoke(szName, {custom}, &exception), DISP_E_EXCEPTION);
        EXPECT_EQ(exception.scode, E_NOTIMPL);
    }
    ExpectClickToOpenChooser();

    EXPECT_EQ(Invoke(L"OnDisconnection", {custom, mode}), S_OK);
    EXPECT_EQ(m_outlook.Click(), CONNECT_E_NOCONNECTION);
}

} // namespace
