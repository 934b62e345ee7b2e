#pragma once

#include "screens/Prelude.h"

namespace engine {
class Image;
class Sprite;
}

namespace screens {

// The way through a level: a marker at its start and at the end of each wave, and the hero's head walking along them.
class LevelProgressBar final : public Component {
public:
    void Init(int waves, bool endsWithBoss);

    // The head walks to that wave's marker while the hero walks. Wave 0 is the start, and is reached at once.
    void SetCurrentWave(int wave);

    void ReadFields(Fields& fields) override;
    void Validate() const override;

private:
    void OnCreate() override;
    void InitWaveImages();

    Ref<Sprite> normalSprite;
    Ref<Sprite> passSprite;
    Ref<Sprite> bossSprite;
    Ref<Image> progress;
    std::vector<Ref<Image>> waveImages;
    Ref<Image> arrow;
    int totalWave = 0;
    int currentWave = 0;
    bool haveBoss = false;
    float progressBarWidth = 0;
};

}
