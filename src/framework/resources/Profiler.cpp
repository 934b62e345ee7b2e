/*
 * Adds up running time and counts the stops over a tree of stopwatches. A set timestamp means that
 * the watch is running; Stop() adds the time since then and clears it. Reset() and ToString() go
 * down through the children.
 */
#include "framework/resources/Profiler.h"

#include "engine/core/Error.h"

namespace framework::inline ResourceFramework {

void Profiler::Stop()
{
    if (!m_Timestamp)
        throw engine::Error("Profiler Stop error, repeat stop, name: {}", m_Name);

    m_Time += Stopwatch::now() - *m_Timestamp;
    ++m_Count;
    m_Timestamp.reset();
}

void Profiler::Restart()
{
    Reset();
    Start();
}

void Profiler::Reset()
{
    m_Count = 0;
    m_Time = {};
    m_Timestamp.reset();
    for (Profiler& child : m_children)
        child.Reset();
}

std::string Profiler::ToString() const
{
    std::string text = "\n";
    // One bar for each level above, then the branch: level 2 gives "|  |--", and level 0 gives
    // nothing.
    for (int level = 1; level <= m_Level; ++level)
        text += level < m_Level ? "|  " : "|--";
    text += m_Name;

    if (m_Count > 0) {
        // In milliseconds, seconds and minutes.
        const double seconds = std::chrono::duration<double>(m_Time).count();
        text += fmt::format(" [Count: {}, Time: {:.2f}毫秒    {:.2f}秒    {:.4f}分]", m_Count, seconds * 1000, seconds,
                            seconds / 60);
    }

    for (const Profiler& child : m_children)
        text += child.ToString();
    return text;
}

}
