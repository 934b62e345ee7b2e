/*
 * Plays a camera shake and a fading screen flash together. Play starts the shared shake and notes
 * the time of the flash; Draw works out from that time how much of the flash is left. Both use
 * unscaled time, so the flash fades on while the game's time is slowed or stopped.
 */
#include "engine/effects/FeedbackSet.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawAhead.h"
#include "engine/draw/Painter.h"
#include "engine/effects/CameraShake.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// All sets together flash at most three times a second, which is what sensitive eyes can bear.
struct FlashLimit {
    static constexpr double Gap = 1.0 / 3;
    double nextTime = 0;
};

}

void FeedbackSet::Play()
{
    Static<CameraShake>().Start(shake, shakeSeconds);

    const double now = Time::Now(Clock::Unscaled);
    // The reference reaches the limit that all sets share. A flash that comes too soon is dropped,
    // not postponed, though its shake has already been asked for.
    if (double& nextTime = Static<FlashLimit>().nextTime; flash && now >= nextTime) {
        flashTime = now;
        nextTime = now + FlashLimit::Gap;
    }
}

void FeedbackSet::ReadFields(Fields& fields)
{
    fields.Read("shake", shake);
    fields.Read("shakeSeconds", shakeSeconds);
    fields.Read("flash", flash);
    fields.Read("flashSeconds", flashSeconds);
    fields.Read("flashSprite", flashSprite);
}

// The flash covers the screen.
void FeedbackSet::Foresee() const
{
    if (flashSprite)
        DrawAhead::Picture(*flashSprite, Screen::Height() / std::min(flashSprite->size.x, flashSprite->size.y));
}

void FeedbackSet::Draw(Painter& painter)
{
    const double age = Time::Now(Clock::Unscaled) - flashTime;
    // A flash of no length ends here, before the division below.
    if (!flash || age >= flashSeconds)
        return;

    Brush brush;
    brush.color = flash->WithAlpha(flash->a * (1 - static_cast<float>(age) / flashSeconds));
    const Camera& camera = Camera::Main();
    const Rect view{camera.ScreenToWorld(Vec2(0)), camera.ScreenToWorld({Screen::Width, Screen::Height()})};
    if (flashSprite)
        painter.DrawStretched(*flashSprite, Pose(), view, brush);
    else
        painter.FillRect(Pose(), view, brush);
}

}
