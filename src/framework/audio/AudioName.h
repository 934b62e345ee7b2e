#pragma once

namespace framework {

// Every sound of the game. An enumerator's name is its id in the sound list.
enum class AudioName {
    关卡内Bgm,  // music inside a level
    首页Bgm,    // home music
    购买角色,   // hero bought
    合成,       // merge
    合成新角色, // merge into a new hero
    按钮点击,   // button click
    复活,       // revive
    失败界面,   // fail screen
    删除,       // token sold
    胜利界面,   // win screen
    倒计时,     // countdown tick
    领取奖励,   // reward claimed
    空投入场,   // air drop arrives
    展示奖励,   // reward shown
    加速收益,   // income speed-up
    小空投呼喊, // small air-drop call
    大空投呼喊, // big air-drop call
    战斗开始,   // battle start
    区域清除,   // area cleared
    Boss来袭,   // boss incoming
    特殊事件,   // special event
    炸弹,       // bomb
    医疗包,     // medical bag
    击退波,     // repel wave
    能量电池,   // energy battery
    玩家死亡,   // hero's death
    射击音效1,  // shots, 1 to 10
    射击音效2,
    射击音效3,
    射击音效4,
    射击音效5,
    射击音效6,
    射击音效7,
    射击音效8,
    射击音效9,
    射击音效10,
    击中音效1_AOE爆炸, // hit: area explosion
    受击音效1,         // hero hurt, 1 to 3
    受击音效2,
    受击音效3,
    金马桶受击,       // golden toilet hit
    增加金币,         // coins added
    金马桶死亡,       // golden toilet's death
    击中音效2_电视人, // hit: TV man
    击中音效3_马桶,   // hit: toilet
    爆大量金币,       // burst of coins
};

}
