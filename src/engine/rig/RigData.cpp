/*
 * Builds a rig from its written form and answers lookups by name. Bones are read first, then
 * slots, then clips, because each refers to the earlier ones by index. Names are resolved while
 * reading, and an unknown one is refused at the place where it is written.
 */
#include "engine/rig/RigData.h"

#include "engine/assets/Sprite.h"

namespace engine {
namespace {

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& all, std::string_view name)
{
    const auto found = std::ranges::find(all, name, &Named::name);
    return found != all.end() ? std::optional(static_cast<std::size_t>(found - all.begin())) : std::nullopt;
}

std::span<const Data> EntriesOf(const Data* map)
{
    // A section that is left out reads as an empty one.
    return map ? std::span(map->AsMap()) : std::span<const Data>();
}

Sprite& NeedSprite(Fields& slot, const std::string& art)
{
    std::string name;
    slot.Need("sprite", name);
    // A bare name belongs to the rig's art folder: with the art "hero", "head" becomes
    // "hero/head". A name with a slash is taken as it stands.
    if (name.find('/') == std::string::npos)
        name = art + '/' + name;

    if (Asset* sprite = slot.Assets().Find(Sprite::Kind, name))
        return static_cast<Sprite&>(*sprite);
    slot.Source().At("sprite").Refuse(fmt::format("there is no sprite \"{}\"", name));
}

}

void RigData::Placement::ReadFields(Fields& fields)
{
    fields.Read("at", at);
    fields.Read("angle", angle);
    fields.Read("scale", scale);
}

Pose RigData::Placement::Displaced(const Displacement& by) const
{
    // Shift and turn are added while stretch multiplies: an angle of 30 turned by 15 gives 45, and
    // a scale of 2 stretched by 1.5 gives 3.
    return Pose::From({at + by.shift, 0}, angle + by.turn, scale * by.stretch);
}

void RigData::ReadFields(Fields& fields)
{
    const Data* allBones = fields.Take("bones");
    for (const Data& bone : EntriesOf(allBones))
        AddBone(bone, *allBones, fields.Assets(), 0);

    std::string art;
    fields.Read("art", art);
    for (const Data& slot : EntriesOf(fields.Take("slots")))
        AddSlot(slot, art, fields.Assets());
    // Must come before the clips, whose alphas are stored by slot index. Being stable, it keeps
    // slots of equal order as written: a, b and c with the orders 1, 0 and 1 become b, a, c.
    std::ranges::stable_sort(slots, {}, &Slot::order);

    for (const Data& clip : EntriesOf(fields.Take("clips")))
        AddClip(clip, fields.Assets());
}

// Its parent first, wherever that is written.
std::size_t RigData::AddBone(const Data& written, const Data& all, AssetSource& assets, std::size_t depth)
{
    // The bone may have been added already, as the parent of an earlier one.
    if (const auto known = FindBone(written.key))
        return *known;
    // A chain of n different bones gets no deeper than n - 1, so going beyond n proves a circle.
    // Two bones that name each other are refused at depth 3.
    if (depth > all.items.size())
        written.Refuse("this bone hangs on itself");

    Fields fields(written, assets);
    Bone bone{written.key};
    bone.rest.ReadFields(fields);
    if (const Data* parentName = fields.Take("parent")) {
        const Data* parent = all.Find(parentName->AsText());
        if (!parent)
            parentName->Refuse(fmt::format("there is no bone \"{}\"", parentName->text));
        bone.parent = AddBone(*parent, all, assets, depth + 1);
    }
    fields.RefuseUnread();

    // Added only after its parent, which therefore has the smaller index. If "hand" is written
    // before its parent "arm", "arm" still gets 0 and "hand" 1.
    bones.push_back(std::move(bone));
    return bones.size() - 1;
}

void RigData::AddSlot(const Data& written, const std::string& art, AssetSource& assets)
{
    Fields fields(written, assets);
    Placement placement;
    placement.ReadFields(fields);

    Slot slot{.name = written.key, .sprite = &NeedSprite(fields, art), .pose = placement.Displaced({})};
    if (const Data* bone = fields.Take("bone"))
        slot.bone = NeedBone(bone->AsText(), *bone);
    fields.Read("color", slot.color);
    // Read after the color, so a separate alpha replaces the color's own.
    fields.Read("alpha", slot.color.a);
    fields.Read("order", slot.order);
    fields.RefuseUnread();
    slots.push_back(std::move(slot));
}

void RigData::AddClip(const Data& written, AssetSource& assets)
{
    RigClip& clip = clips.emplace_back();
    clip.name = written.key;
    // Sized for the whole rig, so that a bone or slot has the same index here as in the rig, even
    // if the clip does not mention it.
    clip.bones.resize(bones.size());
    clip.slotAlphas.resize(slots.size());

    Fields fields(written, assets);
    clip.ReadFields(fields);
    for (const Data& keys : EntriesOf(fields.Take("bones")))
        fields.Decode(keys, clip.bones[NeedBone(keys.key, keys)]);
    for (const Data& keys : EntriesOf(fields.Take("slots")))
        ReadSlotKeys(keys, clip, assets);
    fields.RefuseUnread();
}

void RigData::ReadSlotKeys(const Data& written, RigClip& clip, AssetSource& assets) const
{
    const auto slot = IndexOf(slots, written.key);
    if (!slot)
        written.Refuse(fmt::format("there is no slot \"{}\"", written.key));

    Fields fields(written, assets);
    fields.Read("alpha", clip.slotAlphas[*slot]);
    fields.RefuseUnread();
}

std::size_t RigData::NeedBone(std::string_view bone, const Data& place) const
{
    if (const auto index = FindBone(bone))
        return *index;
    place.Refuse(fmt::format("there is no bone \"{}\"", bone));
}

std::optional<std::size_t> RigData::FindBone(std::string_view bone) const
{
    return IndexOf(bones, bone);
}

const RigClip* RigData::FindClip(std::string_view clip) const
{
    const auto index = IndexOf(clips, clip);
    // The pointer leads into the vector, so it holds only once all clips have been added.
    return index ? &clips[*index] : nullptr;
}

const RigClip& RigData::Clip(std::string_view clip) const
{
    if (const RigClip* found = FindClip(clip))
        return *found;
    throw Error("The rig {} has no clip \"{}\".", name, clip);
}

bool RigData::HasEvent(std::string_view clip, std::string_view event) const
{
    const RigClip* found = FindClip(clip);
    // An unknown clip has no events; it is not an Error here, as it is in Clip.
    return found && std::ranges::count(found->events, event, &Cue<std::string>::what) > 0;
}

}
