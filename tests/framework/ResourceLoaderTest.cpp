/*
 * Loads assets by short name through the resource loader, from bundles or from loose files, and
 * checks how damaged installations end the game. Most tests use the small installation of the
 * fixture, while one walks through the compiled content. A fatal error ends up in the engine's
 * failure message, which the tests read after a guarded load or after stepping frames.
 */
#include "framework/resources/ResourceLoader.h"

#include "BundlesOnDisk.h"
#include "engine/assets/Sprite.h"
#include "engine/rig/RigData.h"
#include "framework/resources/HeroAssetNames.h"
#include "support/ContentDirectory.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

using Loading = BundlesOnDisk;

// The value matters: Bomb is 1, which leads to the sprite props_1.
enum class Prop { None, Bomb };

TEST_F(Loading, ShortNamesFindTheirAssetsInTheBundles)
{
    // Without the loose files, a load that succeeds must have come from a bundle.
    fs::remove_all(Assets::PathOf(Assets::UnbundledFolder));
    const Ref<Template> toast = ResourceLoader::LoadItem("Toast");
    ASSERT_TRUE(toast);
    EXPECT_FALSE(ResourceLoader::LoadResource<Sprite>(Toast));
    EXPECT_EQ(ResourceLoader::LoadItem("Toast"), toast);
    // Two loads as an item and the failed one as a sprite: asking for the wrong type still counts
    // as a holder.
    EXPECT_EQ(Holders(Toast), 3);

    EXPECT_TRUE(ResourceLoader::LoadBulletEffect(2, "Empty"));
    EXPECT_TRUE(ResourceLoader::LoadPropSprite(Prop::Bomb));
    EXPECT_FALSE(ResourceLoader::LoadPrefab("Nothing"));
    // A name that is in no table leaves no entry behind.
    EXPECT_FALSE(Holders("Assets/MainResources/Prefabs/Nothing.prefab"));
}

TEST_F(Loading, EditorLoadingReadsLooseFilesAndNoBundle)
{
    fs::remove_all(Assets::StreamingFolder());
    ResourceLoaderConfig::Instance().IsEditorLoadAsset = true;

    EXPECT_TRUE(ResourceLoader::LoadItem("Toast"));
    // The sprite names its texture, so the loose sheet must have been found as well.
    EXPECT_TRUE(ResourceLoader::LoadRewardSprite("props_1")->texture);
    EXPECT_FALSE(ResourceLoader::LoadItem("Nothing"));
    EXPECT_TRUE(ResourceManager::Instance().LoadWithAwaiter(Sheet).IsCompleted());
}

struct OneHero : HeroAssetNames {
    std::string_view Prefab(int /*level*/) const override { return "CameraMan_1"; }
    std::string_view Icon(int /*level*/) const override { return "CameraMan_1"; }
};

TEST(CompiledContent, EveryAddressLoadsFromItsBundleAndUnbundled)
{
    // Outlives the first engine, so that the pass over loose files also tries the addresses
    // gathered from the bundle tables.
    std::vector<std::string> addresses;
    for (const bool editor : {false, true}) {
        const support::TestEngine game({.contentDirectory = support::ContentDirectory()});
        ResourceLoaderConfig::Instance().IsEditorLoadAsset = editor;
        Provide<HeroAssetNames>(std::make_unique<OneHero>());
        EXPECT_TRUE(ResourceLoader::LoadSpineDataAsset(1));
        EXPECT_TRUE(ResourceLoader::LoadHeroHeaderByLevel(1));
        EXPECT_TRUE(ResourceLoader::LoadMapSprite("Street", "map"));

        for (const auto& [address, bundle] : ResourceManager::Instance().ResourceBunldeDic)
            addresses.push_back(address);
        for (const std::string& address : addresses)
            EXPECT_TRUE(ResourceManager::Instance().Load(address, false)->GetAsset()) << address;
    }
}

struct Damage {
    std::string file;
    void (*apply)(const std::string& path);

    // GoogleTest finds this by argument type and names the damaged file in its messages.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.file; }
};

void Remove(const std::string& path)
{
    fs::remove(path);
}

void Truncate(const std::string& path)
{
    // The file must be longer than 30 bytes, as the unsigned subtraction would otherwise wrap to a
    // huge size.
    fs::resize_file(path, fs::file_size(path) - 30);
}

// Within the first entry's contents, which only its checksum can tell.
void Corrupt(const std::string& path)
{
    // Opened for reading as well, since a stream opened for output alone would empty the file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(90) << "???";
}

class DamagedInstallation : public BundlesOnDisk, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedInstallation, EndsTheGameWithOneMessageThatNamesTheFile)
{
    // The fixture has written the files but loaded nothing yet, so the first load meets the
    // damage.
    GetParam().apply(BundlePath(GetParam().file));
    Guarded([] { ResourceLoader::LoadItem("Toast"); });

    // Without a failure the text is empty, the search finds nothing and the test fails too.
    EXPECT_NE(game.running.Failure().value_or("").find(BundlePath(GetParam().file)), std::string::npos);
}

// Each of these files is needed to load Toast: the manifest and tables first, then its own bundle
// and those of Coin and Sheet.
INSTANTIATE_TEST_SUITE_P(Loading, DamagedInstallation,
                         testing::Values(Damage{"Android", Remove}, Damage{"manifest.ab", Truncate},
                                         Damage{"manifest.ab", Corrupt}, Damage{"items.ab", Remove},
                                         Damage{"art.ab", Truncate}, Damage{"sheet.ab", Corrupt}));

TEST_F(Loading, AMissingBundleEndsTheGameAlsoWhenLoadedAsynchronously)
{
    Remove(BundlePath("art.ab"));
    Loader::LoadWithCallback(Toast, {});
    // The failure may come some frames after the request, so the loop waits up to ten and stops at
    // the first failure.
    for (int frame = 0; frame < 10 && !game.running.Failure(); ++frame)
        game.Step();

    EXPECT_NE(game.running.Failure().value_or("").find("art.ab"), std::string::npos);
}

TEST_F(Loading, APlatformBundleWithoutAManifestIsFatal)
{
    // A well-formed bundle that lacks the manifest record, unlike the damaged files above.
    Write(BundlePath("Android"), Pack({Record("data", "Other", "{}")}));
    Guarded([] { ResourceLoader::LoadItem("Toast"); });

    EXPECT_EQ(game.running.Failure(), "BundleManager.Initialize() AssetBundleManifest load fail.");
}

}
}
