#include "outlook/CommandBars.h"

#include <ocidl.h>

const CInterface CCommandBarButton::TYPE{OfficeInterfaceID(0x000C030E)}; // _CommandBarButton
const CInterface CCommandBarControls::TYPE;
const CInterface CCommandBar::TYPE;
const CInterface CCommandBars::TYPE;

namespace
{

constexpr int msoBarTop = 1;
constexpr int msoControlButton = 1;
constexpr int msoButtonCaption = 2;

constexpr bool TEMPORARY = true;

HRESULT FindButtonEvents(IDispatch* pButton, CComPtr<IConnectionPoint>& spPoint)
{
    CComPtr<IConnectionPointContainer> spContainer;
    const HRESULT hr = pButton->QueryInterface(IID_IConnectionPointContainer, spContainer.PutVoid());
    return FAILED(hr) ? hr : spContainer->FindConnectionPoint(DIID__CommandBarButtonEvents, spPoint.Put());
}

} // namespace

void CCommandBarButton::ShowWithCaption(const wchar_t* szCaption, const wchar_t* szTooltip, const wchar_t* szTag) const
{
    Put(L"Style", CVariant::FromNumber(msoButtonCaption));
    Put(L"Caption", CVariant::FromText(szCaption));
    Put(L"TooltipText", CVariant::FromText(szTooltip));
    Put(L"Tag", CVariant::FromText(szTag));
    Put(L"Enabled", CVariant::FromYesNo(true));
    Put(L"Visible", CVariant::FromYesNo(true));
}

CResult<DWORD> CCommandBarButton::Advise(IUnknown* pSink) const
{
    CComPtr<IConnectionPoint> spPoint;
    DWORD dwCookie = 0;
    HRESULT hr = FindButtonEvents(GetDispatch(), spPoint);
    if (SUCCEEDED(hr))
        hr = spPoint->Advise(pSink, &dwCookie);
    return FAILED(hr) ? CResult<DWORD>::Failure(hr) : dwCookie;
}

void CCommandBarButton::Unadvise(DWORD dwCookie) const
{
    CComPtr<IConnectionPoint> spPoint;
    if (SUCCEEDED(FindButtonEvents(GetDispatch(), spPoint)))
        spPoint->Unadvise(dwCookie);
}

CResult<CCommandBarButton> CCommandBarControls::AddButton() const
{
    // Type, Id, Parameter, Before, Temporary
    return As<CCommandBarButton>(
        Call(L"Add", {CVariant::FromNumber(msoControlButton), CVariant::Omitted(), CVariant::Omitted(),
                      CVariant::Omitted(), CVariant::FromYesNo(TEMPORARY)}));
}

CResult<CCommandBarControls> CCommandBar::GetControls() const
{
    return As<CCommandBarControls>(Get(L"Controls"));
}

void CCommandBar::Show() const
{
    Put(L"Visible", CVariant::FromYesNo(true));
}

CResult<CCommandBar> CCommandBars::AddAtTop(const wchar_t* szName) const
{
    // Name, Position, MenuBar, Temporary
    return As<CCommandBar>(Call(L"Add", {CVariant::FromText(szName), CVariant::FromNumber(msoBarTop),
                                         CVariant::Omitted(), CVariant::FromYesNo(TEMPORARY)}));
}
