/*
 * Fits dialog frames to short screens and builds the tweens that bring them in or turn a light.
 * Fit goes first, because PopIn and Unfold take the frame's current x scale as the one to end on.
 * Both then start from a flattened frame and leave the rest to a tween sequence.
 */
#include "screens/panels/DialogMotion.h"

#include "engine/tween/Tween.h"
#include "game/data/GameConstant.h"

namespace screens::DialogMotion {
namespace {

// Marks a frame that has been moved.
class Shifted final : public Component {};

}

Node& Fit(Node& screen, float factor, float shift)
{
    Node& frame = screen.At("Bg");
    // An entrance cut short would otherwise go on writing over the scale set below.
    Tween::KillAll(frame);
    frame.SetScale(GameConstant::ShortScreenScale(factor));

    const float missingHeight = GameConstant::ReferenceHeight - GameConstant::ScreenHeight;
    // The move adds to y, so it needs the marker; the scale is absolute and can be set again. With
    // 200 units missing and a shift of 0.1, y grows by 20.
    if (missingHeight > 0 && !frame.Find<Shifted>()) {
        frame.Add<Shifted>();
        frame.SetLocalY(frame.LocalPosition().y + missingHeight * shift);
    }
    return frame;
}

void PopIn(Node& frame, float hiddenSeconds, float growSeconds)
{
    // Read before the frame is set to 0. A frame at 0.9 grows to 0.99, then settles at 0.9.
    const float scale = frame.Scale().x;
    frame.SetScale(0);
    Tween::Sequence(frame)
        .Unscaled()
        .Wait(hiddenSeconds)
        .Then(Tween::Scale(frame, scale * 1.1f, growSeconds))
        .Then(Tween::Scale(frame, scale, 0.15f).Eased(Ease::OutBack));
}

void Unfold(Node& frame, const Unfolding& motion)
{
    const float scale = frame.Scale().x;
    frame.SetScale({scale, 0});
    Tween::Sequence(frame)
        .Unscaled()
        .Wait(motion.wait)
        .Then(Tween::ScaleY(frame, scale * motion.overshoot, motion.overshootTime))
        .Then(Tween::ScaleY(frame, scale, motion.returnTime).Eased(Ease::InQuad))
        .Then(Tween::ScaleY(frame, scale * motion.dip, motion.dipTime))
        .Then(Tween::ScaleY(frame, scale, motion.settleTime).Eased(Ease::InQuad));
}

void TurnLight(Node& light, Clock clock)
{
    Tween::KillAll(light);
    light.SetAngle(0);
    // Linear, so that the loop shows no seam between turns.
    const Tween turn = Tween::Turn(light, -360, 20).Eased(Ease::Linear).Loop();
    if (clock == Clock::Unscaled)
        turn.Unscaled();
}

}
