/*
 * Polls the speed-up time every frame and shows what is left, or the invitation once it has run
 * out.
 */
#include "screens/hud/SpeedUpButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/util/NumberUtils.h"
#include "game/data/Terms.h"
#include "game/save/LocalData.h"

namespace screens {

void SpeedUpButton::ReadFields(Fields& fields)
{
    fields.Need("descText", descText);
    fields.Need("redPoint", redPoint);
}

void SpeedUpButton::Update()
{
    redPoint->SetActive(!needUpdate);

    const int secondsLeft = LocalData::SpeedUpTime();
    if (secondsLeft > 0)
        descText->SetText(NumberUtils::GetMinuteBySecond(secondsLeft));
    else if (needUpdate)
        descText->SetTerm(Terms::SpeedUp);
    // Written last, so the lines above still see the previous frame's state and the term is set
    // just once, on the frame when the countdown ends.
    needUpdate = secondsLeft > 0;
}

}
