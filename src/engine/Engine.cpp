/*
 * Runs the game one frame at a time and keeps the single engine that Current hands out.
 * Construction claims that place and destruction gives it up last. Step moves the clock first,
 * then handles input, posted work and waiting starts. With focus it goes on to physics, updates,
 * tasks, tweens and animations, while without focus only the unfocused updates run. Either way the
 * frame closes with the removal of doomed objects, layout, scrolling, audio and prefs.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Ticker.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameThread.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/effects/CameraShake.h"
#include "engine/input/Input.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/rig/RigPlayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

Engine* current = nullptr;

}

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions))
{
    if (current)
        throw Error("An engine is already running.");
    current = this;

    Log::SetFilter(LogLevel::Info);
    Random::Seed(options.seed);
    RegisterEngineComponents();
}

Engine::~Engine()
{
    // The scene goes while the Scheduler and the other statics still exist, because clearing them
    // first would leave the dying objects without them.
    Scene::Current().DestroyEverything();
    Static<Scheduler>().Sweep();
    statics::Clear();
    current = nullptr;
}

Engine& Engine::Current()
{
    if (!current)
        throw Error("No engine is running.");
    return *current;
}

void Engine::Step(double realSeconds)
{
    Scene& scene = Scene::Current();
    Time::Advance(realSeconds, HasFocus());

    Input::BeginFrame();
    Static<Pointer>().Step();

    GameThread::Current().RunPosted();
    scene.RunStarts();

    if (HasFocus()) {
        Static<CollisionWorld>().Step();
        scene.updates.Call();
        Static<Scheduler>().Step();

        // These follow the updates, so an animation that an update or a tween starts is already in
        // the Ticker and moves by this frame's time.
        Static<Tweener>().Step();
        Ticker<Animator>::Step();
        Ticker<RigPlayer>::Step();

        // What this frame has made so far is drawn in this frame, so it starts in it too.
        scene.RunStarts();
        scene.lateUpdates.Call();
        Static<CameraShake>().Step();
    } else {
        scene.RunUnfocusedUpdates();
    }

    scene.DestroyDoomed();
    Static<Scheduler>().Sweep();

    Layout::RebuildChanged();
    ScrollView::SettleAll();

    Guarded([] { Audio::Current().Step(); });
    Prefs::EndFrame();
}

void Engine::LoseFocus()
{
    // Losses are counted, so of two overlapping holds only the first tells the scene, and only the
    // regain that brings the count from 1 to 0 tells it again.
    if (focusLosses++ == 0)
        Scene::Current().NotifyFocus(false);
}

void Engine::RegainFocus()
{
    // A regain with no loss before it is ignored, which keeps the count from going below zero.
    if (focusLosses > 0 && --focusLosses == 0)
        Scene::Current().NotifyFocus(true);
}

void Engine::Fail(std::string message)
{
    if (!failure)
        failure = std::move(message);
}

}
