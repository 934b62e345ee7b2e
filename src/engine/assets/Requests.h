#pragma once

#include "engine/assets/BundleFile.h"

namespace engine {

// Work that is put off until a later frame. Asking for its result early does it on the spot.
class Request {
public:
    bool IsDone() const;

protected:
    Request();

    bool finished = false;

private:
    std::int64_t startFrame;
};

class BundleRequest : public Request {
public:
    BundleRequest(std::string filePath, std::uint64_t byteOffset) : path(std::move(filePath)), offset(byteOffset) {}

    // Hands the bundle over, once; later calls give null. Fails as BundleFile::Open does.
    std::unique_ptr<BundleFile> Take();

private:
    std::string path;
    std::uint64_t offset;
};

class AssetRequest : public Request {
public:
    AssetRequest(AssetStore& from, std::string assetAddress, std::string_view assetKind = {})
        : store(&from), address(std::move(assetAddress)), kind(assetKind)
    {
    }

    // As AssetStore::Load gives it. Null once the bundle has been closed.
    Asset* Result();

private:
    Ref<AssetStore> store;
    std::string address;
    std::string kind;
};

}
