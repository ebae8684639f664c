// Runs registry scripts. The first failure throws CComError and leaves what was done before it.
#pragma once

#include "platform/RegistryScript.h"

void RunScriptForward(const CRegistryScript& script);

// Removes what the script writes. A key stays if it is marked NoRemove or holds someone else's
// sub-keys, and so does a key that is only the way to ours and holds someone else's values.
void RunScriptInReverse(const CRegistryScript& script);
