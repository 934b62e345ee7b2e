/*
 * Samples the running game's counts and memory and reports the kinds that keep growing. Take
 * appends one row of numbers, Growth compares the lowest values of an early and a late stretch,
 * and Summary prints three of the rows. They share the list of samples, in the order taken, and
 * the table of kinds, whose position doubles as the index into a sample.
 */
#include "play/autoplay/Census.h"

#include "engine/core/Static.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/Tweener.h"
#include "framework/events/EventCenter.h"
#include "framework/timer/Timer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <span>

namespace autoplay {

using namespace engine;

namespace {

struct Kind {
    std::string_view name;

    // A pool still grows whenever a battle is more crowded than any before it, and each of the hero's two hints begins
    // to listen when it first shows.
    double slack;
    // Such a kind is judged only once the cast is complete.
    bool growsWithCast = false;
};

// The order must match that of the values in Take, or counts would be reported under the wrong
// name and slack.
constexpr std::array<Kind, Census::Kinds> AllKinds{
    {{"objects", 30, true}, {"timers", 0}, {"listeners", 2, true}, {"tasks", 0}, {"tweens", 2}, {"MB", 1, true}}};

// The first two numbers in statm are total and resident size in pages. With pages of 4096 bytes,
// 25600 resident pages make 100 MB. If the file cannot be read, the result is 0.
double ResidentMegabytes()
{
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The least, since whatever is merely passing through adds to some samples, and a leak to all.
double Least(std::span<const Census::Sample> samples, std::size_t kind)
{
    // Finds the sample that is lowest in this kind, then takes that value from it. The span must
    // not be empty.
    return std::ranges::min(samples, {}, [kind](const Census::Sample& sample) { return sample[kind]; })[kind];
}

}

void Census::Take()
{
    // Braces refuse an implicit narrowing from size_t to double, hence the cast.
    const auto count = [](std::size_t number) { return static_cast<double>(number); };
    samples.push_back({count(Scene::Current().NodeCount()), count(framework::Timer::ActiveCount()),
                       count(framework::EventCenter::ListenerCount()), count(Static<Scheduler>().TaskCount()),
                       count(Static<Tweener>().TweenCount()), ResidentMegabytes()});
}

std::vector<std::string> Census::Growth(bool isCastComplete) const
{
    std::vector<std::string> lines;
    // With 10 samples a quarter is 2, so samples 2 and 3 are set against 8 and 9, counting from 0.
    // The first quarter is left out as warming up. Below four samples the quarter is 0 and nothing
    // is judged.
    const std::size_t quarter = samples.size() / 4;
    for (std::size_t kind = 0; kind < Kinds && quarter > 0; ++kind) {
        const double before = Least(std::span(samples).subspan(quarter, quarter), kind);
        const double after = Least(std::span(samples).last(quarter), kind);
        // The slack itself is still allowed: objects going from 100 to 130 pass, 131 do not.
        if (after > before + AllKinds[kind].slack && (isCastComplete || !AllKinds[kind].growsWithCast))
            lines.push_back(
                fmt::format("The {} do not level off: {:.0f}, then {:.0f}.", AllKinds[kind].name, before, after));
    }
    return lines;
}

std::string Census::Summary() const
{
    std::vector<std::string> parts;
    // Without samples the loop is skipped, as front and back need at least one.
    for (std::size_t kind = 0; kind < Kinds && !samples.empty(); ++kind)
        parts.push_back(fmt::format("{} {:.0f}/{:.0f}/{:.0f}", AllKinds[kind].name, samples.front()[kind],
                                    samples[samples.size() / 2][kind], samples.back()[kind]));
    return fmt::format("{}", fmt::join(parts, ", "));
}

}
