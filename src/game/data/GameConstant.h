#pragma once

#include <string>

namespace engine {
class CameraRig;
}

namespace game {

// The tuning numbers. Those that are not constant are written anew at every start, by the two functions here only.
struct GameConstant {
    // From the global table, before the first scene.
    static void SetDefaultValue();
    static inline int DefaultCoinCount = 0;
    static inline int DefaultDiamondCount = 0;
    static inline std::string DefaultStageData = "0,0,0,0,0,0,0,0,0,0,0,0";
    static inline int DefaultProp1Count = 0;
    static inline int DefaultProp2Count = 0;
    static inline int DefaultProp3Count = 0;
    static inline int DefaultProp4Count = 0;
    static inline int MaxMergeLevel = 0;
    static inline int MaxGameLevel = 0;
    static inline int AirDropRefreshTime = 0; // Seconds.

    // Sets the lens so that the battle view is 18 world units wide, and measures that view.
    static void FitCamera(engine::CameraRig& rig);
    static inline float ScreenWidth = 0; // Screen units.
    static inline float ScreenHeight = 0;
    static inline float GameScreenWidth = 0;  // World units.
    static inline float GameScreenHeight = 0; // Of what the deck leaves free.
    static constexpr float MapScreenWidth = 0;

    // Screens are laid out for this height. On a shorter one, what must shrink takes this scale, each by its own
    // negative factor; on any other it is 1.
    static constexpr float ReferenceHeight = 1920;
    static float ShortScreenScale(float factor);

    // Home. Times are in seconds unless they say otherwise.
    static constexpr int DiamondCountByAds = 500;
    static constexpr int DiamondCostByProp = 200;
    static constexpr int SlotCount = 12;
    static constexpr int MaxAirDropProbability = 3;
    static constexpr int FloatingWordInterval = 5;
    static constexpr int TimePackageOpenTime = 10; // Minutes.
    static constexpr int SpeedUpRewardTime = 200;
    static constexpr float PanelTranslateTime = 0.5f;

    // The battle.
    static constexpr float GuardBarMoveTime = 0.5f;
    static constexpr float PlayerMoveTime = 3;
    static constexpr float HeroHpRatio = 3;
    static constexpr float MonsterDropHeight = 20;
    static constexpr float MonsterBornMaxY = 8;
    static constexpr float MonsterBornMinY = -2;
    static constexpr float MinDamageRatio = 0.95f;
    static constexpr float MaxDamageRatio = 1.05f;
    static constexpr float CritDamageRatio = 1.5f;

    // Energy, props and hints.
    static constexpr float EnergyCostTime = 4;
    static constexpr float EnergyAddTime = 2;
    static constexpr float MaxEnergy = 100;
    static constexpr int EnergyBatteryTime = 8;
    static constexpr float DeathBackToHomeHpRatio = 0.3f;
    static constexpr float HomeTipHealToHpRatio = 0.8f;
    static constexpr int HealCount = 10;
    static constexpr float SingleHealTime = 0.5f;
    static constexpr int TipBombMonsterCount = 13;
};

}
