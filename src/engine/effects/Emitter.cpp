/*
 * Draws particles without keeping any. Draw works out which numbers can be alive at the playing's
 * age, and DrawParticle rebuilds each from its number: birth time, random choices, place, turn and
 * colour. Duration and LargestScale follow from the fields alone.
 */
#include "engine/effects/Emitter.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Random.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace engine {
namespace {

// Blends the two steps around the share, which must lie from 0 to 1; the list must not be empty.
// With 3 steps, 0.75 gives position 1.5, halfway between the second and the third.
template <class T>
T Sample(const std::vector<T>& steps, float share)
{
    const float position = share * static_cast<float>(steps.size() - 1);
    const auto step = static_cast<std::size_t>(position);
    return Lerp(steps[step], steps[std::min(step + 1, steps.size() - 1)], position - static_cast<float>(step));
}

float Pick(Emitter::Range range, RandomStream& dice)
{
    return dice.Range(range.x, range.y);
}

Vec2 PointInCircle(RandomStream& dice)
{
    // The square root spreads the points evenly; without it they would crowd at the centre.
    const float radius = std::sqrt(dice.Value());
    return Rotated({radius, 0}, dice.Range(0.0f, 360.0f));
}

}

void Emitter::ReadFields(Fields& fields)
{
    fields.Need("sprite", sprite);
    fields.Read("count", count);
    fields.Read("rate", rate);
    fields.Read("delay", delay);
    fields.Read("life", life);
    fields.Read("at", at);
    fields.Read("area", area);
    fields.Read("direction", direction);
    fields.Read("spread", spread);
    fields.Read("speed", speed);
    fields.Read("rise", rise);
    fields.Read("gravity", gravity);
    fields.Read("drag", drag);
    fields.Read("angle", angle);
    fields.Read("spin", spin);
    fields.Read("align", align);
    fields.Read("flat", flat);
    fields.Read("scale", scale);
    fields.Read("stretch", stretch);
    fields.Read("grow", grow);
    fields.Read("fade", fade);
    fields.Read("colors", colors);
    fields.Read("accent", accent);
    fields.Read("additive", additive);

    if (count < 1 || rate < 0 || life.x <= 0 || life.y < life.x)
        fields.Source().Refuse("an emitter needs particles, and they need time to live");
    if (grow.empty() || fade.empty() || colors.empty())
        fields.Source().Refuse("a list of values over a particle's life is empty");
}

float Emitter::LargestScale() const
{
    return std::max(stretch.x, stretch.y) * std::max(scale.x, scale.y) * std::ranges::max(grow);
}

float Emitter::Duration() const
{
    return delay + (rate > 0 ? static_cast<float>(count - 1) / rate : 0) + life.y;
}

void Emitter::Draw(Painter& painter, const Playing& playing) const
{
    const double age = playing.age - delay;
    if (!sprite || age < 0)
        return;

    std::int64_t first = 0;
    std::int64_t end = age < life.y ? count : 0;
    if (rate > 0) {
        // Number n is born at n / rate, the first at 0, hence the one more. At rate 10, age 2.05
        // and a longest life of 1, numbers 10 to 20 are tried, and DrawParticle skips those whose
        // own life is over.
        const auto born = static_cast<std::int64_t>(age * rate) + 1;
        first = static_cast<std::int64_t>(std::max(0.0, (age - life.y) * rate));
        end = playing.loop ? born : std::min<std::int64_t>(born, count);
    }
    for (std::int64_t number = first; number < end; ++number)
        DrawParticle(painter, playing, number);
}

void Emitter::DrawParticle(Painter& painter, const Playing& playing, std::int64_t number) const
{
    // Each particle has its own stream. The draws from it must keep their order and not depend on
    // the age, or a particle would change its choices from frame to frame.
    RandomStream dice(RandomStream(playing.seed + static_cast<std::uint64_t>(number)).Next());
    const double birth = delay + (rate > 0 ? static_cast<double>(number) / rate : 0);
    const float age = std::max(0.0f, static_cast<float>(playing.age - birth));
    const float share = age / Pick(life, dice);
    if (share >= 1)
        return;

    const float heading = Heading(number, dice);
    const Vec2 launch = Rotated({Pick(speed, dice), 0}, heading);
    const float kept = std::exp(-drag * age);
    const Vec2 fall(0, -gravity * age);
    const Vec2 start = at + area * PointInCircle(dice);
    // Drag slows only the launch, not the fall. The fraction is the decaying speed summed over the
    // age: with drag 2, one second carries a particle about 0.43 of its launch speed.
    const Vec2 place = start + launch * (drag > 0 ? (1 - kept) / drag : age) + fall * (age / 2);

    float turn = Pick(angle, dice);
    turn += Pick(spin, dice) * age;
    if (const Vec2 motion = launch * kept + fall; align)
        turn += std::atan2(motion.y, motion.x) / RadiansPerDegree;

    const Vec2 size = stretch * (Pick(scale, dice) * Sample(grow, share));
    Pose pose = (flat ? playing.plane : playing.facing) * Pose::From(Vec3(0), turn, size);
    // Only the axes come from facing; the place is in the node's plane either way.
    pose.origin = playing.plane.Apply(place) + playing.normal * (Pick(rise, dice) * age);

    Color color = Sample(colors, share) * playing.tint * (accent ? playing.accent : Color::White);
    color.a *= Sample(fade, share);
    painter.DrawSprite(*sprite, pose, {.color = color, .material = {}, .additive = additive});
}

// A handful of sparks thrown at random would often all go one way, so each gets a sector of its own.
float Emitter::Heading(std::int64_t number, RandomStream& dice) const
{
    // In a burst of 4 over 360 degrees, number 1 gets a share from 0.25 to 0.5, which turns it by
    // -90 to 0 degrees from the direction.
    const float share =
        rate > 0 ? dice.Value() : (static_cast<float>(number) + dice.Value()) / static_cast<float>(count);
    return direction + spread * (share - 0.5f);
}

}
