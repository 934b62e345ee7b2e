/*
 * Makes the desktop device's two components, the ad card and the tip carousel, known to templates.
 */
#include "app/Components.h"
#include "device/desktop/AdCard.h"
#include "device/desktop/TipCarousel.h"
#include "engine/scene/ComponentRegistry.h"

namespace app {

void RegisterDeviceComponents()
{
    engine::ComponentRegistry::Add<device::AdCard>();
    engine::ComponentRegistry::Add<device::TipCarousel>();
}

}
