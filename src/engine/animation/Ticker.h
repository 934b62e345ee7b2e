#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Static.h"

#include <vector>

namespace engine {

// Every T that is playing, each for as long as the lifetime it gave. Those that are not cost the frame nothing.
template <class T>
class Ticker {
public:
    static void Add(T& player, Lifetime life) { Static<Ticker>().entries.push_back({&player, life}); }

    // Those that are added meanwhile get their first turn in the next frame.
    static void Step()
    {
        std::vector<Entry>& all = Static<Ticker>().entries;
        for (std::size_t index = 0, end = all.size(); index < end; ++index)
            if (all[index].life.Alive())
                all[index].player->Advance();
        std::erase_if(all, [](const Entry& entry) { return !entry.life.Alive(); });
    }

private:
    struct Entry {
        T* player;
        Lifetime life;
    };

    std::vector<Entry> entries;
};

}
