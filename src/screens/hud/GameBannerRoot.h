#pragma once

#include "game/Ports.h"
#include "screens/Prelude.h"

namespace engine {
class Animator;
}

namespace screens {

// The four announcements of a battle.
class GameBannerRoot final : public Component {
public:
    void ShowBanner(GameBannerType type) const;

    void ReadFields(Fields& fields) override;

private:
    Ref<Animator> missionStartBanner;
    Ref<Animator> areaClearedBanner;
    Ref<Animator> specialEventBanner;
    Ref<Animator> strongEnemiesBanner;
};

// One of them. Its animation starts when it is switched on, and ends by switching it off.
class GameBanner final : public Component {
public:
    void OnAnimationCompleted();

    void ListHandlers(Handlers& handlers) override;
};

}
