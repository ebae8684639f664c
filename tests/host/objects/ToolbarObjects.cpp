/*
 * Lets a client build command bars, from the explorer through its bars and their controls down to
 * a button, and subscribe to the button's events. Bars and buttons live in the server's deques,
 * and the objects merely refer to them, so what was added stays when its object is released.
 * Subscriptions are the exception: they are stored with the button but dropped with the button's
 * object. All objects here are counted apart from the rest of the model.
 */
#include "tests/host/objects/ToolbarObjects.h"

#include <ocidl.h>

namespace host
{
namespace
{

constexpr int CONTROL_BUTTON = 1;

class CToolbarObject : public CObject
{
protected:
    CToolbarObject(const ServerPtr& spServer, std::wstring_view strInterface)
        : CObject(spServer, strInterface, &SServer::nLiveToolbarObjects)
    {
    }
};

// The button has one event interface, so it is its own connection point.
class CButtonObject : public CToolbarObject, public IConnectionPointContainer, public IConnectionPoint
{
public:
    CButtonObject(const ServerPtr& spServer, SButton& button)
        : CToolbarObject(spServer, L"_CommandBarButton"), m_button(button)
    {
        // Stored without AddRef, so the host's record does not keep the object alive; the
        // destructor must therefore clear it.
        m_button.pObject = this;
    }

    ~CButtonObject() override
    {
        // Cleared before the sinks go, because releasing a sink can run client code, which must
        // not find an object that is being destroyed.
        m_button.pObject = nullptr;
        m_button.DropSinks();
    }

    // Adds the connection point container to what the base offers. IConnectionPoint is refused
    // here and can be had only through FindConnectionPoint.
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid != IID_IConnectionPointContainer)
            return CObject::QueryInterface(riid, ppv);
        return Give(EnterPlumbing(L"IConnectionPointContainer", L"QueryInterface"),
                    reinterpret_cast<IConnectionPointContainer**>(ppv));
    }
    // IDispatch and both connection interfaces each bring their own AddRef and Release; these
    // overrides lead them all to one count.
    STDMETHODIMP_(ULONG) AddRef() override { return CObject::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return CObject::Release(); }

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP FindConnectionPoint(REFIID riid, IConnectionPoint** ppPoint) override
    {
        // The interceptor is asked only about the button's event interface; any other id is turned
        // down at once.
        return Give(riid == BUTTON_EVENTS_ID ? EnterPlumbing(L"IConnectionPointContainer", L"FindConnectionPoint")
                                             : CONNECT_E_NOCONNECTION,
                    ppPoint);
    }

    STDMETHODIMP GetConnectionInterface(IID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

    STDMETHODIMP Advise(IUnknown* pSink, DWORD* pdwCookie) override
    {
        *pdwCookie = 0;
        if (const HRESULT hr = EnterPlumbing(L"IConnectionPoint", L"Advise"); FAILED(hr))
            return hr;
        // The sink is asked for the event interface itself, and the reference gained is held in
        // the map until Unadvise or the end of the button's object.
        ComPtr<IDispatch> spSink;
        if (FAILED(pSink->QueryInterface(BUTTON_EVENTS_ID, reinterpret_cast<void**>(spSink.GetAddressOf()))))
            return CONNECT_E_CANNOTCONNECT;
        *pdwCookie = ++m_dwLastCookie;
        // The first cookie is 101 and the next 102. A cookie is not used again after Unadvise, so
        // a stale one cannot end a later subscription.
        m_button.sinks.emplace(*pdwCookie, spSink);
        return S_OK;
    }

    STDMETHODIMP Unadvise(DWORD dwCookie) override
    {
        if (const HRESULT hr = EnterPlumbing(L"IConnectionPoint", L"Unadvise"); FAILED(hr))
            return hr;
        // Extracting takes the entry out of the map before the sink is released, so a call that
        // comes back during the release finds the map already settled. An unknown cookie yields an
        // empty node and thus the error.
        return m_button.sinks.extract(dwCookie) ? S_OK : CONNECT_E_NOCONNECTION;
    }

private:
    // A template so that the assignment converts this to the very base asked for, as each base has
    // its own address within the object. On failure the caller is left with null and no reference.
    template <class Base>
    HRESULT Give(HRESULT hr, Base** ppBase)
    {
        *ppBase = nullptr;
        if (FAILED(hr))
            return hr;
        *ppBase = this;
        AddRef();
        return S_OK;
    }

    _variant_t Serve(const SRequest& request) override { return request.Access(m_button.props); }

    SButton& m_button;
    DWORD m_dwLastCookie = 100;
};

class CControlsObject : public CToolbarObject
{
public:
    CControlsObject(const ServerPtr& spServer, SToolbar& toolbar)
        : CToolbarObject(spServer, L"CommandBarControls"), m_toolbar(toolbar)
    {
    }

private:
    // Add(Type, Id, Parameter, Before, Temporary)
    _variant_t Serve(const SRequest& request) override
    {
        if (ToValue(request.Argument(0)) != Value(CONTROL_BUTTON))
            throw SViolation{E_INVALIDARG, L"the only type of control is the button"};
        // Growing a deque at its end leaves references to its elements valid, and the objects of
        // earlier buttons rely on that.
        SButton& button = m_toolbar.buttons.emplace_back();
        // Anything but an explicit true, including a left-out argument, makes the button
        // permanent.
        button.bTemporary = ToValue(request.Argument(4)) == Value(true);
        return New<CButtonObject>(m_spServer, button);
    }

    SToolbar& m_toolbar;
};

class CCommandBarObject : public CToolbarObject
{
public:
    CCommandBarObject(const ServerPtr& spServer, SToolbar& toolbar)
        : CToolbarObject(spServer, L"CommandBar"), m_toolbar(toolbar)
    {
    }

private:
    _variant_t Serve(const SRequest& request) override
    {
        // Each request for Controls makes a new object over the same bar, so buttons added through
        // one belong to the bar and not to that object.
        return request.Is(L"Controls") ? New<CControlsObject>(m_spServer, m_toolbar) : request.Access(m_toolbar.props);
    }

    SToolbar& m_toolbar;
};

class CCommandBarsObject : public CToolbarObject
{
public:
    explicit CCommandBarsObject(const ServerPtr& spServer) : CToolbarObject(spServer, L"CommandBars") {}

private:
    // Add(Name, Position, MenuBar, Temporary)
    _variant_t Serve(const SRequest& request) override
    {
        if (ToValue(request.Argument(2)) == Value(true))
            throw SViolation{E_INVALIDARG, L"the new bar would replace the menu bar"};
        // The objects of earlier bars hold references into this deque, so bars may be added at the
        // end but not moved.
        SToolbar& toolbar = m_spServer->toolbars.emplace_back();
        toolbar.strName = ToText(request.Argument(0));
        // A left-out position arrives as VT_ERROR, whose lVal is no position, so 0 is stored
        // instead.
        toolbar.nPosition = request.Argument(1).vt == VT_I4 ? request.Argument(1).lVal : 0;
        toolbar.bTemporary = ToValue(request.Argument(3)) == Value(true);
        return New<CCommandBarObject>(m_spServer, toolbar);
    }
};

class CExplorerObject : public CToolbarObject
{
public:
    explicit CExplorerObject(const ServerPtr& spServer) : CToolbarObject(spServer, L"_Explorer") {}

private:
    // Whatever member is asked for, the answer is a new view of the server's one set of bars.
    _variant_t Serve(const SRequest&) override { return New<CCommandBarsObject>(m_spServer); }
};

} // namespace

_variant_t NewExplorerObject(const ServerPtr& spServer)
{
    return New<CExplorerObject>(spServer);
}

} // namespace host
