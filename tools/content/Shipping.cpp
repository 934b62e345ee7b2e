/*
 * Packs the records of a catalogue into the files that ship. Ship writes the built-in resources
 * first, then makes one BundleSet for the game and one for the samples, and last writes the stored
 * form of the game's items one by one. A BundleSet sorts the items of one home into bundles and
 * numbers them, and the tables in manifest.ab use these numbers in place of addresses. The sets
 * keep pointers into the catalogue, so it must outlive them and stay unchanged while they are in
 * use.
 */
#include "content/Shipping.h"

#include "content/Catalogue.h"
#include "content/Files.h"
#include "content/Pieces.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/PlainAssets.h"
#include "engine/data/Binary.h"

#include <limits>

namespace content {
namespace {

using engine::AssetRecord;
using engine::BinaryWriter;
using engine::BundleFile;

// Names the folder that holds the bundles, and also the manifest file and its record inside that
// folder.
constexpr const char* Platform = "Android";

// What stands before the archive in the game's bundles. The game skips it unread.
constexpr std::string_view GameLeader = "SHUTTER\n";
// Seven letters and the newline, which counts among the eight bytes.
static_assert(GameLeader.size() == 8);

void WriteU16(BinaryWriter& table, std::size_t value)
{
    // The check must come before the cast, which would silently turn 65536 into 0.
    if (value > std::numeric_limits<std::uint16_t>::max())
        throw engine::Error("There are more assets than the bundle tables can number.");
    table.U16(static_cast<std::uint16_t>(value));
}

AssetRecord BytesRecord(std::string name, BinaryWriter table)
{
    return {std::string(engine::Bytes::Kind), std::move(name), {}, std::move(table.bytes)};
}

// The bundles of one home, with the two that describe them. Built-in resources are always there, so nothing
// lists them as a dependency.
class BundleSet {
public:
    // An item's number is its place in members, counted within this home alone. A bundle comes
    // into being with its first item, so none is ever empty.
    BundleSet(const Catalogue& catalogue, Home home)
    {
        for (const auto& [address, item] : catalogue.Items()) {
            if (item.home != home)
                continue;
            indices[address] = members.size();
            bundles[item.bundle].push_back(members.size());
            members.push_back(&item);
        }
    }

    void Write(OutputFolder& output, const Path& root, std::string_view leader) const
    {
        const Path folder = root / "AssetBundle" / Platform;
        for (const auto& [name, held] : bundles) {
            std::vector<const AssetRecord*> records;
            for (const std::size_t index : held)
                records.push_back(&members[index]->record);
            output.Write(folder / name, std::string(leader) + BundleFile::Pack(records));
        }

        // The other two tables know items only by number, and the numbers mean nothing without the
        // addresses in ResourceTable, so all three go into one file.
        const AssetRecord resources = BytesRecord("Resource", ResourceTable());
        const AssetRecord holdings = BytesRecord("Bundle", BundleTable());
        const AssetRecord dependencies = BytesRecord("Dependency", DependencyTable());
        output.Write(folder / "manifest.ab",
                     std::string(leader) + BundleFile::Pack({&resources, &holdings, &dependencies}));

        // Unlike the bundles and manifest.ab, this file gets no leader.
        const AssetRecord manifest = Manifest();
        output.Write(folder / Platform, BundleFile::Pack({&manifest}));
    }

private:
    // Turns the needed addresses into numbers, in the order in which the item names them. An
    // address outside this set is passed over, which is how built-in resources drop out of the
    // tables.
    std::vector<std::size_t> NeedsOf(std::size_t index) const
    {
        std::vector<std::size_t> needs;
        for (const std::string& address : members[index]->needs)
            if (const auto member = indices.find(address); member != indices.end())
                needs.push_back(member->second);
        return needs;
    }

    // Writes no numbers beside the addresses, so the place of an address in this table has to be
    // its number. That holds because indices sorts by address and members was filled in the same
    // order.
    BinaryWriter ResourceTable() const
    {
        BinaryWriter table;
        WriteU16(table, indices.size());
        for (const auto& [address, index] : indices)
            table.Text(address);
        return table;
    }

    // A bundle with members 0 and 3 becomes its name followed by 2, 0, 3.
    BinaryWriter BundleTable() const
    {
        BinaryWriter table;
        WriteU16(table, bundles.size());
        for (const auto& [name, held] : bundles) {
            table.Text(name);
            WriteU16(table, held.size());
            for (const std::size_t index : held)
                WriteU16(table, index);
        }
        return table;
    }

    // The count in front of each row includes the member itself: member 4 with the needs 0 and 7
    // gives 3, 4, 0, 7. Only direct needs are listed.
    BinaryWriter DependencyTable() const
    {
        BinaryWriter table;
        WriteU16(table, members.size());
        for (std::size_t index = 0; index < members.size(); ++index) {
            const std::vector<std::size_t> needs = NeedsOf(index);
            WriteU16(table, 1 + needs.size());
            WriteU16(table, index);
            for (const std::size_t need : needs)
                WriteU16(table, need);
        }
        return table;
    }

    // Lifts the needs from items to bundles. If the items of bundle a need one item in a and two
    // in b, others gathers {a, b}, and once a is erased it lists b a single time.
    AssetRecord Manifest() const
    {
        engine::Data all = MapPiece();
        for (const auto& [name, held] : bundles) {
            std::set<std::string> others;
            for (const std::size_t index : held)
                for (const std::size_t need : NeedsOf(index))
                    others.insert(members[need]->bundle);
            others.erase(name);
            all.items.push_back(ListPiece(name, others));
        }
        return {std::string(engine::BundleManifest::Kind), Platform, std::move(all)};
    }

    std::vector<const Item*> members; // In the order of their addresses.
    std::map<std::string, std::size_t> indices;
    std::map<std::string, std::vector<std::size_t>> bundles;
};

// A built-in resource is used before any bundle is open, so all that it needs is built in with it.
void Include(const Catalogue& catalogue, const std::string& address, std::set<std::string>& included)
{
    // Only a first insertion goes on to the needs, so a shared need is followed once and a ring of
    // needs comes to an end.
    if (included.insert(address).second)
        for (const std::string& need : catalogue.Items().at(address).needs)
            Include(catalogue, need, included);
}

void WriteBuiltIn(const Catalogue& catalogue, OutputFolder& output)
{
    std::set<std::string> included;
    // This can bring in items whose home is the game or the samples. They still go into the
    // bundles of that home as well, since BundleSet looks at nothing but the home.
    for (const auto& [address, item] : catalogue.Items())
        if (item.home == Home::BuiltIn)
            Include(catalogue, address, included);

    std::vector<const AssetRecord*> records;
    records.reserve(included.size());
    for (const std::string& address : included)
        records.push_back(&catalogue.Items().at(address).record);
    output.Write(engine::Assets::BuiltInFile, BundleFile::Pack(records));
}

}

void Ship(const Catalogue& catalogue, OutputFolder& output)
{
    WriteBuiltIn(catalogue, output);
    BundleSet(catalogue, Home::Game).Write(output, "StreamingAssets", GameLeader);
    BundleSet(catalogue, Home::Samples).Write(output, "Samples", "");

    for (const auto& [address, item] : catalogue.Items())
        if (item.home == Home::Game)
            output.Write(Path(engine::Assets::UnbundledFolder) / address, item.stored);
}

}
