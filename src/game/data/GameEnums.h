#pragma once

// The numbers of these are saved, reported and written in the tables, so none may change.
namespace game {

enum class GameState {
    加载,     // Loading.
    合成,     // Home: the merge board.
    战斗,     // Battle.
    关卡结算, // The level's result: won, or the hero is dead.
};

// A prop's number is also the level that unlocks it.
enum class PropType {
    空,       // None.
    炸弹,     // Bomb.
    医疗包,   // Medical bag.
    能量电池, // Energy battery.
    击退波,   // Repel wave.
};

enum class ShopPage {
    角色页, // Heroes.
    道具页, // Props.
};

enum class BuyType {
    不可购买, // Not for sale.
    金币,     // For coins.
    钻石,     // For diamonds.
};

// What a task counts.
enum class TaskType {
    无,          // Nothing.
    购买x个角色, // Heroes bought.
    合成x次角色, // Merges.
    进入x次关卡, // Levels entered.
    击杀x个敌人, // Enemies defeated.
    使用x次道具, // Props used.
    观看x次广告, // Rewarded videos watched.
};

}
