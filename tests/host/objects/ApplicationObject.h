// _Application, the root of the object model.
#pragma once

#include "tests/host/objects/Object.h"

namespace host
{

_variant_t NewApplicationObject(const ServerPtr& spServer);

} // namespace host
