#include "addin/Addin.h"

#include "addin/WhereDlg.h"
#include "platform/ComError.h"
#include "platform/ComObject.h"
#include "shell/Messages.h"
#include "shell/SessionState.h"
#include "wizard/TaskSession.h"

namespace
{

// The result of a connection that lacks something without any call having named a reason.
constexpr auto CONNECTION_FAILED = static_cast<HRESULT>(0xFFFFFFFF);

HRESULT FailConnection(const wchar_t* szMessage, HRESULT hr = CONNECTION_FAILED)
{
    ShowError(nullptr, szMessage);
    return hr;
}

} // namespace

CAddin::CAddin() : m_spSink(CComObject<CButtonSink>::Create())
{
    m_spSink->SetClickHandler([this] { OnClickButton(); });
}

CAddin::~CAddin()
{
    m_spSink->SetClickHandler(nullptr);
}

IUnknown* CAddin::FindInterface(REFIID riid)
{
    if (riid == IID_IAddin)
        return static_cast<IAddin*>(this);
    if (riid == IID_IDispatch || riid == IID__IDTExtensibility2)
        return static_cast<_IDTExtensibility2*>(this);
    if (riid == IID_ISupportErrorInfo)
        return static_cast<ISupportErrorInfo*>(this);
    return nullptr;
}

HRESULT CAddin::InterfaceSupportsErrorInfo(REFIID riid)
{
    return riid == IID_IAddin ? S_OK : S_FALSE;
}

HRESULT CAddin::OnConnection(IDispatch* pApplication, int, IDispatch*, SAFEARRAY**)
{
    return ComBoundary([&] { return Connect(pApplication); });
}

HRESULT CAddin::OnDisconnection(int, SAFEARRAY**)
{
    FreeDefaultFolderIDs();
    if (m_bConnected)
    {
        m_spButton.Unadvise(m_dwEventCookie);
        m_dwEventCookie = NO_COOKIE;
        m_bConnected = false;
    }
    m_apartment.reset();
    return S_OK;
}

HRESULT CAddin::Connect(IDispatch* pApplication)
{
    // This changes nothing on Outlook's thread, which has an apartment already.
    if (!m_apartment)
        m_apartment.emplace();
    SetUpFolders();

    const CApplication application = CApplication::From(pApplication);
    if (!application)
        return CONNECTION_FAILED;
    m_spApp = application;
    g_spApp = application;

    // Outlook may run with no window at all. That is no failure, but there is no place for a toolbar.
    const CResult<CExplorer> explorer = m_spApp.ActiveExplorer();
    if (!explorer.Value())
        return explorer.Code();
    const CResult<CCommandBars> commandBars = explorer.Value().GetCommandBars();
    if (!commandBars.Value())
        return commandBars.Code();
    if (const HRESULT hr = AddToolbar(commandBars.Value()); FAILED(hr))
        return hr;

    SetUpDefaultFolderIDs();
    if (IsLocationNoticeWanted())
        CWhereDlg().DoModal();

    m_bConnected = true;
    return S_OK;
}

HRESULT CAddin::AddToolbar(const CCommandBars& commandBars)
{
    const CCommandBar toolbar = commandBars.AddAtTop(L"Quorlix...").Value();
    if (!toolbar)
        return FailConnection(L"Failed to create a new toolbar!");

    const CCommandBarControls controls = toolbar.GetControls().Value();
    if (!controls)
        return FailConnection(L"Failed to get the Controls from the new toolbar!");

    const CCommandBarButton button = controls.AddButton().Value();
    if (!button)
        return FailConnection(L"Failed to create a button on the new toolbar!");

    button.ShowWithCaption(L"Quorlix...", L"Quorlix for Outlook", L"Quorlix...");
    toolbar.Show();
    m_spButton = button;

    const HRESULT hr = SubscribeToButton();
    return FAILED(hr) ? FailConnection(L"Failed to add the function on button!", hr) : hr;
}

HRESULT CAddin::SubscribeToButton()
{
    if (m_dwEventCookie != NO_COOKIE)
        return E_FAIL;
    const CResult<DWORD> cookie = m_spButton.Advise(m_spSink.Get());
    m_dwEventCookie = cookie.ValueOr(NO_COOKIE);
    return cookie.Code();
}

void CAddin::OnClickButton()
{
    // The session's windows disable one of Outlook's windows, but a click can still come from another.
    if (m_bInSession)
        return;

    // Outlook goes on running behind those windows, and may release the add-in meanwhile.
    const CComPtr<IAddin> spKeepAlive(this);
    m_bInSession = true;
    const HRESULT hr = ComBoundary([] {
        RunTaskSession();
        return S_OK;
    });
    m_bInSession = false;
    ThrowIfFailed(hr);
}
