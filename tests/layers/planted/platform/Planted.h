#pragma once

// The platform layer knows nothing of the game, not even the generated protocol.
#include "Protocols.pb.h"
