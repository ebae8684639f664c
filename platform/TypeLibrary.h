// This module's own type library. Every function throws CComError when it fails.
#pragma once

#include "platform/ComPtr.h"

#include <oaidl.h>

void RegisterOwnTypeLibrary();
void UnregisterOwnTypeLibrary();
CComPtr<ITypeInfo> LoadOwnTypeInfo(REFIID riid);
