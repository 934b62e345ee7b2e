/*
 * Turns exceptions into a list of faults without repeats. Attempt runs a step outside the lock,
 * and only the private Add takes it.
 */
#include "content/Report.h"

#include "engine/data/Data.h"

namespace content {

bool Report::Attempt(const std::string& file, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const engine::ContentError& fault) {
        const std::string message = fault.what();
        Add(message, message.starts_with(file) ? "" : fmt::format(" (for {})", file));
    } catch (const std::exception& fault) {
        Add(fmt::format("{}:1: {}", file, fault.what()));
    }
    return false;
}

void Report::Add(const std::string& fault)
{
    Add(fault, "");
}

void Report::Add(const std::string& fault, const std::string& remark)
{
    const std::lock_guard lock(mutex);
    // Compares without the remark, so a shared fault keeps the remark of whoever met it first.
    if (seen.insert(fault).second)
        faults.push_back(fault + remark);
}

}
