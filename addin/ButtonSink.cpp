#include "addin/ButtonSink.h"

#include "outlook/CommandBars.h"
#include "platform/ComError.h"

HRESULT CButtonSink::Invoke(DISPID nEvent, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    if (nEvent != DISPID_BUTTON_CLICK || !m_onClick)
        return S_OK;

    // The handler runs for minutes, in which both the sink and the handler may be given up.
    const CComPtr<IDispatch> spKeepAlive(this);
    return ComBoundary([this] {
        const std::function<void()> onClick = m_onClick;
        onClick();
        return S_OK;
    });
}

IUnknown* CButtonSink::FindInterface(REFIID riid)
{
    return riid == IID_IDispatch || riid == DIID__CommandBarButtonEvents ? this : nullptr;
}
