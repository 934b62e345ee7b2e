#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

#include <bit>

namespace engine {

struct TweenRecord;

// A change that runs by itself over some seconds, and a weak handle to it that may be dropped, or used after its end.
//
//   Tween::MoveY(bar, 3, 0.4f).Eased(Ease::InExpo).Delayed(0.1f).OnComplete({this, &Gate::Land});
//   Tween::Sequence(coin).Then(Tween::Scale(coin, 1.2f, 0.25f)).With(Tween::MoveY(coin, 3, 0.25f)).Wait(1).Loop();
//   co_await Tween::MoveX(rig, 0, 0.5f);
//
// It starts from the value it finds when its turn comes and writes only what it is named for. It runs in scaled time,
// eases with OutQuad, goes on while its node is inactive, and is killed when that node's Work() ends.
class Tween {
public:
    // One that has already ended.
    Tween() = default;

    // All local, unless named otherwise. An angle goes the long way round if it is told to.
    static Tween Move(Node& node, Vec3 to, float seconds);
    static Tween MoveX(Node& node, float to, float seconds);
    static Tween MoveY(Node& node, float to, float seconds);
    static Tween MoveZ(Node& node, float to, float seconds);
    static Tween MoveWorldX(Node& node, float to, float seconds);
    static Tween Scale(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
    static Tween ScaleY(Node& node, float to, float seconds);
    static Tween Turn(Node& node, float toDegrees, float seconds);

    // For any component with GetColor, Alpha or FillAmount, and the setter to match.
    template <class T>
    static Tween Tint(T& target, Color to, float seconds);
    template <class T>
    static Tween Fade(T& target, float to, float seconds);
    template <class T>
    static Tween Fill(T& target, float to, float seconds);

    static Tween Value(Component& target, float from, float to, float seconds, Callback<float> setter);

    // Empty, to be filled with Then, With, Wait and Call. KillAll finds it by this target, not by those of its steps.
    static Tween Sequence(Node& target);
    static Tween Sequence(Component& target);

    // Those of a node do not include those of its components or children.
    static void KillAll(const Object& target);

    // Then and With swallow the step, with its ease, delay and OnComplete. With starts it beside the latest Then.
    Tween Then(Tween step) const;
    Tween With(Tween step) const;
    Tween Wait(float seconds) const;
    Tween Call(Callback<> callback) const;

    // On a sequence, this sets the ease of every step so far.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween Unscaled() const;
    Tween OnComplete(Callback<> callback) const;

    // Every round starts from the values that the first one found.
    static constexpr int Forever = -1;
    Tween Loop(int rounds = Forever) const;

    // Neither completed nor killed, though perhaps paused.
    bool IsAlive() const;
    void Pause() const;
    void Play() const;

    // Leaves the target where it stands, and never completes.
    void Kill() const;

    // A task that awaits it goes on after OnComplete, at once if it has already ended, and never if it is then killed.
    bool await_ready() const { return !IsAlive(); }
    void await_suspend(Continuation task) const;
    void await_resume() const {}

    // How a tween reaches what it changes. A property uses as many of the four numbers as it needs.
    using Numbers = std::array<float, 4>;
    struct Property {
        Numbers (*read)(Object& target) = nullptr;
        void (*write)(Object& target, const Numbers& value) = nullptr;
    };

private:
    explicit Tween(TweenRecord& started);

    static Tween Start(Object& target, Lifetime work, Property property, Numbers to, float seconds);

    template <auto Read, auto Write, class T>
    static Tween StartNumber(T& target, float to, float seconds);

    TweenRecord* Record() const;

    TweenRecord* record = nullptr;
    Lifetime life;
};

template <auto Read, auto Write, class T>
Tween Tween::StartNumber(T& target, float to, float seconds)
{
    const Property number{
        [](Object& object) { return Numbers{std::invoke(Read, static_cast<T&>(object))}; },
        [](Object& object, const Numbers& value) { std::invoke(Write, static_cast<T&>(object), value[0]); }};
    return Start(target, target.Work(), number, {to}, seconds);
}

template <class T>
Tween Tween::Tint(T& target, Color to, float seconds)
{
    const Property color{
        [](Object& object) { return std::bit_cast<Numbers>(static_cast<T&>(object).GetColor()); },
        [](Object& object, const Numbers& value) { static_cast<T&>(object).SetColor(std::bit_cast<Color>(value)); }};
    return Start(target, target.Work(), color, std::bit_cast<Numbers>(to), seconds);
}

template <class T>
Tween Tween::Fade(T& target, float to, float seconds)
{
    return StartNumber<&T::Alpha, &T::SetAlpha>(target, to, seconds);
}

template <class T>
Tween Tween::Fill(T& target, float to, float seconds)
{
    return StartNumber<&T::FillAmount, &T::SetFillAmount>(target, to, seconds);
}

}
