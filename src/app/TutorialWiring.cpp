/*
 * Lets the game show and query tutorial steps through TutorialPort, with the GuideController doing
 * the work.
 */
#include "app/Wiring.h"
#include "game/Ports.h"
#include "screens/guide/GuideController.h"

namespace app {
namespace {

using namespace screens;

class Tutorial final : public TutorialPort {
    // A state of 0 means not yet done; any other value counts as done.
    bool IsBombStepDone() const override { return GuideController::GetGuideState(GuideType::使用炸弹) != 0; }
    void ShowShootButtonStep(Node& parent) override { GuideController::ShowGuide(GuideType::射击按钮, parent); }
    void ShowBombStep(Node& parent) override { GuideController::ShowGuide(GuideType::使用炸弹, parent); }
};

}

void WireTutorial()
{
    ProvideDefault<TutorialPort, Tutorial>();
}

}
