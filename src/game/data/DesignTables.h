#pragma once

#include "game/data/ExcelData.h"

// The columns of the tables in content/tables/, after the id. A list is a text of entries joined by ";".
// clang-format off
namespace game {

// A row to a hero level: the economy of the board.
#define SHOP_CAMERA_COLUMNS(COLUMN) \
    COLUMN(std::string, PriceCoin)  /* Decimal digits: the base price, and what a sale pays. */ \
    COLUMN(int, PriceGem) \
    COLUMN(int, UnlockReward)       /* Diamonds offered when the level is first reached. */ \
    COLUMN(std::string, CoinProfit) /* Decimal digits: coins a second from one token. */ \
    COLUMN(float, CoinIncreace)     /* How much each purchase raises the price. */ \
    COLUMN(float, GemIncreace)
EXCEL_TABLE(ShopCameraConfig, id, SHOP_CAMERA_COLUMNS);

// The j-th entries of a wave's five lists make one group. A wave without monsters does not exist.
#define WAVE_COLUMNS(COLUMN, Phase) \
    COLUMN(std::string, Phase##Monster) \
    COLUMN(std::string, Phase##XYZPoint)  /* "x,lane,drop": see GameManager::TempPosToLocalPos. */ \
    COLUMN(std::string, Phase##MonsterCount) \
    COLUMN(std::string, Phase##StartTime) /* Seconds into the wave. */ \
    COLUMN(std::string, Phase##CDTime)    /* Seconds between two of the group. */

// A row to a game level.
#define LEVEL_COLUMNS(COLUMN) \
    COLUMN(int, HpBase)              /* The unit of all health, and of the monsters' and props' damage. */ \
    COLUMN(std::string, CoinBase)    /* Decimal digits: the unit of a monster's drop. */ \
    COLUMN(int, RewardLevel) \
    COLUMN(int, HaveBoss) \
    COLUMN(std::string, CameraMove)  /* A list, by wave: anything but 0 pans the camera. */ \
    COLUMN(std::string, MapName) \
    COLUMN(std::string, HangMonster) /* A list of those who may stand at home. */ \
    WAVE_COLUMNS(COLUMN, Phase1) \
    WAVE_COLUMNS(COLUMN, Phase2) \
    WAVE_COLUMNS(COLUMN, Phase3)
EXCEL_TABLE(LevelConfig, Id, LEVEL_COLUMNS);

#define MONSTER_COLUMNS(COLUMN) \
    COLUMN(std::string, FormerName) \
    COLUMN(std::string, Name)     /* What the level tables call it. */ \
    COLUMN(std::string, PrefabName) \
    COLUMN(int, IsBoss) \
    COLUMN(float, HpRatio)        /* In HpBase. */ \
    COLUMN(float, MoveSpeed) \
    COLUMN(int, Damage)           /* In twentieths of HpBase. */ \
    COLUMN(float, AttackRange) \
    COLUMN(float, AttackInterval) \
    COLUMN(int, BulletId)         /* 0 for one that strikes. */ \
    COLUMN(int, AntiRepel) \
    COLUMN(int, AntiPenerate)     /* How many of a bullet's hits it uses up. */ \
    COLUMN(int, CoinRatio) \
    COLUMN(float, BoxProbability) \
    COLUMN(int, BoxAmountMax)     /* Never reached itself. */ \
    COLUMN(float, Scale) \
    COLUMN(std::string, Color)    /* RRGGBB; white is no tint. */ \
    COLUMN(std::string, DeadSound)
EXCEL_TABLE(MonsterConfig, Id, MONSTER_COLUMNS);

// A row to a hero level, which is also the id of its bullet.
#define HERO_COLUMNS(COLUMN) \
    COLUMN(std::string, Name) \
    COLUMN(std::string, Prefab) \
    COLUMN(std::string, Icon) \
    COLUMN(int, Damage) \
    COLUMN(float, AttackRange) \
    COLUMN(float, AttackInterval) \
    COLUMN(float, CritProbability) \
    COLUMN(int, BulletPenetrate) \
    COLUMN(float, RepelRange) \
    COLUMN(int, BulletNumberV)     /* Bullets to a fan, or planes to a strike. */ \
    COLUMN(float, BulletAngleV) \
    COLUMN(int, BulletNumberH)     /* Fans to an attack. */ \
    COLUMN(float, ShootTimeRatio)  /* The share of the attack that they take. */ \
    COLUMN(std::string, HurtSound) /* hurt1 to hurt3, or empty. */
EXCEL_TABLE(HeroConfig, Id, HERO_COLUMNS);

#define BULLET_COLUMNS(COLUMN) \
    COLUMN(std::string, PrefabName) \
    COLUMN(float, Speed) \
    COLUMN(float, Scale) \
    COLUMN(std::string, ShootEffect) \
    COLUMN(std::string, HitEffect) \
    COLUMN(std::string, ShootSound) /* shoot1 to shoot10, or empty. */ \
    COLUMN(std::string, HitSound)   /* hit1 to hit3, or empty. */
EXCEL_TABLE(BulletConfig, Id, BULLET_COLUMNS);

// The three stage gifts. A type is a RewardType; a count of coins is written as it is shown, such as 1.2k.
#define REWARD_PACK_COLUMNS(COLUMN) \
    COLUMN(int, reward1type) COLUMN(std::string, reward1count) \
    COLUMN(int, reward2type) COLUMN(std::string, reward2count) \
    COLUMN(int, reward3type) COLUMN(std::string, reward3count) \
    COLUMN(int, reward4type) COLUMN(std::string, reward4count) \
    COLUMN(int, reward5type) COLUMN(std::string, reward5count) \
    COLUMN(int, reward6type) COLUMN(std::string, reward6count)
EXCEL_TABLE(RewardPackConfig, id, REWARD_PACK_COLUMNS);

#define GLOBAL_COLUMNS(COLUMN) \
    COLUMN(std::string, Description) \
    COLUMN(std::string, Name) \
    COLUMN(int, Count)
EXCEL_TABLE(GlobalConfig, Id, GLOBAL_COLUMNS);

#define TASK_COLUMNS(COLUMN) \
    COLUMN(int, LanguageId) /* The term of its text, whose {0} is Count. */ \
    COLUMN(int, Type)       /* A TaskType. */ \
    COLUMN(int, Count) \
    COLUMN(int, RewardType) \
    COLUMN(int, RewardCount)
EXCEL_TABLE(TaskConfig, id, TASK_COLUMNS);

}
// clang-format on
