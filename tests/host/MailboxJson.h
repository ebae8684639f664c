// The mailbox as scenario files hold it; README.md describes the format.
#pragma once

#include "tests/host/Json.h"
#include "tests/host/Mailbox.h"

namespace host
{

// Reads the scenario's "folders" and "departures". Throws when they are malformed.
CMailbox ReadMailbox(const Json& scenario);

// The value of "folders".
Json WriteFolders(const CMailbox& mailbox);

} // namespace host
