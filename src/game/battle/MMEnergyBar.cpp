/*
 * Makes a progress bar from the prefab as a child of its node, then passes it energy values and a
 * glow. Init makes the bar when there is none yet and otherwise only resets it.
 */
#include "game/battle/MMEnergyBar.h"

#include "engine/draw/DrawAhead.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/effects/ProgressBar.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace game {

void MMEnergyBar::ReadFields(Fields& fields)
{
    fields.Read("TimeScale", TimeScale);
    fields.Read("EnergyBarPrefab", EnergyBarPrefab);
    fields.Read("BarOffset", BarOffset);
}

void MMEnergyBar::Init()
{
    if (!progressBar)
        InitBar();
    ResetBar();
}

void MMEnergyBar::InitBar()
{
    // Without a prefab both references stay null, which is why the other methods test them before
    // use.
    if (!EnergyBarPrefab)
        return Log::Warning("{} : the HealthBar has no prefab associated to it, nothing will be displayed.",
                            GetNode().name);

    Node& bar = EnergyBarPrefab->Instantiate(&GetNode());
    bar.name = "EnergyBar";
    bar.SetLocalPosition(BarOffset);
    bar.SetScale(1);
    progressBar = &bar.Get<ProgressBar>();
    foreground = &progressBar->Foreground();
}

void MMEnergyBar::Foresee(const Template& holder)
{
    // Reads the prefab from the template's own dormant nodes, so no copy has to be made first.
    if (const auto* bar = holder.Dormant().FindInChildren<MMEnergyBar>(Among::All); bar && bar->EnergyBarPrefab)
        DrawAhead::Template(*bar->EnergyBarPrefab);
}

void MMEnergyBar::ResetBar()
{
    if (!progressBar)
        return;

    progressBar->GetNode().SetActive(true);
    progressBar->Reset();
}

void MMEnergyBar::UpdateBar(float current, float min, float max, bool /*show*/)
{
    if (progressBar)
        progressBar->UpdateBar(current, min, max);
}

void MMEnergyBar::SetBarGlowing(bool on)
{
    if (foreground)
        foreground->Properties().emission = on ? 3 : 1;
}

}
