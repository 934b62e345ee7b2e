#pragma once

#include "framework/Prelude.h"

// A layer speaks the words of those below it as its own.
namespace game {
using namespace framework;
}
