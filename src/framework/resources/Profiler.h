#pragma once

#include <chrono>
#include <list>
#include <optional>
#include <string>

namespace framework::inline ResourceFramework {

// A tree of stopwatches, which measure real time.
class Profiler {
public:
    explicit Profiler(std::string name, int level = 0) : m_Name(std::move(name)), m_Level(level) {}
    static Profiler Create(std::string name) { return Profiler(std::move(name)); }

    // It lasts as long as this one.
    Profiler& CreateChild(std::string name) { return m_children.emplace_back(std::move(name), m_Level + 1); }

    void Start() { m_Timestamp = Stopwatch::now(); }
    // Stopping one that is not running is an Error.
    void Stop();
    void Restart();
    // Stops and zeroes this one and all below it.
    void Reset();

    // A line for each node, depth first.
    std::string ToString() const;

private:
    using Stopwatch = std::chrono::steady_clock;

    std::string m_Name;
    int m_Level;
    int m_Count = 0;
    std::optional<Stopwatch::time_point> m_Timestamp;
    Stopwatch::duration m_Time{0};
    std::list<Profiler> m_children;
};

}
