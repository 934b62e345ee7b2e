#pragma once

#include "engine/data/Json.h"

#include <string>
#include <vector>

namespace support {

// Reads what the running game's analytics have written to the journal, in earlier runs on the same data too.
// User properties are in-house events named "user".
class SentEvents {
public:
    struct Event {
        std::string name;
        engine::Json values;
    };

    // The service is "inHouse", "events" or "attribution".
    static std::vector<Event> All(std::string_view service = "inHouse");

    // In the order sent: all names that start so, and the values of all events of one name.
    static std::vector<std::string> Names(std::string_view prefix = "", std::string_view service = "inHouse");
    static std::vector<engine::Json> Named(std::string_view name, std::string_view service = "inHouse");

    // The values of the latest event of that name. Without one it throws.
    static engine::Json Last(std::string_view name, std::string_view service = "inHouse");

    // The latest value, or null.
    static engine::Json Property(std::string_view key);

    // Forgets all so far.
    static void Clear();
};

}
