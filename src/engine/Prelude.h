#pragma once

// The vocabulary that nearly every component speaks. The layers above include this through their own preludes.
#include "engine/core/Callback.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Static.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"
