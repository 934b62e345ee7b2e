/*
 * Checks which addresses the application agrees to open, and that its device id belongs to the
 * data directory.
 */
#include "engine/Application.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Application, OpensOnlyWebAddresses)
{
    support::TestEngine game;
    std::vector<std::string> opened;
    Application::UrlOpened().Add({Lifetime::Forever(), [&](const std::string& url) { opened.push_back(url); }});

    for (const char* url : {"file:///bin/sh", "--help", "https://example.org/"})
        Application::OpenUrl(url);

    // The listener hears of the web address alone, and each of the other two leaves an error in
    // the log.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
    EXPECT_EQ(game.log.TakeErrors("no web address"), 2);
}

TEST(Application, EachInstallationKeepsAnIdOfItsOwn)
{
    const auto idIn = [](const support::TempFolder& folder) {
        // The engine ends with this call, so a second call on the same folder can find the id just
        // in what the first one stored there.
        const support::TestEngine game({.dataDirectory = folder.Path(), .usesDesktop = true});
        return Application::System().deviceUniqueId;
    };
    const support::TempFolder one;
    const support::TempFolder other;

    EXPECT_EQ(idIn(one), idIn(one));
    EXPECT_NE(idIn(one), idIn(other));
}

}
}
