#pragma once

#include "support/TestGame.h"

namespace gallery {

// One picture. Define it at namespace scope in any file of this folder, and the gallery finds it:
//
//   const Entry shop{"shop-heroes", [](TestGame& game) { game.TapWhenReady("ShopButton"); game.Advance(1); }};
//
// `stage` gets a game that has just been launched, and leaves it as it is to be drawn. `prepare` comes before the
// launch, for an entry that needs a saved game or a fake.
struct Entry {
    using Stage = std::function<void(support::TestGame&)>;
    using Prepare = std::function<void(support::GameOptions&)>;

    Entry(std::string entryName, Stage entryStage, Prepare entryPrepare = {});

    static std::vector<const Entry*>& All();

    std::string name;
    Stage stage;
    Prepare prepare;
};

// What a careful eye would mind in the scene as it stands: labels that are too small or too long, and controls that
// are off the screen.
std::vector<std::string> FindBlemishes();

}
