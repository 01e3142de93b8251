// The drawing layer uses the engine's one rectangle type.
#pragma once

#include "engine/rect.h"
