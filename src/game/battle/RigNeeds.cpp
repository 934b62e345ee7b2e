/*
 * Throws an error that names the clip or event which a rig lacks, so that a bad rig is refused at
 * validation and not noticed later as a blow that never lands.
 */
#include "game/battle/RigNeeds.h"

#include "engine/rig/RigRenderer.h"
#include "game/battle/BattleTypes.h"

namespace game {

void NeedClips(const Node& actor, std::initializer_list<std::string_view> clips)
{
    for (const std::string_view clip : clips)
        if (!actor.GetInChildren<RigRenderer>().Player().HasClip(clip))
            throw Error("its rig has no clip \"{}\"", clip);
}

void NeedBlowIn(const Node& actor, std::string_view clip)
{
    // This goes first, so that a missing clip is not reported as a missing event.
    NeedClips(actor, {clip});
    if (!actor.GetInChildren<RigRenderer>().Player().HasEvent(clip, Clips::BlowEvent))
        throw Error("the clip \"{}\" of its rig has no event \"{}\"", clip, Clips::BlowEvent);
}

}
