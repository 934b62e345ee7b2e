#pragma once

namespace app {

// The debug flavour runs the game in its debug run mode: the console, the developer panel, unbundled assets.
enum class Flavour { Release, Debug };

// Makes every component known to templates. The content compiler needs no more than this.
void RegisterComponents();

// On a fresh engine: fills the ports that nobody has filled, and loads the start scene.
void Launch(Flavour flavour);

}
