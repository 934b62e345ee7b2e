#pragma once

namespace framework {

// The game's own events on the bus. All but two come without an argument.
enum class GameEvent {
    金币变化,         // The coin count changed.
    金币增加,         // Coins increased. Nothing raises it.
    钻石变化,         // The diamond count changed.
    场上合成状态变化, // The tokens on the board changed.
    解锁新角色,       // A new highest hero level was merged.
    更新购买按钮,     // Refresh the buy button.
    更新新手礼包按钮, // Refresh the gift-pack button.
    禁用道具,         // Props are disabled.
    可用道具,         // Props are usable.
    点击道具气泡,     // A prop's hint bubble was tapped in battle, with its PropType.
    道具数量变化,     // A prop count changed, with its PropType.
    进入首页,         // The game went home.
    进入关卡,         // The game entered a level.
    切换语言,         // The language was switched.
};

}
