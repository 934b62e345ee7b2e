/*
 * Walks through the bytes of a MIDI file to find when its last whole bar ends, in seconds. Stream
 * cuts pieces off the front of the data, and Timing gathers the tempo changes, the first metre and
 * the last tick from the tracks. The sum is made only after all tracks are read, since each can
 * add to these.
 */
#include "content/Midi.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace content {
namespace {

constexpr std::uint32_t MetaEvent = 0xff;
constexpr std::uint32_t TempoEvent = 0x51;
constexpr std::uint32_t MetreEvent = 0x58;

struct Stream {
    std::string_view rest;

    // The one place where bytes are consumed, so the other readers rely on its check of the
    // length.
    Stream Take(std::size_t size)
    {
        if (size > rest.size())
            throw engine::Error("the MIDI file ends too soon");
        const Stream taken{rest.substr(0, size)};
        rest.remove_prefix(size);
        return taken;
    }

    // The highest byte comes first: 07 a1 20 gives 500000. At most four bytes fit the result.
    std::uint32_t Number(std::size_t size)
    {
        std::uint32_t value = 0;
        for (const char byte : Take(size).rest)
            value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    }

    // Seven bits per byte, with the top bit set on all but the last: 83 60 gives 3 * 128 + 96 =
    // 480.
    std::uint32_t VariableNumber()
    {
        std::uint32_t value = 0;
        for (std::uint32_t byte = 0x80; byte >= 0x80; value = value << 7 | (byte & 0x7f))
            byte = Number(1);
        return value;
    }

    Stream Chunk()
    {
        Take(4);
        return Take(Number(4));
    }
};

struct Timing {
    std::uint32_t ticksPerQuarter = 0;
    std::uint32_t ticksPerBar = 0;
    std::uint32_t lastTick = 0;
    std::map<std::uint32_t, std::uint32_t> microsecondsPerQuarter{{0, 500'000}}; // From each tick on.

    void ReadMeta(Stream& track, std::uint32_t tick)
    {
        const std::uint32_t type = track.Number(1);
        Stream body = track.Take(track.VariableNumber());
        if (type == TempoEvent) {
            microsecondsPerQuarter[tick] = body.Number(3);
        } else if (type == MetreEvent && ticksPerBar == 0) {
            // Read in a statement of its own, because the order of two reads within one expression
            // is not fixed. The second byte is a power of two: 6/8 at 480 ticks per quarter gives
            // 6 * 4 * 480 >> 3 = 1440.
            const std::uint32_t beats = body.Number(1);
            ticksPerBar = (beats * 4 * ticksPerQuarter) >> body.Number(1);
        }
    }

    // abc2midi spells out the status of every event.
    void ReadTrack(Stream track)
    {
        for (std::uint32_t tick = 0; !track.rest.empty(); lastTick = std::max(lastTick, tick)) {
            tick += track.VariableNumber();
            // The status tells how many data bytes to skip: one for a program change (c) or
            // channel pressure (d), otherwise two.
            if (const std::uint32_t status = track.Number(1); status == MetaEvent)
                ReadMeta(track, tick);
            else
                track.Take(status >> 4 == 0xc || status >> 4 == 0xd ? 1 : 2);
        }
    }

    // Goes from the last tempo back to the first, cutting off the stretch that each one rules. A
    // tempo that starts after the tick adds nothing. With 480 ticks per quarter, 500000 from tick
    // 0 and 250000 from tick 480, tick 960 lies at 0.25 + 0.5 = 0.75 seconds.
    double SecondsAt(std::uint32_t tick) const
    {
        double seconds = 0;
        for (auto tempo = microsecondsPerQuarter.rbegin(); tempo != microsecondsPerQuarter.rend(); ++tempo) {
            const std::uint32_t from = std::min(tempo->first, tick);
            seconds += (tick - from) * 1e-6 * tempo->second / ticksPerQuarter;
            tick = from;
        }
        return seconds;
    }
};

}

double SecondsToLastBarLine(std::string_view midi)
{
    Stream file{midi};
    Stream header = file.Chunk();
    header.Take(4);

    Timing timing{.ticksPerQuarter = header.Number(2)};
    while (!file.rest.empty())
        timing.ReadTrack(file.Chunk());
    // Also keeps the division below from dividing by zero.
    if (timing.ticksPerBar == 0 || timing.lastTick < timing.ticksPerBar)
        throw engine::Error("a tune that loops needs a metre and a whole bar");

    // Every track ends a few ticks after its last note.
    return timing.SecondsAt(timing.lastTick / timing.ticksPerBar * timing.ticksPerBar);
}

}
