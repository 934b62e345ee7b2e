/*
 * Checks which language the game starts in and how texts survive mistakes. Engines started one
 * after another on the same folder stand for separate runs of the game, so a choice saved in one
 * shows up in the next.
 */
#include "engine/text/Localization.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Localization, TheSystemsLanguageHoldsUntilThePlayerChooses)
{
    const support::TempFolder folder;
    const auto languageOn = [&](const char* system) {
        const support::TestEngine game({.dataDirectory = folder.Path(), .systemLanguage = system});
        return Localization::CurrentLanguage();
    };
    EXPECT_EQ(languageOn("fr_FR"), "English");
    // The run before must not have stored its English fallback, or it would win here.
    EXPECT_EQ(languageOn("zh_CN.UTF-8"), "简体中文");

    int changes = 0;
    {
        const support::TestEngine game({.dataDirectory = folder.Path()});
        Localization::Changed().Add({Lifetime::Forever(), [&] { ++changes; }});
        Localization::SetCurrentLanguage("简体中文");
        // Setting the current language again is no change and stays silent.
        Localization::SetCurrentLanguage("简体中文");
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(languageOn("en"), "简体中文");
}

TEST(Localization, AFaultyTextOrTermStillShowsSomething)
{
    support::TestEngine game;
    // Inserted text is not searched again, so the {1} that replaces {0} stays as it is.
    // Placeholders without an argument and a lone brace pass through unchanged.
    EXPECT_EQ(Localization::Format("{1}级{0} {2} {x} {{0}} {", {"{1}", "b"}), "b级{1} {2} {x} {{1}} {");
    EXPECT_EQ(Localization::Translate("12345", 3), "12345");
    EXPECT_EQ(game.log.TakeErrors("12345"), 1);
}

}
}
