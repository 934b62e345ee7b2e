#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace support {

// Takes note of the sounds and the analytics events of the running game, from now until the next restart.
class Witness final : public engine::Object {
public:
    Witness();

    int Heard(std::string_view sound) const;

    // How many events of that name had this text among their values.
    int Reported(std::string_view event, std::string_view text = "") const;

private:
    std::vector<std::string> sounds;
    std::vector<std::pair<std::string, std::string>> events;
};

}
