/*
 * Ties each kind of asset to the pattern of its address and to the function that builds it from a
 * stored record. The Kinds table holds all of this: KindNamed searches it, AddressOf takes the
 * prefix and suffix from the row found, and a loader calls that row's `decode`. Several decoders
 * move the data or bytes out of the record, so a record should be decoded only once.
 */
#include "engine/assets/AssetKinds.h"

#include "engine/assets/AssetRecord.h"
#include "engine/assets/PlainAssets.h"
#include "engine/assets/Sprite.h"
#include "engine/draw/Material.h"
#include "engine/rig/RigData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

#include <array>

namespace engine {
namespace {

// For a class that reads itself as a component does.
template <class T>
std::unique_ptr<Asset> DecodeFields(AssetRecord& record, AssetSource& assets)
{
    auto asset = std::make_unique<T>();
    Fields fields(record.data, assets);
    asset->ReadFields(fields);
    // This must follow the reading, as it refuses the fields that nobody took, such as a misspelt
    // name.
    fields.RefuseUnread();
    return asset;
}

// For a class that is constructed from its data.
template <class T>
std::unique_ptr<Asset> Construct(AssetRecord& record, AssetSource& assets)
{
    // The data is moved, so the new asset can keep the tree without copying it, and the record's
    // own data is spent.
    return std::make_unique<T>(std::move(record.data), assets);
}

std::unique_ptr<Asset> DecodeTexture(AssetRecord& record, AssetSource& /*assets*/)
{
    auto texture = std::make_unique<Texture>();
    // The stored bytes are kept as they are, shared and constant, and the size comes from the data
    // beside them, so no picture is decoded here.
    texture->png = std::make_shared<const std::string>(std::move(record.bytes));
    texture->width = record.data.At("width").AsInt();
    texture->height = record.data.At("height").AsInt();
    return texture;
}

std::unique_ptr<Asset> DecodeBytes(AssetRecord& record, AssetSource& /*assets*/)
{
    auto asset = std::make_unique<Bytes>();
    asset->bytes = std::move(record.bytes);
    return asset;
}

std::unique_ptr<Asset> DecodeData(AssetRecord& record, AssetSource& /*assets*/)
{
    auto asset = std::make_unique<DataAsset>();
    asset->data = std::move(record.data);
    return asset;
}

std::unique_ptr<Asset> DecodeManifest(AssetRecord& record, AssetSource& /*assets*/)
{
    auto manifest = std::make_unique<BundleManifest>();
    // The key of each item is the bundle and its list holds the names it depends on. A bundle with
    // an empty list never reaches the inner line and so adds nothing to the manifest.
    for (const Data& bundle : record.data.AsMap())
        for (const Data& dependency : bundle.AsList())
            manifest->dependencies[bundle.key].push_back(dependency.AsText());
    return manifest;
}

// Each row is kind, prefix, suffix and decoder. A suffix may hold a slash, which makes the name a
// folder: a rig called "Hero" is found at
// "Assets/MainResources/Spines/Hero/camera_SkeletonData.asset".
constexpr auto Kinds = std::to_array<AssetKind>({
    {Template::Kind, "Assets/MainResources/Prefabs/", ".prefab", Construct<Template>},
    {Sprite::Kind, "Assets/MainResources/Textures/", ".png", DecodeFields<Sprite>},
    {RigData::Kind, "Assets/MainResources/Spines/", "/camera_SkeletonData.asset", DecodeFields<RigData>},
    {Material::Kind, "Assets/MainResources/", ".material", DecodeFields<Material>},
    {Texture::Kind, "Assets/MainResources/Atlases/", ".png", DecodeTexture},
    {DataAsset::Kind, "Assets/MainResources/Data/", ".asset", DecodeData},
    {Bytes::Kind, "Assets/Temp/", ".bytes", DecodeBytes},
    {BundleManifest::Kind, "Assets/", ".manifest", DecodeManifest},
});

}

const AssetKind& KindNamed(std::string_view kind)
{
    for (const AssetKind& known : Kinds)
        if (known.kind == kind)
            return known;
    throw Error("\"{}\" is no kind of asset", kind);
}

std::string AddressOf(std::string_view kind, std::string_view name)
{
    // A full address returns before the kind is looked up, so an unknown kind is refused only
    // together with a short name.
    if (name.starts_with("Assets/"))
        return std::string(name);
    const AssetKind& known = KindNamed(kind);
    return fmt::format("{}{}{}", known.prefix, name, known.suffix);
}

}
