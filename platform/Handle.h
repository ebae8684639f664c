#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

template <auto Close>
struct SHandleCloser
{
    void operator()(auto handle) const { Close(handle); }
};

// Owns a handle that is null when there is none and that `Close` gives back to the system.
template <class THandle, auto Close>
using COwnedHandle = std::unique_ptr<std::remove_pointer_t<THandle>, SHandleCloser<Close>>;

using CHandle = COwnedHandle<HANDLE, CloseHandle>;
