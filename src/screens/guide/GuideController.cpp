/*
 * Shows the new player's steps and records in the preferences which are done. ShowGuide makes a
 * step under a screen's node, or returns the one already there, and lines it up behind another
 * unfinished step. The prop gifts have no such node: they open a reward dialog and are marked done
 * at once. Before level 2 a coroutine on the home screen strings both sorts together, awaiting
 * each before the next.
 */
#include "screens/guide/GuideController.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/ui/UIManager.h"
#include "game/data/Terms.h"
#include "screens/guide/Guider.h"
#include "screens/panels/NewMergePanel.h"
#include "screens/panels/RewardPanel.h"
#include "sdk/analytics/AnalyticsController.h"

namespace screens {
namespace {

// Indexed by GuideType, so the order must follow that enumeration: 合成角色 is 4 and gives
// "MergeGuider". Changing a key makes a finished step look new, since progress is saved under it.
constexpr std::array<std::string_view, 9> Keys{"FirstStartGuider",  "ShootButtonGuider", "BombPropGuider",
                                               "BuyButtonGuider",   "MergeGuider",       "UnlockHealProp",
                                               "SecondStartGuider", "UnlockBatteryProp", "UnlockRepelProp"};

// The step is done as soon as the dialog opens: should the game stop then, the next start grants what was offered.
// Null when the gift has been made before.
RewardPanel* GiveProp(GuideType step, RewardType prop)
{
    if (GuideController::GetGuideState(step) != 0)
        return nullptr;

    RewardPanelData gift;
    gift.rewardDatas.emplace_back(prop, 1);
    gift.titleDesc = Localization::Translate(Terms::PropUnlocked);
    RewardPanel& dialog = UIManager::Instance().OpenPanel<RewardPanel>(std::move(gift));
    GuideController::SetGuideCompleted(step);
    return &dialog;
}

// The steps before level 2. It sits on the home screen, so that the chain ends with that screen, and starts over
// rather than running twice when the screen is shown again.
class Level2Chain final : public Component {
public:
    void Restart()
    {
        // The scope is renewed before its life is taken, so that the new run of Lead belongs to
        // the fresh scope.
        run.Renew();
        engine::Run(run.Life(), Lead());
    }

private:
    Task<> Lead()
    {
        // Null means the step was done before, and the chain moves straight on. The result of
        // IsClosed is not looked at, so a withdrawn step does not hold up the chain either.
        if (Guider* buy = GuideController::ShowGuide(GuideType::购买角色, GetNode()))
            co_await buy->IsClosed();

        if (Guider* merge = GuideController::ShowGuide(GuideType::合成角色, GetNode())) {
            co_await merge->IsClosed();
            // IsClosed resumes in the middle of the step's ending. The extra frame lets that
            // finish, and gives the dialog for a new hero time to open before it is looked for.
            co_await NextFrame();
            if (auto* newHero = UIManager::Instance().GetShowingPanel<NewMergePanel>())
                co_await newHero->IsClosed();
        }

        if (RewardPanel* gift = GiveProp(GuideType::解锁医疗包, RewardType::医疗包))
            co_await gift->IsClosed();
        GuideController::ShowGuide(GuideType::进入第二关, GetNode());
    }

    Scope run;
};

}

std::string_view GuideController::GetGuideNameByType(GuideType type)
{
    const auto index = static_cast<std::size_t>(type);
    // A negative value turns into a huge index in the cast, so this one test covers both ends.
    return index < Keys.size() ? Keys[index] : "";
}

int GuideController::GetGuideState(GuideType type)
{
    return Prefs::GetInt(GetGuideNameByType(type));
}

void GuideController::SetGuideCompleted(GuideType type)
{
    AnalyticsController::UploadGuide(NameOf(type));
    Prefs::SetInt(GetGuideNameByType(type), 1);
}

Guider* GuideController::ShowGuide(GuideType type, Node& parent)
{
    const std::string_view key = GetGuideNameByType(type);
    if (key.empty() || GetGuideState(type) == 1)
        return nullptr;

    Guider* earlier = nullptr;
    // Steps waiting in Follow have switched their nodes off, so the search must take in inactive
    // ones. The last unfinished step found is the one to wait for: with one running and a second
    // waiting, a third queues behind the second. Ended steps remain as children and are skipped.
    for (Guider* step : parent.AllInChildren<Guider>(Among::All)) {
        if (step->HasEnded())
            continue;
        if (step->Type() == type)
            return step;
        earlier = step;
    }

    Node& node = ResourceLoader::LoadGuider(key)->Instantiate(&parent);
    node.name = key;
    Guider& step = node.Get<Guider>();
    if (earlier)
        step.Run(step.Follow(earlier));
    return &step;
}

void GuideController::ShowLevel1Guide(Node& parent)
{
    ShowGuide(GuideType::进入第一关, parent);
}

void GuideController::ShowLevel2Guide(Node& parent)
{
    // The chain is looked up first, because a second one on the same screen would lead the player
    // alongside the first.
    auto* chain = parent.Find<Level2Chain>();
    (chain ? *chain : parent.Add<Level2Chain>()).Restart();
}

void GuideController::ShowLevel3Guide()
{
    GiveProp(GuideType::解锁电池, RewardType::能量电池);
}

void GuideController::ShowLevel4Guide()
{
    GiveProp(GuideType::解锁击退波, RewardType::击退波);
}

}
