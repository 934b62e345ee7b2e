/*
 * Lays out a level's wave markers and moves the hero's head and the fill along them. Init must
 * come first: it stores the wave count that both the layout and the later shares divide by, then
 * puts the head at the start. Each SetCurrentWave call afterwards repaints the passed markers and
 * starts two tweens of equal length, so head and fill travel together.
 */
#include "screens/hud/LevelProgressBar.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/resources/ResourceLoader.h"
#include "game/data/GameConstant.h"
#include "game/flow/Timetable.h"
#include "game/save/LocalData.h"

namespace screens {
namespace {

constexpr float BossMarkerScale = 1.2f;

}

void LevelProgressBar::ReadFields(Fields& fields)
{
    fields.Need("normalSprite", normalSprite);
    fields.Need("passSprite", passSprite);
    fields.Need("bossSprite", bossSprite);
    fields.Need("progress", progress);
    fields.Need("waveImages", waveImages);
    fields.Need("arrow", arrow);
}

void LevelProgressBar::Validate() const
{
    // Entry 0 is the start marker, so wave n is waveImages[n] with no offset, and the loop over
    // all markers can index up to MaxWaves.
    if (waveImages.size() != WaveColumns::MaxWaves + 1)
        throw Error("waveImages must name the start marker and one to each wave");
}

void LevelProgressBar::OnCreate()
{
    progressBarWidth = GetNode().Size().x;
}

void LevelProgressBar::Init(int waves, bool endsWithBoss)
{
    totalWave = waves;
    haveBoss = endsWithBoss;
    InitWaveImages();
    SetCurrentWave(0);
}

void LevelProgressBar::InitWaveImages()
{
    arrow->SetSprite(ResourceLoader::LoadHeroHeaderByLevel(LocalData::MergeLevel()));
    for (int wave = 0; wave <= WaveColumns::MaxWaves; ++wave)
        waveImages[wave]->GetNode().SetActive(wave <= totalWave);
    if (totalWave > WaveColumns::MaxWaves)
        return;

    for (int wave = 1; wave <= totalWave; ++wave) {
        Image& marker = *waveImages[wave];
        const bool isBoss = haveBoss && wave == totalWave;
        const float share = static_cast<float>(wave) / static_cast<float>(totalWave);
        // This also undoes the passed look that an earlier level left on the marker.
        marker.SetSprite(isBoss ? bossSprite : normalSprite);
        marker.SetNaturalSize();
        marker.GetNode().SetScale(isBoss ? BossMarkerScale : 1);
        // Offsets run up to plus half the width: 4 waves on a bar 400 wide stand at -100, 0, 100
        // and 200.
        marker.GetNode().SetLocalX(progressBarWidth * (share - 0.5f));
    }
}

void LevelProgressBar::SetCurrentWave(int wave)
{
    currentWave = wave;
    // The current wave's own marker is not passed yet: wave 3 repaints markers 1 and 2.
    for (int passed = 1; passed < currentWave; ++passed)
        waveImages.at(passed)->SetSprite(passSprite);

    // Wave 0 takes no time and skips the division below.
    const float seconds = currentWave > 0 ? GameConstant::PlayerMoveTime : 0;
    const float share = currentWave > 0 ? static_cast<float>(currentWave) / static_cast<float>(totalWave) : 0;
    const float markerX = waveImages.at(currentWave)->GetNode().LocalPosition().x;
    Tween::MoveX(arrow->GetNode(), markerX, seconds).Eased(Ease::Linear);
    Tween::Fill(*progress, share, seconds).Eased(Ease::Linear);
}

}
