#pragma once

#include "game/Prelude.h"

// A layer speaks the words of those below it as its own.
namespace sdk {
using namespace game;
}
