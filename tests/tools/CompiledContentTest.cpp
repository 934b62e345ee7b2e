/*
 * Compiles a small set of sources and loads the result through the engine's own asset classes. The
 * fixture compiles Game before each test; a test then starts an engine on the output, or compares
 * output files or faults. Sources stay in the workshop between calls of Compile, so a later call
 * with one file builds the whole set again with that file added or replaced.
 */
#include "engine/assets/AssetKinds.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/PlainAssets.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "framework/resources/ResourceManager.h"
#include "support/TestEngine.h"
#include "tools/Workshop.h"

#include <gtest/gtest.h>

namespace support {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// The crate has no data-box and is measured by what it draws, while frame and road draw nothing
// and need theirs. In Items/Crate the bare `Image:` keeps the inherited sprite, Title gains a
// position beside its inherited angle, and `Badge: ~` removes the inherited child.
const ContentFiles Game{
    {"art/base/shapes.svg",
     R"(<defs xmlns="http://www.w3.org/2000/svg"><rect id="box" width="20" height="10"/></defs>)"},
    {"art/Props.svg", SheetOf(R"svg(<xi:include href="base/shapes.svg"/>
        <g id="crate" transform="translate(30 30)" data-portrait="Header/Crate"><use href="#box"/></g>
        <g id="frame" transform="translate(100 50)" data-box="-10 -30 40 50" data-slice="1 2 3 4" data-density="2"/>
        <g id="road" data-box="0 0 64 32" data-tile="x"/>)svg")},
    {"templates/base/Card.yaml", "tag: card\nImage: {sprite: Props/frame}\nchildren: {Title: {angle: 5}, Badge: {}}"},
    {"templates/Items/Crate.yaml", "extends: base/Card\nImage:\nchildren: {Title: {at: [1, 2]}, Badge: ~}"},
    {"tables/Prices.csv", "Id,Note\r\n7,\"cheap, \"\"really\"\"\"\r\n"},
    {"sounds/a.yaml", "叮: {category: Effect, peak: -6, voices: 2, layers: [synth 0.1 sine 880, synth 0.05 noise]}"},
};

const std::string CrateAddress = "Assets/MainResources/Prefabs/Items/Crate.prefab";

class CompiledContent : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(workshop.Compile(Game), std::vector<std::string>()); }

    static std::string BundlePath(std::string_view name)
    {
        return Assets::StreamingFolder() + "/AssetBundle/Android/" + std::string(name);
    }

    // Maps each path below the output folder to its content. Folders are listed too, so one left
    // behind would show up in a comparison.
    ContentFiles Output() const
    {
        ContentFiles files;
        for (const auto& entry : fs::recursive_directory_iterator(workshop.output))
            files[entry.path()] = entry.is_regular_file() ? content::ReadFile(entry) : "";
        return files;
    }

    Workshop workshop;
};

TEST_F(CompiledContent, ATemplateComesOutOfItsBundleMergedAndWithAllItNeeds)
{
    const TestEngine game(workshop.Options());
    // Shows that the sprite is not there beforehand, so finding it later means that the load below
    // brought it.
    EXPECT_EQ(Assets::Current().Find<Sprite>("Props/frame"), nullptr);

    auto& resources = framework::ResourceManager::Instance();
    resources.Initialize("Android", BundlePath, false, 8);
    // Only the template is asked for. The bundle with its sprite has to follow from the recorded
    // dependencies.
    resources.Load(CrateAddress, false);
    Node& crate = Assets::Current().Find<Template>("Items/Crate")->Instantiate();

    EXPECT_EQ(resources.ResourceDependencyDic.at(CrateAddress), std::vector{AddressOf(Sprite::Kind, "Props/frame")});
    EXPECT_EQ(crate.Find<Image>()->GetSprite(), Assets::Current().Find<Sprite>("Props/frame"));
    EXPECT_EQ(crate.Find("Title")->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(crate.Find("Title")->Angle(), 5);
    EXPECT_EQ(crate.Find("Badge"), nullptr);

    // The bundle named after the platform holds the manifest, which says which bundles each bundle
    // needs.
    const auto platform = BundleFile::Open(BundlePath("Android"));
    EXPECT_EQ(dynamic_cast<BundleManifest&>(*platform->LoadAll().at(0)).DirectDependencies("prefabs_items.ab"),
              std::vector<std::string>{"art_props.ab"});
}

TEST_F(CompiledContent, SpritesKeepTheirMeasuresInScreenUnitsWithYUp)
{
    const TestEngine game(workshop.Options());
    // Without this Find would give null, as it does at the start of the test above.
    Assets::Current().Unbundled();
    const Sprite& frame = *Assets::Current().Find<Sprite>("Props/frame");
    const Sprite& crate = *Assets::Current().Find<Sprite>("Props/crate");
    const Sprite& road = *Assets::Current().Find<Sprite>("Props/road");

    // The drawing's y points down: the box "-10 -30 40 50" spans y from -30 to 20, which becomes
    // -20 to 30 with y up.
    EXPECT_EQ(frame.Bounds(), (Rect{{-10, -20}, {30, 30}}));
    EXPECT_EQ(frame.slice, (Sprite::Borders{1, 2, 3, 4}));
    // `uv` is a share of the texture, so times its width it gives pixels: 40 units at density 2
    // make 80.
    EXPECT_NEAR(frame.uv.Size().x * static_cast<float>(frame.texture->width), 80, 0.01f);
    // The 20 by 10 box gets a margin of one unit on each side, so x runs from -1 to 21 and y from
    // -11 to 1.
    EXPECT_EQ(crate.Bounds(), (Rect{{-1, -11}, {21, 1}}));
    EXPECT_EQ(crate.texture, frame.texture);
    EXPECT_TRUE(road.tiled);
    // A tiled sprite covers its whole texture, whereas frame and crate share one.
    EXPECT_EQ(road.uv, (Rect{{0, 0}, {1, 1}}));
    // data-portrait gives the crate a second sprite under that name, 180 units square.
    EXPECT_EQ(Assets::Current().Find<Sprite>("Header/Crate")->size, Vec2(180));
}

TEST_F(CompiledContent, APictureIsATextureUntilAskedForAsASpriteAndEndsWithItsBundle)
{
    const TestEngine game(workshop.Options());
    auto bundle = BundleFile::Open(BundlePath("art_props.ab"), 8);
    const std::string address = AddressOf(Sprite::Kind, "Props/crate");

    const Ref<Asset> untyped = bundle->Load(address);
    ASSERT_NE(dynamic_cast<Texture*>(untyped.Get()), nullptr);
    // Unloading destroys the asset, and a Ref to it then tests as false.
    Assets::Current().Unload(*untyped);
    EXPECT_FALSE(untyped);
    EXPECT_EQ(bundle->Load<Template>(address), nullptr);

    // The sprite is loaded again after its texture was unloaded, and must come with a texture that
    // has its PNG data.
    Assets::Current().Unload(*bundle->Load<Sprite>(address)->texture);
    const Ref<Sprite> sprite = bundle->Load<Sprite>(address);
    EXPECT_TRUE(sprite->texture->png->starts_with("\x89PNG"));

    bundle.reset();
    EXPECT_FALSE(sprite);
    EXPECT_EQ(Assets::Current().Find<Sprite>("Props/crate"), nullptr);
}

TEST_F(CompiledContent, BuiltInResourcesNeedNoBundle)
{
    // A template below templates/Builtin goes by the rest of its path, here "Scenes/Start".
    ASSERT_TRUE(workshop.Compile({{"templates/Builtin/Scenes/Start.yaml", "Image: {sprite: Props/crate}"}}).empty());
    const TestEngine game(workshop.Options());

    EXPECT_TRUE(Assets::Need<Template>("Scenes/Start").Instantiate().Find<Image>()->GetSprite()->texture);

    const Data& note = Assets::Need<DataAsset>("Prices").data.AsList().at(0).At("Note");
    EXPECT_EQ(note.text, "cheap, \"really\"");
    EXPECT_EQ(*note.file + ":" + std::to_string(note.line), "content/tables/Prices.csv:2");

    const Data& sound = Assets::Need<DataAsset>("Sounds").data.At("叮");
    EXPECT_EQ(sound.At("voices").AsInt(), 2);
    // The two layers have become one sound file, and "OggS" is how an Ogg file begins.
    EXPECT_TRUE(content::ReadFile(Assets::PathOf(sound.At("file").text)).starts_with("OggS"));
}

TEST_F(CompiledContent, TheSameSourcesGiveTheSameBytesWithNothingStale)
{
    const ContentFiles first = Output();
    const auto written = fs::last_write_time(workshop.output / "builtin.bundle");

    // Adds a drawing, then removes it along with the cache. The last run must rebuild everything
    // from the sources and leave no trace of the drawing.
    ASSERT_TRUE(workshop.Compile({{"art/Extra/More.svg", SheetOf("<g id='a' data-box='0 0 9 9'/>")}}).empty());
    fs::remove_all(workshop.source / "art/Extra");
    fs::remove_all(workshop.cache);
    ASSERT_TRUE(workshop.Compile({}).empty());

    // EXPECT_TRUE keeps the bytes of whole bundles out of the failure message.
    EXPECT_TRUE(Output() == first);
    // The time is unchanged only if a file whose content stays the same is not written again.
    EXPECT_EQ(fs::last_write_time(workshop.output / "builtin.bundle"), written);
}

TEST_F(CompiledContent, AChangeToAnIncludedDrawingGetsPastTheCache)
{
    // Props.svg itself stays as it was, so a cache that looked at that file alone would return the
    // old crate.
    const std::string wider =
        R"(<defs xmlns="http://www.w3.org/2000/svg"><rect id="box" width="50" height="10"/></defs>)";
    ASSERT_TRUE(workshop.Compile({{"art/base/shapes.svg", wider}}).empty());

    const TestEngine game(workshop.Options());
    // The new width of 50 plus a margin of 1 on each side; the old crate measured 22.
    EXPECT_EQ(Assets::Current().Unbundled().Load<Sprite>(AddressOf(Sprite::Kind, "Props/crate"))->size.x, 52);
}

// A component for the test below, with a reference to a template and two checked names. Both names
// may share `text`, since the test looks at the faults alone.
struct Nest : Component {
    void ReadFields(Fields& fields) override
    {
        fields.Read("inner", inner);
        fields.ReadName("sound", "sound", text);
        fields.ReadName("term", "term", text);
    }

    Ref<Template> inner;
    std::string text;
};

TEST_F(CompiledContent, UnknownSoundsAndTermsAndTemplatesThatNeedEachOtherAreRefused)
{
    for (const auto& [name, fields] :
         ContentFiles{{"A", "inner: B, sound: 叮"}, {"B", "inner: A"}, {"C", "sound: 咚"}, {"D", "term: 9"}})
        content::WriteFile(workshop.source / "templates" / (name + ".yaml"), "Nest: {" + fields + "}");

    // Calls the compiler directly in order to hand it the function that registers Nest.
    const std::vector<std::string> faults =
        content::Compile({workshop.source, workshop.output, workshop.cache, ComponentRegistry::Add<Nest>});

    // Of the four files, C and D have one fault each, and the circle from A to B and back is
    // reported once, at A. The sound that A names exists and adds none.
    ASSERT_EQ(faults.size(), 3u) << testing::PrintToString(faults);
    EXPECT_EQ(faults[0], "content/templates/C.yaml:1: sound: there is no sound \"咚\"");
    EXPECT_EQ(faults[1], "content/templates/D.yaml:1: term: there is no term \"9\"");
    EXPECT_TRUE(faults[2].starts_with("content/templates/A.yaml:1: needs itself")) << faults[2];
}

}
}
