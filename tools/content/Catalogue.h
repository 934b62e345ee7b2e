#pragma once

#include "engine/assets/AssetRecord.h"
#include "engine/assets/AssetStore.h"

#include <map>
#include <set>

namespace content {

class Report;

// Where an asset is shipped.
enum class Home { BuiltIn, Game, Samples };

struct Item {
    engine::AssetRecord record;
    std::string file;
    Home home = Home::BuiltIn;
    std::string bundle;

    std::string stored;          // The record, encoded.
    std::set<std::string> needs; // The addresses of the assets that it asks for.
};

// Every asset of a run. It loads them just as the game will, and learns what each needs by watching what it asks for.
class Catalogue final : public engine::AssetSource, public engine::AssetStore {
public:
    Catalogue() : AssetStore("The compiler", static_cast<AssetSource&>(*this)) {}

    // Refuses an address that is taken.
    void Add(Item item);

    // Decodes every asset, builds every template, and refuses needs that cannot be met. Needs a running engine.
    void Check(Report& report);

    // By address.
    const std::map<std::string, Item>& Items() const { return items; }

    engine::Asset* Find(std::string_view kind, std::string_view name) override;
    bool Knows(std::string_view kind, std::string_view name) override;

private:
    std::optional<std::string> Read(const std::string& address) override;

    class Watch;

    void Exercise(const std::string& address, Item& item);
    void CheckNeeds(const std::string& address, std::vector<std::string>& trail, std::set<std::string>& checked) const;

    std::map<std::string, Item> items;
    Item* asker = nullptr;
};

}
