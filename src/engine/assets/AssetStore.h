#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Strings.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace engine {

// Somewhere that assets are kept by address. It owns those it has loaded, and they end with it.
class AssetStore : public Object {
public:
    // The same object every time, or null when the address is not here or holds another kind.
    // Without a kind, a picture gives a Texture and anything else what it is. Damage is a FatalError.
    Asset* Load(std::string_view address, std::string_view kind = {});

    template <class T>
    T* Load(std::string_view address)
    {
        return static_cast<T*>(Load(address, T::Kind));
    }

    // Destroys one asset, if it came from here, and with a texture the sprites on it. The next load reads it afresh.
    void Unload(const Asset& asset);

protected:
    // The place is how error messages name the store. The source must outlast it.
    AssetStore(std::string storePlace, AssetSource& assetSource) : place(std::move(storePlace)), assets(assetSource) {}

    // The stored form of a record, if the address is here.
    virtual std::optional<std::string> Read(const std::string& address) = 0;

    [[noreturn]] void ThrowDamaged(std::string_view reason) const;

private:
    struct Entry {
        std::string kind;
        std::unique_ptr<Asset> asset;
        std::unique_ptr<Asset> texture; // Of a picture that was asked for as one.
    };

    Entry* Decoded(std::string_view address);

    std::string place;
    AssetSource& assets;
    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries;
};

}
