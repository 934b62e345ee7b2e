#pragma once

#include "game/Prelude.h"

namespace engine {
class ProgressBar;
class SpriteRenderer;
class Template;
}

namespace game {

// Shows the shoot button's energy above the hero. Fields: TimeScale, EnergyBarPrefab, BarOffset.
class MMEnergyBar : public Component {
public:
    enum class TimeScales { UnscaledTime, Time };

    TimeScales TimeScale = TimeScales::UnscaledTime;
    Ref<Template> EnergyBarPrefab;
    Vec3 BarOffset{0, 1, 0};

    virtual void Init();
    virtual void UpdateBar(float current, float min, float max, bool show);
    void SetBarGlowing(bool on);

    // Names to the renderer the bar that a copy of the holder makes above itself, which its template does not show.
    static void Foresee(const Template& holder);

    void ReadFields(Fields& fields) override;

protected:
    void OnCreate() override { Init(); }

private:
    void InitBar();
    void ResetBar();

    Ref<ProgressBar> progressBar;
    Ref<SpriteRenderer> foreground;
};

}
