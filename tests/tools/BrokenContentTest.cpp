/*
 * Checks how the content compiler reports mistakes. The first test compiles a table of broken
 * files in a single run and expects as many faults as files, each with its place and reason, and
 * no output. The second puts mistakes into files that others use and expects each to be listed
 * once.
 */
#include "tools/Workshop.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace support {
namespace {

// One broken file. `line` counts from 1 and is where the fault must be reported, and `reason` need
// only occur somewhere in the message.
struct Breakage {
    std::string file;
    std::string text;
    int line;
    std::string reason;
};

const std::vector<Breakage> Breakages{
    {"templates/Syntax.yaml", "at: [0, 0]\nsize: [1, 2}\n", 2, "flow"},
    {"templates/Twice.yaml", "at: [0, 0]\nat: [1, 1]", 2, "already defined on line 1"},
    {"templates/Component.yaml", "children:\n  A:\n    Imaje: {}", 3, "Imaje: there is no such component"},
    {"templates/Field.yaml", "Image:\n  colour: red", 2, "Image has no such field"},
    {"templates/Sprite.yaml", "\nImage: {sprite: Kit/none}", 2, "there is no sprite \"Kit/none\""},
    {"templates/Handler.yaml", "\nButton: {onClick: Fly}", 2, "there is no handler \"Fly\""},
    {"templates/Orphan.yaml", "children:\n  A: {extends: base/None}", 2, "there is no \"base/None\""},
    {"templates/Cycle.yaml", "children:\n  A: {extends: Cycle}", 2, "cycle"},
    {"rigs/Bone.yaml", "bones:\n  head: {parent: neck}", 2, "neck"},
    {"art/Xml.svg", SheetOf("\n<g></h>"), 3, "mismatch"},
    {"art/Include.svg", SheetOf("<xi:include href='base/none.svg'/>"), 2, "none.svg"},
    {"art/Link.svg", SheetOf("<g id='a'>\n<use href='#eye'/></g>"), 3, "there is no \"#eye\""},
    {"art/Turned.svg", SheetOf("<g id='a' transform='rotate(9)'/>"), 2, "translate(x y) alone"},
    {"art/Blank.svg", SheetOf("<g id='a'/>"), 2, "draws nothing"},
    {"art/Outside.svg", SheetOf("<g id='a'><circle r='9'/></g>"), 2, "outside"},
    {"art/Slice.svg", SheetOf("<g id='a' data-box='0 0 9 9' data-slice='5 0 5 0'/>"), 2, "slice borders"},
    {"tables/Short.csv", "Id,Name\n1,\"a,b\"\n\n2\n", 4, "1 cells for 2 columns"},
    {"tables/Quote.csv", "Id,Name\n1,a\"b\n", 2, "quotation mark"},
    {"texts/b.yaml", "\n1: {en: Again, zh: 又}", 2, "already defined at content/texts/a.yaml:1"},
    {"texts/c.yaml", "2: {en: Two}", 1, "\"zh\" is missing"},
    {"texts/d.yaml", "3: {en: Three, four, zh: 三}", 1, "needs quotes"},
    {"sounds/a.yaml", "\na: {category: Effect, peak: -6, layers: [synth 0.1 sine 440 wobble]}", 2, "sox failed"},
    {"sounds/b.yaml", "b: {category: Effect, peak: -6, layers: [synth sine 440]}", 1, "must end within"},
    {"sounds/c.yaml", "c:\n  category: Bgm\n  peak: -6\n  tune: none", 4, "there is no tune"},
};

TEST(BrokenContent, OneRunNamesEveryFaultByFileLineAndReasonAndWritesNothing)
{
    // This file is correct, and is there for texts/b.yaml to define text 1 a second time.
    ContentFiles files{{"texts/a.yaml", "1: {en: One, zh: 一}"}};
    for (const Breakage& breakage : Breakages)
        files[breakage.file] = breakage.text;

    const Workshop workshop;
    // All in one run, so a compiler that stopped at its first fault would fail the test.
    const std::vector<std::string> faults = workshop.Compile(files);

    for (const Breakage& breakage : Breakages) {
        const std::string place = "content/" + breakage.file + ":" + std::to_string(breakage.line) + ": ";
        EXPECT_TRUE(std::ranges::any_of(faults,
                                        [&](const std::string& fault) {
                                            return fault.starts_with(place) &&
                                                   fault.find(breakage.reason) != std::string::npos;
                                        }))
            << place << breakage.reason << "\nis not among " << testing::PrintToString(faults);
    }
    // Catches faults beyond the expected ones, such as one mistake reported twice.
    EXPECT_EQ(faults.size(), Breakages.size());
    EXPECT_FALSE(std::filesystem::exists(workshop.output));
}

TEST(BrokenContent, AFaultInSomethingSharedIsListedOnceWhereItWasWritten)
{
    const std::vector<std::string> faults = Workshop().Compile({
        {"templates/base/Frame.yaml", "size: [1, 1]\nangle: steep"},
        {"templates/A.yaml", "extends: base/Frame"},
        {"templates/B.yaml", "extends: base/Frame"},
        {"sounds/a.yaml", "a: {category: Bgm, peak: -6, tune: wrong}"},
        {"music/wrong.abc", "X:1\nM:4/4\nK:C\nCD ? EF|\n"},
    });

    // An ASSERT, because the lines below index the list and must not run past its end.
    ASSERT_EQ(faults.size(), 2u) << testing::PrintToString(faults);
    EXPECT_TRUE(faults[0].starts_with("content/music/wrong.abc:4: ")) << faults[0];
    // Both A and B inherit the bad angle, but the fault stands at Frame's own line and names just
    // A as a user.
    EXPECT_EQ(faults[1],
              "content/templates/base/Frame.yaml:2: angle: \"steep\" is not a number (for content/templates/A.yaml)");
}

}
}
