/*
 * Turns stored bytes into live assets on first request and keeps them by address. Load goes
 * through Decoded, which asks the subclass's Read for the bytes, decodes them and puts the result
 * in the entries, where later loads find it. Unload empties an entry but leaves it in the table,
 * so an entry without an asset counts as not loaded.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetRecord.h"
#include "engine/assets/Sprite.h"

namespace engine {
namespace {

// An object of its own, so that unloading it takes nothing from the other sprites of the sheet.
std::unique_ptr<Texture> TextureOf(const Sprite& sprite)
{
    auto texture = std::make_unique<Texture>();
    texture->name = sprite.name;
    // The PNG bytes are shared with the sheet, not copied.
    texture->png = sprite.texture->png;
    texture->width = sprite.texture->width;
    texture->height = sprite.texture->height;
    return texture;
}

}

Asset* AssetStore::Load(std::string_view address, std::string_view kind)
{
    Entry* entry = Decoded(address);
    if (!entry)
        return nullptr;

    // For a sprite's address, no kind or "texture" gives the Texture, made once and then kept
    // beside the sprite. The kind "sprite" falls through to the Sprite itself.
    if (entry->kind == Sprite::Kind && (kind.empty() || kind == Texture::Kind)) {
        if (!entry->texture)
            entry->texture = TextureOf(static_cast<const Sprite&>(*entry->asset));
        return entry->texture.get();
    }
    return kind.empty() || kind == entry->kind ? entry->asset.get() : nullptr;
}

void AssetStore::Unload(const Asset& asset)
{
    for (auto& [address, entry] : entries) {
        if (entry.asset.get() == &asset)
            entry.asset.reset();
        else if (entry.texture.get() == &asset)
            entry.texture.reset();
    }

    // A second pass, because the sprites of a destroyed texture may have been visited before it.
    // Their Ref to it is empty by now.
    for (auto& [address, entry] : entries)
        if (const auto* sprite = dynamic_cast<const Sprite*>(entry.asset.get()); sprite && !sprite->texture)
            entry.asset.reset();
}

void AssetStore::ThrowDamaged(std::string_view reason) const
{
    throw FatalError("The game's content is missing or damaged; please build or install it again. {}: {}", place,
                     reason);
}

AssetStore::Entry* AssetStore::Decoded(std::string_view address)
{
    if (const auto known = entries.find(address); known != entries.end() && known->second.asset)
        return &known->second;

    const std::string key(address);
    const std::optional<std::string> stored = Read(key);
    if (!stored)
        return nullptr;

    AssetRecord record;
    const AssetKind* kind = nullptr;
    try {
        record = AssetRecord::Decode(*stored);
        kind = &KindNamed(record.kind);
    } catch (const Error& fault) {
        ThrowDamaged(fmt::format("{}: {}", address, fault.what()));
    }

    // The entry is filled only after decoding has succeeded, so a decoder that throws leaves no
    // half-made entry behind.
    std::unique_ptr<Asset> asset = kind->decode(record, assets);
    asset->name = std::move(record.name);
    Entry& entry = entries[key];
    entry.kind = kind->kind;
    entry.asset = std::move(asset);
    return &entry;
}

}
