// Read before the generated proxy, which calls three functions that MinGW's C headers do not declare.
#pragma once

#include <rpc.h>
#include <unknwn.h>

HRESULT STDMETHODCALLTYPE IUnknown_QueryInterface_Proxy(IUnknown* pThis, REFIID riid, void** ppv);
ULONG STDMETHODCALLTYPE IUnknown_AddRef_Proxy(IUnknown* pThis);
ULONG STDMETHODCALLTYPE IUnknown_Release_Proxy(IUnknown* pThis);
