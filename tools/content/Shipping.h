#pragma once

namespace content {

class Catalogue;
class OutputFolder;

// Writes the built-in resources, the game's bundles, their unbundled copies and the samples' bundles.
void Ship(const Catalogue& catalogue, OutputFolder& output);

}
