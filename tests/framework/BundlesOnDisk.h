/*
 * Lays out a small installation in a temporary folder for tests that load through the resource
 * manager. The constructor writes the bundles, the three tables that map addresses to bundles and
 * to what they need, the platform manifest with the links between bundles, and loose copies of
 * some assets. The tables refer to addresses by position, so the address list, the bundle list and
 * the needs must change together. Tests may damage or replace files before their first load.
 */
#pragma once

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetRecord.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BundleFile.h"
#include "framework/resources/ResourceLoaderConfig.h"
#include "framework/resources/ResourceManager.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"
#include "support/Yaml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace framework {

// An engine on a small installation, laid out as the game's own:
//
//   items.ab   Toast, which needs Coin; Empty
//   art.ab     Coin, which needs Sheet
//   sheet.ab   Sheet
//   yin.ab, yang.ab   Yin and Yang, which need each other
class BundlesOnDisk : public testing::Test {
protected:
    // The tables hold these full addresses, while the records written below have shorter names
    // without the leading folders and the extension, such as Items/Toast.
    static constexpr std::string_view Toast = "Assets/MainResources/Prefabs/Items/Toast.prefab";
    static constexpr std::string_view Empty = "Assets/MainResources/Prefabs/Bullet/Bullet2/Empty.prefab";
    static constexpr std::string_view Coin = "Assets/MainResources/Textures/Reward/props_1.png";
    static constexpr std::string_view Sheet = "Assets/MainResources/Atlases/Sheet.png";
    static constexpr std::string_view Yin = "Assets/MainResources/Prefabs/Yin.prefab";
    static constexpr std::string_view Yang = "Assets/MainResources/Prefabs/Yang.prefab";

    // The members are built before this body runs, so the engine starts on an empty folder and the
    // files appear afterwards.
    BundlesOnDisk()
    {
        using namespace std::string_literals;
        const AssetRecord toast = Record("template", "Items/Toast", "{at: [1, 2]}");
        const AssetRecord coin =
            Record("sprite", "Reward/props_1",
                   "{texture: Sheet, corner: [0, 0], pixels: [4, 4], size: [4, 4], pivot: [2, 2]}");
        const AssetRecord sheet = Record("texture", "Sheet", "{width: 8, height: 8}", "pixels");
        WriteBundle("items.ab", {toast, Record("template", "Bullet/Bullet2/Empty", "{}")});
        WriteBundle("art.ab", {coin});
        WriteBundle("sheet.ab", {sheet});
        WriteBundle("yin.ab", {Record("template", "Yin", "{}")});
        WriteBundle("yang.ab", {Record("template", "Yang", "{}")});

        // The order of this list fixes the indices used below: Toast 0, Empty 1, Coin 2, Sheet 3,
        // Yin 4, Yang 5.
        std::string addresses = "\6\0"s;
        // One byte holds the length, which is right only for addresses shorter than 128 bytes.
        for (const std::string_view address : {Toast, Empty, Coin, Sheet, Yin, Yang})
            addresses += fmt::format("{:c}{}", address.size(), address);
        // After its name, a bundle has a count and that many indices: items.ab has 2, namely 0 and
        // 1. The lengths are octal, so \10 stands for the eight letters of items.ab.
        const std::string bundles =
            "\5\0\10items.ab\2\0\0\0\1\0\6art.ab\1\0\2\0\10sheet.ab\1\0\3\0"s + "\6yin.ab\1\0\4\0\7yang.ab\1\0\5\0"s;
        // Four entries of two indices, the owner first: 0 needs 2, 2 needs 3, and 4 and 5 need
        // each other. Empty and Sheet need nothing and have no entry.
        const std::string needs = "\4\0"s + "\2\0\0\0\2\0"s + "\2\0\2\0\3\0"s + "\2\0\4\0\5\0"s + "\2\0\5\0\4\0"s;
        WriteBundle("manifest.ab",
                    {Record("bytes", "Resource", "{}", addresses), Record("bytes", "Bundle", "{}", bundles),
                     Record("bytes", "Dependency", "{}", needs)});

        // Repeats the needs between assets as needs between their bundles, so both must agree.
        const std::string manifest = "{items.ab: [art.ab], art.ab: [sheet.ab], yin.ab: [yang.ab], yang.ab: [yin.ab]}";
        Write(BundlePath("Android"), Pack({Record("manifest", "Android", manifest)}));
        Write(Assets::PathOf(Assets::BuiltInFile), Pack({Record("data", "Unused", "{}")}));
        // Yin, Yang and Empty have no loose copy, so they can be loaded from bundles alone.
        for (const AssetRecord& loose : {toast, coin, sheet})
            Write(Assets::PathOf(Assets::UnbundledFolder) + "/" + AddressOf(loose.kind, loose.name), loose.Encode());

        ResourceLoaderConfig::Instance().IsEditorLoadAsset = false;
    }

    static std::string BundlePath(std::string_view name)
    {
        return fmt::format("{}/AssetBundle/Android/{}", Assets::StreamingFolder(), name);
    }

    static void Write(const std::filesystem::path& path, const std::string& bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is written out and closed when this statement
        // ends. An existing file is replaced whole.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static AssetRecord Record(std::string kind, std::string name, const std::string& yaml, std::string bytes = {})
    {
        return {std::move(kind), std::move(name), support::Yaml(yaml), std::move(bytes)};
    }

    static std::string Pack(const std::vector<AssetRecord>& records)
    {
        std::vector<const AssetRecord*> listed;
        listed.reserve(records.size());
        for (const AssetRecord& record : records)
            listed.push_back(&record);
        return BundleFile::Pack(listed);
    }

    static void WriteBundle(std::string_view name, const std::vector<AssetRecord>& records)
    {
        // Eight bytes go ahead of the records in a named bundle. The platform bundle is written
        // without them, straight through Write.
        Write(BundlePath(name), "8 unread" + Pack(records));
    }

    // How many hold that address, or nothing when it is not known at all.
    static std::optional<int> Holders(std::string_view address)
    {
        const AResource* resource = ResourceManager::Instance().Find(address);
        return resource ? std::optional(resource->reference) : std::nullopt;
    }

    // Declared before the engine, which takes its path, and so removed after the engine has gone.
    support::TempFolder folder;
    support::TestEngine game{{.contentDirectory = folder.Path()}};
};

}
