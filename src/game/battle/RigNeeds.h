#pragma once

#include "game/Prelude.h"

namespace game {

// For Validate: refuses an actor whose rig lacks one of the clips, or has no blow in the one that it attacks with.
void NeedClips(const Node& actor, std::initializer_list<std::string_view> clips);
void NeedBlowIn(const Node& actor, std::string_view clip);

}
