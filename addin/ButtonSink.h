#pragma once

#include <oaidl.h>

#include <functional>
#include <utility>

// Receives the toolbar button's events. It is an object of its own, because DISPID 1 means Click here
// and OnConnection on the add-in.
class CButtonSink : public IDispatch
{
public:
    // Outlook may hold the sink longer than the add-in, which then takes its handler away.
    void SetClickHandler(std::function<void()> onClick) { m_onClick = std::move(onClick); }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID nEvent, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

protected:
    IUnknown* FindInterface(REFIID riid);

private:
    std::function<void()> m_onClick;
};
