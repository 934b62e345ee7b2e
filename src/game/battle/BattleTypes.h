#pragma once

#include <string_view>

namespace game {

enum class RoleState { idle, drop, move, attack, hurt, dead };

enum class BulletType {
    玩家子弹, // the hero's
    怪物子弹, // a monster's
};

// The tags of the battle's colliders, which are also their layers.
namespace Tags {
inline constexpr std::string_view Hero = "Hero";
inline constexpr std::string_view Monster = "Monster";
inline constexpr std::string_view GuardBar = "GuardBar";
inline constexpr std::string_view HeroBullet = "HeroBullet";
inline constexpr std::string_view MonsterBullet = "MonsterBullet";
}

// What the actors ask of their rigs.
namespace Clips {
inline constexpr std::string_view Idle = "idle";
inline constexpr std::string_view Walk = "walk";
inline constexpr std::string_view Attack = "attack";
inline constexpr std::string_view Hurt = "beattack";
inline constexpr std::string_view Die = "die";
inline constexpr std::string_view AirStrike = "attack2";

// The event inside an attack clip at which the blow lands or the shot leaves.
inline constexpr std::string_view BlowEvent = "attack";

inline constexpr int BodyTrack = 0;
inline constexpr int OverlayTrack = 1;
inline constexpr float MixOutTime = 0.1f;
}

}
