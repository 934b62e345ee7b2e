/*
 * Enlists the pictures of the home screen and its reward dialogs. Apart from the loading screen,
 * each entry pairs a preparation, which puts a save into the options before launch, with a stage
 * that comes home, acts and lets time pass until the moment to be drawn.
 */
#include "support/Home.h"

#include "play/gallery/Gallery.h"

namespace gallery {
namespace {

using namespace support;

Save Veteran()
{
    return Save{}.Level(7).Hero(4).Coins("12400").Diamonds(700).Board({4, 3, 3, 1, 2, 0, 1, 2, 0, 1});
}

Entry::Prepare From(const Save& save)
{
    // Holds a copy of the save, since the function runs long after the temporary given here is
    // gone.
    return [save](GameOptions& options) { options.firstSave = save; };
}

Entry::Stage TapAtHome(std::string path)
{
    return [path](TestGame& game) {
        ReachHome(game);
        game.Tap(path);
        game.Advance(0.6);
    };
}

void Settle(TestGame& game)
{
    ReachHome(game);
    game.Advance(4);
}

void HoldToken(TestGame& game)
{
    Settle(game);
    game.Press(Slot(1));
    // No release follows, so the token is still in the air when it is drawn.
    game.MoveTo(engine::Vec2(Slot(5).Position()) + engine::Vec2(110, 20));
    game.Advance(0.3);
}

void ReturnAfterAnHour(TestGame& game)
{
    Settle(game);
    game.Restart(3600);
    Settle(game);
}

const Entry loading{"loading", [](TestGame& game) { game.Advance(1.2); }};
const Entry home{"home", Settle, From(Veteran())};
const Entry dragging{"home-drag", HoldToken, From(Veteran())};
const Entry late{"home-late", Settle,
                 From(Save{}
                          .Level(60)
                          .Hero(30)
                          .Coins("888800000000000000")
                          .Diamonds(123456)
                          .Board({30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19})
                          .Set("SpeedUpTime", 179))};
// Parentheses make twelve tokens of level 2; braces would make a board of just 12 and 2.
const Entry boardFull{"home-full", TapAtHome("BuyButton"), From(Veteran().Board(std::vector(12, 2)))};
const Entry offline{"reward-offline", ReturnAfterAnHour, From(Veteran())};
const Entry gift{"reward-gift", TapAtHome("GiftButton"), From(Veteran())};
const Entry diamonds{"reward-diamonds", TapAtHome("DiamondRoot/PlusButton"), From(Veteran())};
const Entry prop{"reward-prop", Settle, From(Veteran().Level(4).Set("UnlockRepelProp", 0))};

}
}
