// The explorer, its command bars and their buttons.
#pragma once

#include "tests/host/objects/Object.h"

namespace host
{

_variant_t NewExplorerObject(const ServerPtr& spServer);

} // namespace host
