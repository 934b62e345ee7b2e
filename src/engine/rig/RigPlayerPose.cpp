/*
 * Works out where the bones and slots of a rig stand at the present times of its tracks, and draws
 * the sprites there. Bone displacements and slot alphas both go through Mixed, which starts from
 * the rig's own value and lets track 0 and then track 1 change it. Asking for a pose moves no
 * clock and tells no listener.
 */
#include "engine/assets/Sprite.h"
#include "engine/core/Static.h"
#include "engine/draw/DrawAhead.h"
#include "engine/draw/Painter.h"
#include "engine/rig/RigData.h"
#include "engine/rig/RigPlayer.h"

namespace engine {
namespace {

// Shared by all rigs, to spare each drawing an allocation.
struct PosedBones {
    std::vector<Pose> poses;
};

float Blend(float from, float to, float share)
{
    return Lerp(from, to, share);
}

// The short way round: a hero who gets up after a somersault does not turn it backwards.
Displacement Blend(const Displacement& from, const Displacement& to, float share)
{
    // From 350 to 10 degrees the difference is -340, which the remainder turns into 20, so half
    // the share gives 360 and not 180.
    return {Lerp(from.shift, to.shift, share), from.turn + std::remainder(to.turn - from.turn, 360.0f) * share,
            Lerp(from.stretch, to.stretch, share)};
}

}

// Lays each track over what lies below it.
template <class Value, class Sampler>
Value RigPlayer::Mixed(Value value, Sampler sample) const
{
    const auto over = [&](const Entry& entry) { return entry.clip ? sample(*entry.clip, entry.time, value) : value; };
    // Both entries are sampled over the same value from below. With mixLeft at 0.25 the result is
    // a quarter fading and three quarters current. An entry without a clip yields the value below,
    // so an emptied track fades out to that.
    for (const Track& track : tracks)
        value = track.mixLeft > 0 ? Blend(over(track.current), over(track.fading), track.mixLeft) : over(track.current);
    return value;
}

Pose RigPlayer::LocalPose(std::size_t bone) const
{
    const auto sample = [bone](const RigClip& clip, float time, const Displacement& below) {
        return clip.bones[bone].At(time, below);
    };
    return rig->Bones()[bone].rest.Displaced(Mixed(Displacement(), sample));
}

float RigPlayer::SlotAlpha(std::size_t slot) const
{
    const auto sample = [slot](const RigClip& clip, float time, float below) {
        return clip.slotAlphas[slot].At(time, below);
    };
    return std::clamp(Mixed(rig->Slots()[slot].color.a, sample), 0.0f, 1.0f);
}

Pose RigPlayer::BonePose(std::size_t bone) const
{
    // Climbs to the root and works out each ancestor anew. A rig must be set.
    const std::optional<std::size_t> parent = rig->Bones().at(bone).parent;
    return parent ? BonePose(*parent) * LocalPose(bone) : LocalPose(bone);
}

void RigPlayer::Draw(Painter& painter, const Pose& pose, const Brush& brush) const
{
    if (!rig)
        return;

    std::vector<Pose>& poses = Static<PosedBones>().poses;
    const auto poseOf = [&](std::optional<std::size_t> bone) { return bone ? poses[*bone] : pose; };
    poses.clear();
    // The size is the index of the bone being added. A parent's pose is read from this same list,
    // so parents must come before their children in the rig.
    for (const RigData::Bone& bone : rig->Bones())
        poses.push_back(poseOf(bone.parent) * LocalPose(poses.size()));

    Brush tinted = brush;
    for (std::size_t index = 0; index < rig->Slots().size(); ++index) {
        const RigData::Slot& slot = rig->Slots()[index];
        // The mixed alpha replaces the slot's own, which was already its starting value in
        // SlotAlpha.
        tinted.color = slot.color.WithAlpha(SlotAlpha(index)) * brush.color;
        if (slot.sprite && tinted.color.a > 0)
            painter.DrawSprite(*slot.sprite, poseOf(slot.bone) * slot.pose, tinted);
    }
}

// Bones are taken at rest, which the clips of the game's rigs leave near their size.
void RigPlayer::Foresee(const Pose& pose) const
{
    if (!rig)
        return;
    const float scale = DrawAhead::LargestScale(pose);
    for (const RigData::Slot& slot : rig->Slots())
        if (slot.sprite)
            DrawAhead::Picture(*slot.sprite, scale * DrawAhead::LargestScale(slot.pose));
}

}
