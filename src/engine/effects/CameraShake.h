#pragma once

namespace engine {

// The one shake of the main camera. Shakes never add up: the strongest has its way, and a barrage grows gentler.
class CameraShake {
public:
    // The reach is in screen units.
    void Start(float reach, float seconds);

    void Step();

private:
    float Reach() const;

    float startReach = 0;
    float length = 0;
    float left = 0;
    float fatigue = 0;
};

}
