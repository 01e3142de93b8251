// Random identifiers in the 36-character lowercase GUID form (8-4-4-4-12, version 4). They name an install or a
// single request, so they come from the machine's entropy, never from the game's seeded generator: drawing them
// there would make a seeded run depend on whether the network is in use.
#pragma once

#include <string>

namespace engine {

std::string RandomGuid();

}  // namespace engine
