#pragma once

#include "engine/tween/Tween.h"

#include <deque>

namespace engine {

// One change or one call, at its place on a tween's time line.
struct TweenStep {

    float start = 0;
    float seconds = 0;
    Ease ease = Ease::OutQuad;
    bool done = false;
    bool knowsFrom = false;

    Object* target = nullptr;
    Lifetime work;
    Tween::Property property;
    Tween::Numbers from{};
    Tween::Numbers to{};
    Callback<float> setter;
    Callback<> call;
};

// What a Tween is a handle to. A plain tween is a sequence of one step.
struct TweenRecord {
    struct Playback {
        double time = 0; // Negative during the delay.
        float length = 0;
        float latestStart = 0;
        int roundsLeft = 1;
        Clock clock = Clock::Scaled;
        bool paused = false;
    };

    bool IsAlive() const { return target != nullptr && work.Alive(); }

    Scope handles;
    const Object* target = nullptr; // Null once it has ended.
    Lifetime work;
    Playback playback;
    std::vector<TweenStep> steps;
    Callback<> onComplete;
    std::vector<Continuation> waiting;

    TweenRecord* nextInBucket = nullptr;
    TweenRecord** linkToThis = nullptr;
};

// Owns the tweens and moves them on. A battle makes thousands a second, so records are reused with their storage.
class Tweener {
public:
    TweenRecord& Start(const Object& target, Lifetime work);
    void End(TweenRecord& record);
    void EndAll(const Object& target);

    // Tweens that are started meanwhile get their first turn in the next frame.
    void Step();

    std::size_t TweenCount() const { return running.size(); }

private:
    static constexpr std::size_t BucketCount = 2039;

    TweenRecord*& BucketOf(const Object& target);
    void Advance(TweenRecord& record, float delta);
    void Complete(TweenRecord& record);
    void Sweep();

    std::deque<TweenRecord> records;
    std::vector<TweenRecord*> running;
    std::vector<TweenRecord*> spare;

    // Chains of records by the address of their target, so that every hit can kill a monster's tweens without a search.
    std::array<TweenRecord*, BucketCount> buckets{};
};

}
