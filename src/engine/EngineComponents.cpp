/*
 * Adds the engine's own components to the ComponentRegistry: interface, sound, physics, effects,
 * cameras, animation, rigs and drawing. The Engine constructor calls this once for each engine it
 * makes, so the types are registered before that engine's first frame. A further component needs
 * both its header above and its name in one of the lists.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Camera.h"
#include "engine/draw/CameraRig.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/WorldText.h"
#include "engine/effects/CanvasParticles.h"
#include "engine/effects/FeedbackSet.h"
#include "engine/effects/HealthBar.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ProgressBar.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rig/BoneFollower.h"
#include "engine/rig/RigGraphic.h"
#include "engine/rig/RigRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Entrance.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterEngineComponents()
{
    ComponentRegistry::Add<Canvas, CanvasGroup, Entrance, Image, RawImage, Text>();
    ComponentRegistry::Add<Button, PointerEvents, Toggle, ToggleGroup, TextField, ScrollView>();
    ComponentRegistry::Add<RowLayout, ColumnLayout, GridLayout>();
    ComponentRegistry::Add<AudioSource>();
    ComponentRegistry::Add<BoxCollider, Body>();
    ComponentRegistry::Add<ParticleSystem, CanvasParticles, FeedbackSet, HealthBar, ProgressBar>();
    ComponentRegistry::Add<Camera>();
    ComponentRegistry::Add<CameraRig>();
    // Registering a type starts nothing. An Animator, for example, joins the Ticker only when it
    // enters a state.
    ComponentRegistry::Add<Animator>();
    ComponentRegistry::Add<RigRenderer, RigGraphic, BoneFollower>();
    ComponentRegistry::Add<SpriteRenderer>();
    ComponentRegistry::Add<WorldText>();
}

}
