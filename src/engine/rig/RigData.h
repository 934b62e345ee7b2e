#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/assets/Asset.h"

namespace engine {

class Sprite;

struct RigClip : Timeline<std::string> {
    std::string name;
    std::vector<TransformKeys> bones; // One for each bone of the rig,
    std::vector<Curve> slotAlphas;    // and for each slot.
};

// A cut-out figure: a tree of bones, the sprites hung on them, and its clips. Lengths are screen units.
// Its form is under "Rigs" in docs/content.md.
class RigData final : public Asset {
public:
    static constexpr std::string_view Kind = "rig";

    struct Placement {
        void ReadFields(Fields& fields);
        Pose Displaced(const Displacement& by) const;

        Vec2 at{0};
        float angle = 0;
        Vec2 scale{1};
    };

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        Placement rest;
    };

    struct Slot {
        std::string name;
        std::optional<std::size_t> bone;
        Ref<Sprite> sprite;
        Pose pose;
        Color color;
        int order = 0;
    };

    void ReadFields(Fields& fields);

    // Parents come before their children, and slots are in the order of drawing.
    const std::vector<Bone>& Bones() const { return bones; }
    const std::vector<Slot>& Slots() const { return slots; }

    std::optional<std::size_t> FindBone(std::string_view bone) const;
    const RigClip* FindClip(std::string_view clip) const;

    // An unknown clip is an Error.
    const RigClip& Clip(std::string_view clip) const;

    bool HasClip(std::string_view clip) const { return FindClip(clip) != nullptr; }
    bool HasEvent(std::string_view clip, std::string_view event) const;

private:
    std::size_t AddBone(const Data& written, const Data& all, AssetSource& assets, std::size_t depth);
    void AddSlot(const Data& written, const std::string& art, AssetSource& assets);
    void AddClip(const Data& written, AssetSource& assets);
    std::size_t NeedBone(std::string_view bone, const Data& place) const;
    void ReadSlotKeys(const Data& written, RigClip& clip, AssetSource& assets) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<RigClip> clips;
};

}
