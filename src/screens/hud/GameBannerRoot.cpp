/*
 * Plays a battle announcement: the type picks a banner and its matching sound, then the sound is
 * started and the banner's node switched on. Nothing here waits for the end; the banner's own
 * component switches the node off again through a handler registered by name.
 */
#include "screens/hud/GameBannerRoot.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "framework/audio/AudioManager.h"

namespace screens {
namespace {

void Announce(const Animator& banner, AudioName sound)
{
    AudioManager::Instance().Play(sound);
    banner.GetNode().SetActive(true);
}

}

void GameBannerRoot::ReadFields(Fields& fields)
{
    fields.Need("missionStartBanner", missionStartBanner);
    fields.Need("areaClearedBanner", areaClearedBanner);
    fields.Need("specialEventBanner", specialEventBanner);
    fields.Need("strongEnemiesBanner", strongEnemiesBanner);
}

void GameBannerRoot::ShowBanner(GameBannerType type) const
{
    switch (type) {
    case GameBannerType::战斗开始:
        return Announce(*missionStartBanner, AudioName::战斗开始);
    case GameBannerType::区域清除:
        return Announce(*areaClearedBanner, AudioName::区域清除);
    case GameBannerType::特殊事件:
        return Announce(*specialEventBanner, AudioName::特殊事件);
    case GameBannerType::Boss来袭:
        return Announce(*strongEnemiesBanner, AudioName::Boss来袭);
    }
}

void GameBanner::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnAnimationCompleted", &GameBanner::OnAnimationCompleted);
}

// Without this the node would stay active, and the next SetActive(true) would not start the
// animation again.
void GameBanner::OnAnimationCompleted()
{
    GetNode().SetActive(false);
}

}
