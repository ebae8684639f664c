// Office's toolbars. What we add to them is temporary: Outlook drops it when it closes.
#pragma once

#include "outlook/OutlookObject.h"

// The interface through which a button reports its events, and the one event that it has.
constexpr IID DIID__CommandBarButtonEvents = OfficeInterfaceID(0x000C0351);
constexpr DISPID DISPID_BUTTON_CLICK = 1;

class CCommandBarButton : public COutlookObject
{
public:
    static const CInterface TYPE;
    using COutlookObject::COutlookObject;

    // Makes it a visible, enabled button that shows its caption and no picture. Failures are ignored.
    void ShowWithCaption(const wchar_t* szCaption, const wchar_t* szTooltip, const wchar_t* szTag) const;

    // Subscribes the sink to the button's events; gives the cookie that ends the subscription.
    CResult<DWORD> Advise(IUnknown* pSink) const;
    void Unadvise(DWORD dwCookie) const;
};

class CCommandBarControls : public COutlookObject
{
public:
    static const CInterface TYPE;
    using COutlookObject::COutlookObject;

    CResult<CCommandBarButton> AddButton() const;
};

class CCommandBar : public COutlookObject
{
public:
    static const CInterface TYPE;
    using COutlookObject::COutlookObject;

    CResult<CCommandBarControls> GetControls() const;
    // A failure is ignored.
    void Show() const;
};

class CCommandBars : public COutlookObject
{
public:
    static const CInterface TYPE;
    using COutlookObject::COutlookObject;

    CResult<CCommandBar> AddAtTop(const wchar_t* szName) const;
};
