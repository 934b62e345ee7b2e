/*
 * Keeps asset records by address, and loads them through the engine's asset store to learn which
 * needs which. Check first loads each item, while Find notes every request under the current
 * `asker`, and only then follows the needs that were gathered. Watch sets `asker` for the length
 * of one load and puts the earlier one back, so nested loads are put down to the right item.
 */
#include "content/Catalogue.h"

#include "content/Report.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/PlainAssets.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace content {

using engine::Asset;

// While it exists, whatever is asked for is put down to this item.
class Catalogue::Watch {
public:
    // Watches nest like a stack: while A loads B, the asker goes from A to B and back to A, even
    // if the load throws.
    Watch(Catalogue& watched, Item& item) : catalogue(watched), earlier(std::exchange(watched.asker, &item)) {}
    ~Watch() { catalogue.asker = earlier; }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    Catalogue& catalogue;
    Item* earlier;
};

void Catalogue::Add(Item item)
{
    const std::string address = engine::AddressOf(item.record.kind, item.record.name);
    if (const auto taken = items.find(address); taken != items.end())
        throw engine::ContentError("{}:{}: the {} \"{}\" is already defined in {}", item.file,
                                   std::max(item.record.data.line, 1), item.record.kind, item.record.name,
                                   taken->second.file);
    item.stored = item.record.Encode();
    items.emplace(address, std::move(item));
}

void Catalogue::Check(Report& report)
{
    for (auto& entry : items)
        report.Attempt(entry.second.file, [&] { Exercise(entry.first, entry.second); });

    // Shared by all the walks, so an item is examined once and its fault is not repeated for
    // everything that needs it. The trail is new for each walk, because a refusal leaves it
    // unpopped.
    std::set<std::string> checked;
    for (const auto& entry : items) {
        std::vector<std::string> trail;
        report.Attempt(entry.second.file, [&] { CheckNeeds(entry.first, trail, checked); });
    }
}

Asset* Catalogue::Find(std::string_view kind, std::string_view name)
{
    const auto found = items.find(engine::AddressOf(kind, name));
    if (found == items.end())
        return nullptr;

    // Noted before the load, so the need is kept even if loading fails.
    if (asker)
        asker->needs.insert(found->first);
    const Watch watch(*this, found->second);
    return Load(found->first, kind);
}

bool Catalogue::Knows(std::string_view kind, std::string_view name)
{
    if (name.empty())
        return true;
    if (kind != "sound" && kind != "term")
        return items.contains(engine::AddressOf(kind, name));

    // Sounds and terms are no items of their own but keys in these two lists, which must have been
    // added by now, or at() throws.
    const std::string list = engine::AddressOf(engine::DataAsset::Kind, kind == "sound" ? "Sounds" : "Texts");
    return items.at(list).record.data.Find(name) != nullptr;
}

std::optional<std::string> Catalogue::Read(const std::string& address)
{
    const auto found = items.find(address);
    return found != items.end() ? std::optional(found->second.stored) : std::nullopt;
}

void Catalogue::Exercise(const std::string& address, Item& item)
{
    const Watch watch(*this, item);
    if (const auto* tree = dynamic_cast<const engine::Template*>(Load(address, item.record.kind)))
        tree->Check();
}

void Catalogue::CheckNeeds(const std::string& address, std::vector<std::string>& trail,
                           std::set<std::string>& checked) const
{
    const Item& item = items.at(address);
    // This has to come before the look at `checked`: an address on the trail is already in there,
    // and a cycle would pass unseen. If A needs B and B needs A, the message names A, B.
    if (const auto earlier = std::ranges::find(trail, address); earlier != trail.end())
        item.record.data.Refuse(
            fmt::format("needs itself, in a cycle through {}", fmt::join(earlier, trail.end(), ", ")));
    if (!checked.insert(address).second)
        return;

    trail.push_back(address);
    for (const std::string& need : item.needs) {
        const Item& needed = items.at(need);
        // Built-in items may be needed from anywhere. Otherwise samples may not need game assets,
        // nor the game samples.
        if (needed.home != Home::BuiltIn && (needed.home == Home::Samples) != (item.home == Home::Samples))
            item.record.data.Refuse(fmt::format("\"{}\" is in another set of bundles", needed.record.name));
        CheckNeeds(need, trail, checked);
    }
    trail.pop_back();
}

}
