/*
 * Damages a small bundle and checks that loading it gives either the intact asset or a fatal error
 * that names the file. The fixture packs one record, and Outcome writes the given bytes to disk,
 * opens them and sums up the result as text. Two tests repeat this for each length and each byte
 * of the bundle.
 */
#include "content/Files.h"
#include "engine/assets/AssetRecord.h"
#include "engine/assets/PlainAssets.h"
#include "engine/assets/Requests.h"
#include "support/TestEngine.h"
#include "support/Yaml.h"

#include <gtest/gtest.h>

namespace support {
namespace {

using namespace engine;

class DamagedBundle : public testing::Test {
protected:
    // What the bundle's one asset says, or "refused" for a fatal error that names the file.
    std::string Outcome(const std::string& bytes) const
    {
        content::WriteFile(path, bytes);
        try {
            const auto bundle = BundleFile::Open(path, 8);
            const Bytes* asset = bundle->Load<Bytes>("Assets/Temp/Note.bytes");
            return asset ? asset->bytes : "absent";
        } catch (const FatalError& error) {
            // An error that does not name the file is returned in its own words, so the comparison
            // fails and shows it.
            return std::string_view(error.what()).find(path) != std::string_view::npos ? "refused" : error.what();
        }
    }

    TestEngine game;
    content::TemporaryFolder folder;
    std::string path = folder / "note.ab";
    AssetRecord record{"bytes", "Note", Yaml("a: [1, {b: 2}]"), "intact"};
    // The eight bytes in front match the 8 that Outcome passes to Open.
    std::string whole = "12345678" + BundleFile::Pack({&record});
};

TEST_F(DamagedBundle, AMissingFileIsFatalWhenItIsNeeded)
{
    EXPECT_EQ(BundleFile::TryOpen(path), nullptr);
    EXPECT_THROW(BundleFile::Open(path), FatalError);

    BundleRequest request(path, 8);
    // A request for a missing file does not throw when made. It is done after a frame, and the
    // error comes from Take.
    EXPECT_FALSE(request.IsDone());
    game.Step();
    EXPECT_TRUE(request.IsDone());
    EXPECT_THROW(request.Take(), FatalError);
}

TEST_F(DamagedBundle, EveryTruncationIsRefused)
{
    // Without this check a faulty sample would be refused at every length and the loop would prove
    // nothing.
    EXPECT_EQ(Outcome(whole), "intact");
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(Outcome(whole.substr(0, size)), "refused") << size;

    const std::string stored = record.Encode();
    for (std::size_t size = 0; size < stored.size(); ++size)
        EXPECT_THROW(AssetRecord::Decode(stored.substr(0, size)), Error) << size;
}

TEST_F(DamagedBundle, NoChangedByteGivesWrongContent)
{
    for (std::size_t index = 0; index < whole.size(); ++index) {
        std::string damaged = whole;
        // Inverting all eight bits makes sure that the byte differs from before.
        damaged[index] = static_cast<char>(~damaged[index]);
        const std::string outcome = Outcome(damaged);
        EXPECT_TRUE(outcome == "refused" || outcome == "intact") << index << ": " << outcome;
    }
}

}
}
