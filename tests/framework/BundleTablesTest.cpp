/*
 * Feeds hand-made binary tables to BundleTables::Read and checks the maps it builds, then that
 * broken tables throw. Counts and indices are two bytes, low byte first, and texts carry their
 * length ahead. The first table gives the addresses their indices, by which the other two refer to
 * them.
 */
#include "framework/resources/BundleTables.h"

#include "framework/Prelude.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using namespace std::string_literals;
using Addresses = std::vector<std::string>;

// Long enough that its length needs two bytes of seven bits each: 72 + 1 * 128 = 200.
const std::string LongAddress(200, 'x');

// Octal escapes, since a hexadecimal one would swallow the letters after it.
const std::string Resources = "\3\0"s + "\1a" + "\6英雄" + "\310\1" + LongAddress;
const std::string Bundles = "\2\0"s + "\3one\2\0\0\0\2\0"s + "\3two\1\0\1\0"s;
// The count includes the owner, which comes first: 3, then 0, 2, 1 means that address 0 needs 2
// and 1. A count of 1 or 0 is still followed by an owner, whose list is then empty.
const std::string Dependencies = "\3\0"s + "\3\0\0\0\2\0\1\0"s + "\1\0\1\0"s + "\0\0\2\0"s;
const std::string Empty = "\0\0"s;

TEST(BundleTables, ReadsTablesWrittenByHand)
{
    const BundleTables tables = BundleTables::Read(Resources, Bundles, Dependencies);

    EXPECT_EQ(tables.ResourceBunldeDic, (UrlMap<std::string>{{"a", "one"}, {LongAddress, "one"}, {"英雄", "two"}}));
    EXPECT_EQ(tables.ResourceDependencyDic,
              (UrlMap<Addresses>{{"a", {LongAddress, "英雄"}}, {"英雄", {}}, {LongAddress, {}}}));
    EXPECT_TRUE(BundleTables::Read(Empty, Empty, Empty).ResourceBunldeDic.empty());
}

TEST(BundleTables, CountsAndIndicesUseBothTheirBytes)
{
    std::string resources = "\220\1"s; // 400
    for (int index = 0; index < 400; ++index)
        resources += fmt::format("\3{:03}", index);

    // The index bytes are 129 and 1, so 129 + 1 * 256 = 385.
    const BundleTables tables = BundleTables::Read(resources, "\1\0\1b\1\0\201\1"s, Empty);
    EXPECT_EQ(tables.ResourceBunldeDic, (UrlMap<std::string>{{"385", "b"}}));
}

TEST(BundleTables, ATableCutShortAnywhereIsFatal)
{
    for (std::size_t size = 0; size < Resources.size(); ++size)
        EXPECT_THROW(BundleTables::Read(Resources.substr(0, size), Empty, Empty), FatalError) << size;
    for (std::size_t size = 0; size < Bundles.size(); ++size)
        EXPECT_THROW(BundleTables::Read(Resources, Bundles.substr(0, size), Empty), FatalError) << size;
    for (std::size_t size = 0; size < Dependencies.size(); ++size)
        EXPECT_THROW(BundleTables::Read(Resources, Empty, Dependencies.substr(0, size)), FatalError) << size;
}

TEST(BundleTables, DuplicatesAndWildNumbersAreFatal)
{
    EXPECT_THROW(BundleTables::Read(Resources, "\1\0\1b\2\0\0\0\0\0"s, Empty), FatalError);
    // Index 3 is one past the last of the three addresses.
    EXPECT_THROW(BundleTables::Read(Resources, "\1\0\1b\1\0\3\0"s, Empty), FatalError);
    EXPECT_THROW(BundleTables::Read(Resources, Empty, "\2\0\1\0\0\0\1\0\0\0"s), FatalError);
    EXPECT_THROW(BundleTables::Read("\1\0\377\377\377\377\177"s, Empty, Empty), FatalError);
    // Each of these bytes says that another one follows, so the length has no end.
    EXPECT_THROW(BundleTables::Read("\1\0"s + std::string(20, '\200'), Empty, Empty), FatalError);
}

}
}
