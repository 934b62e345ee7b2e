/*
 * Hides the test banner at creation and sizes the bar to the screen on request.
 */
#include "framework/ui/TopMenu.h"

#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"

namespace framework {

void TopMenu::ReadFields(Fields& fields)
{
    fields.Need("testBanner", testBanner);
}

void TopMenu::OnCreate()
{
    testBanner->SetActive(false);
}

void TopMenu::FitScreen()
{
    constexpr float ReferenceHeight = 1920;
    constexpr float MaxGrowth = 120;

    originHeight = GetNode().Size().y;
    // A screen height of 2100 adds 90, 2160 or more adds 120, and 1920 or less adds nothing.
    const float growth = std::clamp((Screen::Height() - ReferenceHeight) * 0.5f, 0.0f, MaxGrowth);
    GetNode().SetSize({Screen::Width, originHeight + growth});
}

}
