#pragma once

#include "game/data/DesignTables.h"
#include "game/flow/GameManager.h"
#include "support/TestGame.h"

namespace support {

// The real street, hero and monsters with no screen above them: the game's ports lead to fakes, which only take note
// of what they are asked. It begins in a battle without waves or gate, so that the field holds only what is put there.
class Arena : public TestGame {
public:
    explicit Arena(int heroLevel = 1, GameOptions gameOptions = {});

    // For a game that is launched elsewhere: the one before the launch, and the other after it.
    static void Prepare(GameOptions& options, int heroLevel);
    static void ClearField();

    static game::GameManager& Game() { return game::GameManager::Instance(); }
    static game::Hero& TheHero();

    // Back behind the gate, where the home monsters come.
    static void GoHome();

    static game::MonsterConfigExcelItem Row(std::string_view monsterName);
    // The same monster, rooted to the spot, out of reach of anything, and too tough to kill.
    static game::MonsterConfigExcelItem Dummy(std::string_view monsterName = "Bucket");
    static game::Monster& Spawn(const game::MonsterConfigExcelItem& row, engine::Vec2 at);

    // How often the game has asked this of the screens, such as "OpenFail".
    static int Asked(std::string_view request);
};

}
