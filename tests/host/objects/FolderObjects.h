// The name space, folders and their collections.
#pragma once

#include "tests/host/objects/Object.h"

namespace host
{

inline constexpr SCODE NOT_FOUND = static_cast<SCODE>(0x8004010F); // MAPI_E_NOT_FOUND

_variant_t NewNameSpaceObject(const ServerPtr& spServer);
_variant_t NewFolderObject(const ServerPtr& spServer, SFolder& folder);

// The folder whose object a client handed in.
SFolder& FolderOf(const VARIANT& argument);

} // namespace host
