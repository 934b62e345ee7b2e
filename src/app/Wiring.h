#pragma once

// Fills the ports through which the lower layers reach the higher ones, except those that are already filled.
namespace app {

void WireTables();
void WireSdk();
void WireScreens();
void WireTutorial();

}
