/*
 * Keeps the two tables that Audio plays from, categories by name and items by id. ReadSoundList
 * fills them from the built-in "Sounds" when Audio is constructed, and the other methods look
 * things up or change them later. Each entry points at its category, which works because a
 * std::map never moves its elements. So a category may be erased only after the entries that point
 * at it.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/PlainAssets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace engine {

void Audio::ReadSoundList()
{
    const auto* list = Assets::BuiltIn<DataAsset>("Sounds");
    // Without a list the tables start empty, and items can still be added by hand.
    if (!list)
        return;

    for (const Data& settings : list->data.items) {
        AudioItem item{.id = settings.key,
                       .clip = std::make_shared<AudioClip>(Assets::PathOf(settings.At("file").AsText()))};
        Fields fields(settings, Assets::Current());
        fields.Read("volume", item.volume);
        fields.Read("loop", item.loop);
        fields.Read("voices", item.voices);
        fields.Read("gap", item.gap);
        fields.Read("pitchSpread", item.pitchSpread);
        AddItem(NewCategory(settings.At("category").AsText()), std::move(item));
    }
}

const AudioItem* Audio::FindItem(std::string_view id) const
{
    const auto found = entries.find(id);
    return found != entries.end() ? &found->second.item : nullptr;
}

const AudioItem& Audio::AddItem(const AudioCategory& category, AudioItem item)
{
    if (!item.clip)
        throw Error("The sound \"{}\" has no clip.", item.id);

    // The id is looked up before the item is moved from. Assigning a whole new entry also clears
    // the last start, so the gap of a replaced item does not hold back the new one. The category
    // is kept by address and must outlive the entry.
    Entry& entry = entries[item.id];
    entry = {.item = std::move(item), .category = &category};
    return entry.item;
}

bool Audio::RemoveItem(std::string_view id)
{
    // Stopped first, so that no sound plays on, even paused, once its item is gone.
    Stop(id);
    return entries.erase(std::string(id)) > 0;
}

Ref<AudioCategory> Audio::FindCategory(std::string_view name)
{
    const auto found = categories.find(name);
    return found != categories.end() ? &found->second : nullptr;
}

Ref<AudioCategory> Audio::NeedCategory(std::string_view name)
{
    // FindCategory is the silent lookup; this one is for callers to whom a missing category is a
    // mistake.
    const Ref<AudioCategory> category = FindCategory(name);
    if (!category)
        Log::Error("There is no sound category \"{}\".", name);
    return category;
}

AudioCategory& Audio::NewCategory(std::string_view name)
{
    // Creates the category if it is new. An existing one keeps its volume.
    AudioCategory& category = categories[std::string(name)];
    category.name = name;
    return category;
}

void Audio::RemoveCategory(std::string_view name)
{
    // The order matters: the sounds stop while the category still exists, then the entries go,
    // since the test reads the name through their pointers, and the category goes last.
    for (const Ref<AudioObject>& sound : PlayingInCategory(name, true))
        sound->Stop();
    std::erase_if(entries, [&](const auto& entry) { return entry.second.category->name == name; });
    categories.erase(std::string(name));
}

float Audio::CategoryVolume(std::string_view name)
{
    const Ref<AudioCategory> category = NeedCategory(name);
    // An unknown category is logged and counts as silent.
    return category ? category->volume : 0;
}

void Audio::SetCategoryVolume(std::string_view name, float volume)
{
    if (const Ref<AudioCategory> category = NeedCategory(name))
        category->volume = std::clamp(volume, 0.0f, 1.0f);
}

}
