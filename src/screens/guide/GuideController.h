#pragma once

#include "screens/Prelude.h"

#include <string_view>

namespace screens {

class Guider;

enum class GuideType {
    进入第一关, // Enter level 1.
    射击按钮,   // Hold the shoot button.
    使用炸弹,   // Use the bomb.
    购买角色,   // Buy a hero.
    合成角色,   // Merge two heroes.
    解锁医疗包, // The medical bag, as a gift.
    进入第二关, // Enter level 2.
    解锁电池,   // The battery, as a gift.
    解锁击退波, // The repel wave, as a gift.
};

// Leads a new player through the first four levels. Each step is done once for ever; one that is interrupted is shown
// again when its moment next comes.
class GuideController {
public:
    // The key it is saved under, and the name of its template. Empty for what is no step.
    static std::string_view GetGuideNameByType(GuideType type);

    // 1 when it is done.
    static int GetGuideState(GuideType type);
    static void SetGuideCompleted(GuideType type);

    // Null when the step is done. One that is already there is not made again, and one that finds another step on its
    // screen waits for its turn.
    static Guider* ShowGuide(GuideType type, Node& parent);

    // The steps at home, by the level that comes next. The parent is the home screen.
    static void ShowLevel1Guide(Node& parent);
    static void ShowLevel2Guide(Node& parent);
    static void ShowLevel3Guide();
    static void ShowLevel4Guide();
};

}
