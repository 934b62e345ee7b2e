/*
 * Finds the bare name of a run-time type once and keeps it in a map, whose entries stay in place
 * as others join, so views handed out earlier remain valid.
 */
#include "engine/core/Names.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

std::string_view TypeName(const std::type_info& type)
{
    static std::map<std::type_index, std::string> known;

    auto [entry, isNew] = known.try_emplace(type);
    if (isNew) {
        const std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        const std::string_view full = demangled ? demangled.get() : type.name();
        // The search runs back from the first "<", so colons in template arguments do not count:
        // a::B<c::D> gives B<c::D>. With no colon, npos + 1 wraps to 0 and the whole name stays.
        entry->second = full.substr(full.rfind(':', full.find('<')) + 1);
    }
    return entry->second;
}

}
