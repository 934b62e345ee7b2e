/*
 * Checks bullets, heroes, monsters and levels against the templates, sprites and battle limits
 * that their cells lead to. CheckBullet and CheckMonster store a row before they test it, so a
 * faulty row is still found by later tables and is not reported again as missing. CheckLevel hands
 * its lists to CheckWave and CheckHomeMonsters, and both find their monsters through NeedMonster.
 * Health and damage are multiplied out in float, where a product too large for an int can still be
 * compared.
 */
#include "game/check/TableCheck.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "game/battle/Bullet.h"
#include "game/battle/PlaneHero.h"
#include "game/battle/RewardMonster.h"
#include "game/battle/TVHero.h"
#include "game/flow/GameManager.h"
#include "game/flow/GuardBarRoot.h"

#include <limits>

namespace game {
namespace {

// The width of the view. Whoever reaches that far fights what nobody can see.
constexpr float MaxRange = 18;

bool Overflows(float amount)
{
    // As a float the largest int rounds up to 2147483648, which no longer fits, so a value equal
    // to it must count as too large.
    return amount >= static_cast<float>(std::numeric_limits<int>::max());
}

void NeedRange(float range, const ExcelRowReader& cells)
{
    if (range < 0 || range >= MaxRange)
        cells.Refuse("AttackRange", fmt::format("a range must be below {}", MaxRange));
}

void NeedPositive(float value, const ExcelRowReader& cells, std::string_view column)
{
    if (value <= 0)
        cells.Refuse(column, "it must be above 0");
}

// Empty, or the word and a number from 1 to `last`.
void NeedSound(const std::string& name, std::string_view word, int last, const ExcelRowReader& cells,
               std::string_view column)
{
    // A wrong word or a missing number becomes 0 and fails the range test below. For "hit" and a
    // last of 3, "hit3" gives 3 and passes, while "hit4" and "boom" are refused.
    const int number = name.starts_with(word) ? TryParse<int>(name.substr(word.size())).value_or(0) : 0;
    if (!name.empty() && (number < 1 || number > last))
        cells.Refuse(column, fmt::format("\"{}\" is none of {}1 to {}{}", name, word, word, last));
}

// "Hit7" lies in the folder "Bullet7".
std::string BulletTemplate(const std::string& name, std::string_view word)
{
    // A name without the word is used whole: "Laser" leads to "Bullet/BulletLaser/Laser".
    return fmt::format("Bullet/Bullet{}/{}", name.starts_with(word) ? name.substr(word.size()) : name, name);
}

// With a random lane, wherever that falls.
bool AlwaysDropsIn(SpawnPoint point)
{
    // The point is a copy, so the timetable keeps its empty lane. An entry that names no lane is
    // judged as if it had drawn -1.
    point.lane = point.lane.value_or(-1);
    return GameManager::TempPosToLocalPos(point).y >= GameConstant::MonsterDropHeight;
}

}

void TableCheck::CheckBullet(const BulletConfigExcelItem& row, const Cells& cells)
{
    bullets.emplace(row.Id, row);
    // A bullet row may name no template, and its speed then goes unchecked. Whether the hero of
    // the same id can do without one is decided in CheckHero.
    if (!row.PrefabName.empty()) {
        NeedPositive(row.Speed, cells, "Speed");
        if (!CopyOf(BulletTemplate(row.PrefabName, "Bullet"), cells, "PrefabName").Find<Bullet>())
            cells.Refuse("PrefabName", "that template is no bullet");
    }
    if (!row.ShootEffect.empty())
        NeedAsset(Template::Kind, BulletTemplate(row.ShootEffect, "Shoot"), cells, "ShootEffect");
    if (!row.HitEffect.empty())
        NeedAsset(Template::Kind, BulletTemplate(row.HitEffect, "Hit"), cells, "HitEffect");

    NeedPositive(row.Scale, cells, "Scale");
    NeedSound(row.ShootSound, "shoot", 10, cells, "ShootSound");
    NeedSound(row.HitSound, "hit", 3, cells, "HitSound");
}

void TableCheck::CheckHero(const HeroConfigExcelItem& row, const Cells& cells)
{
    const Node& hero = CopyOf("Hero/" + row.Prefab, cells, "Prefab");
    if (!hero.Find<Hero>())
        cells.Refuse("Prefab", "that template is no hero");
    // A plane hero needs a second template, named like the first with a P at the end. The bullet
    // test spares him and the TVHero. It also passes over a hero without a bullet row, since Run
    // already demands those rows up to MaxMergeLevel.
    if (hero.Find<PlaneHero>())
        NeedAsset(Template::Kind, "Hero/" + row.Prefab + "P", cells, "Prefab");
    else if (!hero.Find<TVHero>() && bullets.contains(row.Id) && bullets.at(row.Id).PrefabName.empty())
        cells.Refuse("Prefab", "this hero shoots, but his bullet row names no bullet");
    NeedAsset("rig", row.Prefab, cells, "Prefab");
    NeedAsset(Sprite::Kind, "HeroHeader/" + row.Icon, cells, "Icon");

    const auto damage = static_cast<float>(row.Damage);
    // The largest hit counts, with both ratios applied. If they came to 10 together, Damage would
    // have to stay below about 214 million.
    if (Overflows(damage * GameConstant::MaxDamageRatio * GameConstant::CritDamageRatio))
        cells.Refuse("Damage", "a critical hit would not fit into 32 bits");
    NeedPositive(damage, cells, "Damage");
    NeedRange(row.AttackRange, cells);
    NeedPositive(row.AttackInterval, cells, "AttackInterval");
    NeedPositive(static_cast<float>(row.BulletPenetrate), cells, "BulletPenetrate");
    NeedPositive(static_cast<float>(row.BulletNumberV), cells, "BulletNumberV");
    NeedPositive(static_cast<float>(row.BulletNumberH), cells, "BulletNumberH");
    NeedSound(row.HurtSound, "hurt", 3, cells, "HurtSound");
}

void TableCheck::CheckMonster(const MonsterConfigExcelItem& row, const Cells& cells)
{
    monsters.emplace(row.Name, row);
    if (!CopyOf("Monster/" + row.PrefabName, cells, "PrefabName").Find<Monster>())
        cells.Refuse("PrefabName", "that template is no monster");
    if (row.BulletId != 0 && !bullets.contains(row.BulletId))
        cells.Refuse("BulletId", "there is no such bullet row");
    if (!Color::FromHex(row.Color))
        cells.Refuse("Color", fmt::format("\"{}\" is not a colour", row.Color));
    // This works only after the CopyOf above, which puts the template where IsRewardMonster looks
    // for it.
    if (IsRewardMonster(row) && row.AntiRepel != 1)
        cells.Refuse("AntiRepel", "a reward monster that is pushed never runs again");

    NeedRange(row.AttackRange, cells);
    NeedPositive(row.HpRatio, cells, "HpRatio");
    NeedPositive(row.MoveSpeed, cells, "MoveSpeed");
    NeedPositive(row.AttackInterval, cells, "AttackInterval");
    NeedPositive(row.Scale, cells, "Scale");
}

bool TableCheck::IsRewardMonster(const MonsterConfigExcelItem& monster) const
{
    const auto copy = copies.find("Monster/" + monster.PrefabName);
    // A template that is missing or failed its check makes the answer false. The monster's own row
    // has reported that fault, so the level checks go on as if it were an ordinary monster.
    return copy != copies.end() && copy->second && copy->second->Find<RewardMonster>();
}

const MonsterConfigExcelItem& TableCheck::NeedMonster(const std::string& name, int hpBase, const Cells& cells,
                                                      std::string_view column) const
{
    const auto found = monsters.find(name);
    if (found == monsters.end())
        cells.Refuse(column, fmt::format("there is no monster \"{}\"", name));

    const MonsterConfigExcelItem& monster = found->second;
    // Damage counts in twentieths, so 20 makes one whole HpBase before the ratio.
    const float blow = static_cast<float>(monster.Damage) * 0.05f * GameConstant::MaxDamageRatio;
    // Both figures scale with the level's HpBase, so the larger one covers the two, and the test
    // has to wait until a level names the monster. An HpRatio of 50 fits with an HpBase of 40
    // million, which makes 2 billion, but not with 60 million.
    if (Overflows(std::max(monster.HpRatio, blow) * static_cast<float>(hpBase)))
        cells.Refuse(column, fmt::format("the health or damage of {} would not fit into 32 bits", name));
    return monster;
}

void TableCheck::CheckLevel(const LevelConfigExcelItem& row, const Cells& cells)
{
    NeedPositive(static_cast<float>(row.HpBase), cells, "HpBase");
    // The 1 added to the ratio is the heal, worth one HpBase.
    if (Overflows((GameConstant::HeroHpRatio + 1) * static_cast<float>(row.HpBase)))
        cells.Refuse("HpBase", "the hero's health, and a heal on top of it, would not fit into 32 bits");
    NeedAmount(row.CoinBase, cells, "CoinBase");
    NeedAsset(Sprite::Kind, "Map/" + row.MapName + "/map", cells, "MapName");
    NeedAsset(Sprite::Kind, "Map/" + row.MapName + "/guardBar", cells, "MapName");
    CheckHomeMonsters(row, cells);

    int waves = 0;
    for (int wave = 1; wave <= WaveColumns::MaxWaves; ++wave) {
        // Wave 1 is never skipped, so a level without monsters is refused in CheckWave instead of
        // passing with no waves.
        if (wave > 1 && WaveColumns::Of(row, wave).monsterNames.empty())
            continue;
        // Counts the waves that exist, which equals the wave's number as long as there is no gap.
        // With waves 1 and 3 filled, wave 3 is the second one found, and 2 is not 3.
        if (++waves != wave)
            cells.Refuse(fmt::format("Phase{}Monster", wave), "the wave before this one is missing");
        CheckWave(row, wave, cells);
    }
    if (std::ssize(Split(row.CameraMove, ';')) < waves)
        cells.Refuse("CameraMove", "it needs an entry for each wave");
}

void TableCheck::CheckWave(const LevelConfigExcelItem& row, int wave, const Cells& cells)
{
    const std::string names = fmt::format("Phase{}Monster", wave);
    const std::string points = fmt::format("Phase{}XYZPoint", wave);

    std::vector<MonsterSpawnData> timetable;
    // The timetable is built from the wave's lists together, so an Error from any of them is
    // reported under the monster column.
    cells.Try(names, [&] { timetable = GetWaveSpawnDatas(WaveColumns::Of(row, wave)); });
    if (timetable.empty())
        cells.Refuse(names, "the wave sends no monster, and would never end");

    for (const MonsterSpawnData& entry : timetable) {
        const MonsterConfigExcelItem& monster = NeedMonster(entry.name, row.HpBase, cells, names);
        if (entry.xyz.drop != 0 && !AlwaysDropsIn(entry.xyz))
            cells.Refuse(points, "a monster on a lane below -0.6 is too low to drop in, and would hang in the sky");
        if (entry.xyz.drop == 0 && IsRewardMonster(monster))
            cells.Refuse(points, "a reward monster runs only if it drops in");
    }
}

// The shut gate holds a monster with its centre no nearer to the hero than the gate itself stands.
void TableCheck::CheckHomeMonsters(const LevelConfigExcelItem& row, const Cells& cells)
{
    const Node& gate = CopyOf("Scenes/Start", cells, "HangMonster").GetInChildren<GuardBarRoot>().GetNode();
    // A monster held at the gate is this far from the hero. With the gate at 5 and the hero at -3
    // the gap is 8: a range of 8 passes and 8.5 is refused.
    const float gap = gate.Position().x - GameManager::HeroPosition.x;

    for (const std::string& name : Split(row.HangMonster, ';')) {
        const MonsterConfigExcelItem& monster = NeedMonster(name, row.HpBase, cells, "HangMonster");
        if (monster.AttackRange > gap)
            cells.Refuse("HangMonster", fmt::format("{} would reach the hero through the gate", name));
        if (IsRewardMonster(monster))
            cells.Refuse("HangMonster", "a reward monster runs only if it drops in");
    }
}

}
