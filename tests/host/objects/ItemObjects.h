// Items with their attachments, recipients and recurrence patterns.
#pragma once

#include "tests/host/objects/Object.h"

namespace host
{

_variant_t NewItemObject(const ServerPtr& spServer, const StoredItemPtr& spItem);

void DescribeItem(const SStoredItem& item, SCall& call);

} // namespace host
