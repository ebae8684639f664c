// The host's own COM handling, which shares nothing with the add-in's.
#pragma once

#include "tests/host/Error.h"

#include <comdef.h>
#include <wrl/client.h>

namespace host
{

using Microsoft::WRL::ComPtr;

// Keeps the calling thread in an apartment.
class CApartment
{
public:
    explicit CApartment(COINIT model = COINIT_APARTMENTTHREADED)
    {
        Check(CoInitializeEx(nullptr, model), L"CoInitializeEx");
    }
    CApartment(const CApartment&) = delete;
    CApartment& operator=(const CApartment&) = delete;
    ~CApartment() { CoUninitialize(); }
};

} // namespace host
