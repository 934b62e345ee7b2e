#pragma once

#include <functional>
#include <string>

namespace engine {
class AssetSource;
}

namespace app {

// What only the game can tell about its content: that its tables can be played and that all they name exists.
// The content compiler calls it on a running engine where every asset counts as built in. It reports each fault as
// "file:line: reason", which is what a ContentError says.
void CheckContent(engine::AssetSource& assets, const std::function<void(const std::string&)>& report);

}
