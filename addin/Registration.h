// What the DLL writes to the registry, apart from its proxy's keys. The first failure throws CComError.
#pragma once

void RegisterServer();
void UnregisterServer();
