#pragma once

#include "device/Prelude.h"

namespace engine {
class Image;
class Text;
}

namespace device {

// A full-screen ad. The game is paused below it, so it moves by real time and by itself, without tweens.
// A rewarded card ends when its time is up. Any other then trades its countdown for the button that closes it.
class AdCard final : public Component {
public:
    // Says at the end whether the reward was earned.
    void Play(Callback<bool> onEnd);

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void UnfocusedUpdate() override;
    void Animate(float elapsed) const;
    void Close() { End(false); }
    void End(bool hasEarnedReward);

    float seconds = 0;
    bool isRewarded = false;
    Ref<Node> countdown;
    Ref<Image> ring;
    Ref<Text> number;
    Ref<Node> closeButton;
    Ref<Node> rays;
    Ref<Node> tips;

    Callback<bool> ended;
    double startTime = 0;
    bool isPlaying = false;
};

}
