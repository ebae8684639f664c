// What an add-in has put on the explorer's command bars.
#pragma once

#include "tests/host/Com.h"
#include "tests/host/Item.h"

#include <deque>
#include <utility>

namespace host
{

struct SButton
{
    bool bTemporary = false;
    Properties props;

    // As in Office, the subscriptions end when the add-in lets go of the button's object.
    IDispatch* pObject = nullptr;
    std::map<DWORD, ComPtr<IDispatch>> sinks;

    // Releasing a sink can lead back here, so the map is emptied first.
    void DropSinks() { std::exchange(sinks, {}); }
};

struct SToolbar
{
    std::wstring strName;
    int nPosition = 0;
    bool bTemporary = false;
    Properties props;
    std::deque<SButton> buttons;
};

} // namespace host
