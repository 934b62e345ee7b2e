/*
 * Sets up the pictures taken on the battlefield: line-ups of heroes and monsters, the maps, the
 * weapons in action and short-lived effects. Heroes, Monsters, Map and InAction each build an
 * entry from a few values, and the lambda stored in it does the work later, on a running game. The
 * stages share the one battlefield that Arena gives access to, so the line-ups and the action
 * shots clear it before they place their own figures.
 */
#include "engine/ui/Canvas.h"
#include "game/battle/EffectFactory.h"
#include "game/battle/Hero.h"
#include "game/battle/Monster.h"
#include "game/battle/RoleFactory.h"
#include "game/battle/TipBubble.h"
#include "game/data/GlobalExcelData.h"
#include "game/save/LocalData.h"
#include "play/gallery/Gallery.h"
#include "support/Arena.h"

namespace gallery {
namespace {

using namespace game;
using support::Arena;
using support::TestGame;

Entry::Prepare WithHero(int level)
{
    return [level](support::GameOptions& options) { Arena::Prepare(options, level); };
}

// An empty street, with room for a group portrait.
void ClearStage()
{
    Arena::ClearField();
    Arena::TheHero().GetNode().SetActive(false);
}

Entry Heroes(int first, int last)
{
    const auto stage = [first, last](TestGame& game) {
        ClearStage();
        for (int level = first; level <= last; ++level) {
            // Heroes fill three columns from the left, then the next row. For 7 to 12, hero 11
            // gets column 1 and row 1, which is x 0 and y -1.5.
            const int column = (level - first) % 3;
            const int row = (level - first) / 3;
            Hero& hero = RoleFactory::SpawnHero(level, *Arena::Game().heroRoot, true);
            hero.GetNode().SetLocalPosition(Vec3(-5.6 + 5.6 * column, 5.5 - 7 * row, 0));
            hero.Idle();
        }
        game.Advance(0.3);
    };
    return {fmt::format("cast-heroes-{:02}-to-{:02}", first, last), stage, WithHero(1)};
}

const Entry heroes[] = {Heroes(1, 6), Heroes(7, 12), Heroes(13, 18), Heroes(19, 24), Heroes(25, 30)};

Entry Monsters(std::string name, std::vector<std::string_view> cast, int columns)
{
    // The views in cast are copied but the names behind them are not, so these must live as long
    // as the entry does. String literals do.
    const auto stage = [cast, columns](TestGame& game) {
        ClearStage();
        const double pitch = 17.0 / columns;
        // Rows are spread over a height of 8, from 6.5 down. With 14 names in 5 columns the last
        // row is 13 / 5 = 2, so the rows are 4 apart, at 6.5, 2.5 and -1.5. The first column is at
        // -8.5 + 3.4 * 0.5 = -6.8.
        const auto lastRow = (std::ssize(cast) - 1) / columns;
        const double rowPitch = 8.0 / static_cast<double>(lastRow);
        for (int index = 0; index < std::ssize(cast); ++index) {
            const int row = index / columns;
            const Vec2 at(-8.5 + pitch * (index % columns + 0.5), 6.5 - rowPitch * row);
            Arena::Spawn(Arena::Dummy(cast[static_cast<std::size_t>(index)]), at);
        }
        game.Advance(0.3);
    };
    return {std::move(name), stage, WithHero(1)};
}

const Entry monsters = Monsters("cast-monsters",
                                {"Bucket", "Broom", "Plunger", "Lamp", "Iron", "Hairdryer", "Safe", "Stockpot",
                                 "Kettle", "Toaster", "Soap", "Clock", "Soda", "GoldenToilet"},
                                5);
const Entry bosses = Monsters("cast-bosses", {"Washer", "Fridge", "Armchair", "Stove", "Vacuum"}, 3);

// At home, on the first level that is played there.
Entry Map(std::string name)
{
    const auto stage = [name](TestGame& game) {
        // Counting down leaves the lowest match as the last one written: if levels 4 and 9 use the
        // map, 9 is set first and then 4. A name that no level uses leaves the saved level as it
        // was.
        for (int level = GameConstant::MaxGameLevel; level >= 1; --level)
            if (GlobalExcelData::GetLevelConfig(level)->MapName == name)
                LocalData::SetGameLevel(level);
        Arena::GoHome();
        game.Advance(4.2);
    };
    return {"map-" + name, stage, WithHero(1)};
}

const Entry maps[] = {Map("Street"), Map("Park"), Map("Harbour"), Map("Rooftops"), Map("Funfair")};

int HealthOnField()
{
    int sum = 0;
    for (const Monster* monster : Arena::Game().GetMonsterList())
        sum += monster->health;
    return sum;
}

// Caught just after a hit, with the shoot button held.
Entry InAction(std::string_view kind, int heroLevel)
{
    const auto stage = [](TestGame& game) {
        Arena::ClearField();
        const std::pair<std::string_view, Vec2> crowd[] = {{"Bucket", {4.5, 2}},
                                                           {"Broom", {6.5, -1}},
                                                           {"Kettle", {5, 6.5}},
                                                           {"Safe", {6.5, 3}},
                                                           {"Washer", {9.5, 0.5}}};
        for (const auto& [name, at] : crowd) {
            MonsterConfigExcelItem row = Arena::Row(name);
            // The ratio grows with the hero's damage and shrinks with the level's base. With a
            // damage of 20 and a base of 100 it is 6, and base times ratio is 600, or 30 times the
            // damage whichever hero is on stage.
            row.HpRatio = 30.0f * static_cast<float>(Arena::TheHero().damage()) /
                          static_cast<float>(Arena::Game().levelConfig->HpBase);
            Arena::Spawn(row, at);
        }
        Arena::Game().shootButtonTouchDown = true;
        game.Advance(1.8);
        // The sum in before is read once, when the lambda is made after the 1.8 seconds, so only a
        // later loss of health ends the wait. The short step that follows sets the picture just
        // behind the hit.
        game.AdvanceUntil([before = HealthOnField()] { return HealthOnField() < before; });
        game.Advance(0.08);
    };
    return {fmt::format("action-{}", kind), stage, WithHero(heroLevel)};
}

const Entry actions[] = {InAction("single", 1),    InAction("fan", 14),    InAction("salvo", 13),
                         InAction("twin", 19),     InAction("pierce", 20), InAction("knock-back", 9),
                         InAction("blast", 5),     InAction("beam", 3),    InAction("beam-grand", 28),
                         InAction("air-strike", 8)};

// The crates and the board's effects, each caught twice.
const Entry flourishes{"action-flourishes",
                       [](TestGame& game) {
                           ClearStage();
                           Node& canvas = Scene::Current().FindAll<Canvas>().front()->GetNode();
                           const auto spot = [&](float x, float y) -> Node& {
                               Node& node = Node::Create("Spot", &canvas);
                               node.SetLocalPosition({x, y, 0});
                               return node;
                           };
                           EffectFactory::SpawnAirDrop(true, spot(-200, 200));
                           EffectFactory::SpawnAirDrop(false, spot(200, 200));
                           game.Advance(1);
                           // Two rounds put two ages into one picture. At the end the merge
                           // effects are about 0.32 and 0.16 seconds old, and the others 0.27 and
                           // 0.11.
                           for (const float y : {-680.0f, -340.0f}) {
                               EffectFactory::SpawnMergeEffect(Vec3(0), 4, spot(-330, y), 1);
                               game.Advance(0.05);
                               EffectFactory::SpawnBuyEffect(Vec3(0), spot(0, y));
                               EffectFactory::SpawnSaleEffect(spot(240, y).Position(), canvas);
                               EffectFactory::SpawnCoinFlyText(1200, spot(420, y), 0.3f);
                               game.Advance(0.11);
                           }
                       },
                       WithHero(1)};

const Entry spoils{"action-spoils",
                   [](TestGame& game) {
                       Arena::GoHome();
                       // The row is changed before Spawn gets it, and the blow below is as large
                       // as the monster's whole health, whatever that comes to on this level.
                       MonsterConfigExcelItem boss = Arena::Row("Fridge");
                       boss.BoxProbability = 1;
                       boss.BoxAmountMax = 6;
                       Monster& fallen = Arena::Spawn(boss, {4, 1});
                       fallen.BeAttack(fallen.health, 0, true);
                       Arena::TheHero().BeAttack(Arena::TheHero().maxHp() / 2);
                       Arena::TheHero().tipBubble->ShowHealTip();
                       game.Advance(0.25);
                   },
                   WithHero(2)};

}
}
