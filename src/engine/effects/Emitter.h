#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine {

class Fields;
class Painter;
class RandomStream;
class Sprite;

// One playing of a particle system, at the moment that it is drawn.
struct Playing {
    std::uint64_t seed = 0;
    double age = 0;
    bool loop = false;
    Pose plane;     // The node's own, in screen units.
    Pose facing;    // The same without its turn about x.
    Vec2 normal{0}; // Where the node's z axis points in the view.
    Color accent;
    Color tint;
};

// One kind of particle. Where each is and how it looks follows from the seed and the age alone, so nothing is
// simulated or stored. The members are its fields in a template; lengths are screen units, and times seconds.
struct Emitter {
    // A Vec2 here is [least, most], of which each particle draws its own, or one number for all.
    using Range = Vec2;

    Ref<Sprite> sprite;
    int count = 1;
    float rate = 0; // Particles a second, or all at once. In a loop, an emitter with a rate never runs out.
    float delay = 0;
    Range life{0.5f};

    Vec2 at{0};
    Vec2 area{0}; // The radii of the ellipse in which particles start.
    float direction = 0;
    float spread = 360; // Degrees around the direction. A burst shares them out evenly.
    Range speed{0};
    Range rise{0}; // Speed along the node's z axis, which shows once the node is turned about x.
    float gravity = 0;
    float drag = 0; // The rate at which a particle loses its first speed.

    Range angle{0};
    Range spin{0};
    bool align = false; // Points the way it moves.
    bool flat = false;  // Lies in the node's plane, rather than facing the viewer.

    Range scale{1};
    Vec2 stretch{1};

    // Values at even steps from birth to death.
    std::vector<float> grow{1};
    std::vector<float> fade{1};
    std::vector<Color> colors{Color::White};

    bool accent = false; // Takes the system's accent colour too.
    bool additive = false;

    void ReadFields(Fields& fields);

    // The most that a particle is grown beyond its sprite's own size.
    float LargestScale() const;

    // When the last particle is gone, unless it loops.
    float Duration() const;

    void Draw(Painter& painter, const Playing& playing) const;

private:
    void DrawParticle(Painter& painter, const Playing& playing, std::int64_t number) const;
    float Heading(std::int64_t number, RandomStream& dice) const;
};

}
