/*
 * Enlists one picture, the game half a second after launch.
 */
#include "play/gallery/Gallery.h"

namespace gallery {
namespace {

const Entry loading{"loading", [](support::TestGame& game) { game.Advance(0.5); }};

}
}
