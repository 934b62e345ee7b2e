#pragma once

#include "sdk/Prelude.h"

// A layer speaks the words of those below it as its own.
namespace screens {
using namespace sdk;
}
