#pragma once

#include "engine/Prelude.h"

// A layer speaks the words of those below it as its own.
namespace framework {
using namespace engine;
}
