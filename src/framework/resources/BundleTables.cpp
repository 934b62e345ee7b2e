/*
 * Decodes three binary tables into lookups from an asset's address to its bundle and to the
 * addresses it needs. The address table is read first, because the other two name assets by index
 * into it. A TableReader walks its table from front to back, and a malformed read that it detects
 * ends in Refuse, which throws with the table's name. Bytes left after the last record are not
 * looked at.
 */
#include "framework/resources/BundleTables.h"

#include "engine/core/Error.h"

#include <cstdint>

namespace framework::inline ResourceFramework {
namespace {

using Addresses = std::vector<std::string>;

class TableReader {
public:
    TableReader(std::string_view tableName, std::string_view bytes) : name(tableName), rest(bytes) {}

    // The low byte is read in its own statement to fix the order of the two reads: bytes 0x34 0x12
    // give 0x1234, or 4660.
    int Number()
    {
        const int low = Byte();
        return low | Byte() << 8;
    }

    // Bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five groups can reach 35 bits, hence the 64-bit
    // length, and a fifth byte with its top bit set is refused.
    std::string Text()
    {
        constexpr int LongestPrefix = 5;
        std::uint64_t length = 0;
        for (int group = 0; group < LongestPrefix; ++group) {
            const std::uint8_t byte = Byte();
            length |= std::uint64_t{byte & 0x7FU} << 7 * group;
            if (byte < 0x80)
                return std::string(Take(length));
        }
        Refuse("holds a text of impossible length");
    }

    const std::string& Address(const Addresses& addresses)
    {
        const auto index = static_cast<std::size_t>(Number());
        if (index >= addresses.size())
            Refuse(fmt::format("names asset {}, of only {}", index, addresses.size()));
        return addresses[index];
    }

    template <class Value>
    void AddOnce(UrlMap<Value>& table, const std::string& address, Value value) const
    {
        if (!table.emplace(address, std::move(value)).second)
            Refuse(fmt::format("lists \"{}\" twice", address));
    }

private:
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }

    std::string_view Take(std::uint64_t count)
    {
        // Checked before the cut, since substr would quietly return fewer bytes and remove_prefix
        // must not pass the end.
        if (count > rest.size())
            Refuse("is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    [[noreturn]] void Refuse(std::string_view reason) const
    {
        throw engine::FatalError("The game's files are damaged: the {} table of manifest.ab {}.", name, reason);
    }

    std::string_view name;
    std::string_view rest;
};

Addresses ReadAddresses(TableReader table)
{
    Addresses addresses;
    for (int count = table.Number(); count > 0; --count)
        addresses.push_back(table.Text());
    return addresses;
}

UrlMap<std::string> ReadBundles(TableReader table, const Addresses& addresses)
{
    UrlMap<std::string> bundles;
    for (int records = table.Number(); records > 0; --records) {
        const std::string bundle = table.Text();
        for (int assets = table.Number(); assets > 0; --assets)
            table.AddOnce(bundles, table.Address(addresses), bundle);
    }
    return bundles;
}

UrlMap<Addresses> ReadDependencies(TableReader table, const Addresses& addresses)
{
    UrlMap<Addresses> dependencies;
    for (int records = table.Number(); records > 0; --records) {
        const int entryCount = table.Number();
        const std::string& asset = table.Address(addresses);
        Addresses needed;
        // The count includes the asset itself, so counting starts at 1: an entryCount of 3 means
        // two dependencies follow.
        for (int entry = 1; entry < entryCount; ++entry)
            needed.push_back(table.Address(addresses));
        table.AddOnce(dependencies, asset, std::move(needed));
    }
    return dependencies;
}

}

BundleTables BundleTables::Read(std::string_view resources, std::string_view bundles, std::string_view dependencies)
{
    const Addresses addresses = ReadAddresses({"resource", resources});
    BundleTables tables;
    tables.ResourceBunldeDic = ReadBundles({"bundle", bundles}, addresses);
    tables.ResourceDependencyDic = ReadDependencies({"dependency", dependencies}, addresses);
    return tables;
}

}
