/*
 * Appends events as lines to a file that the first Append opens. Append holds the mutex while it
 * opens, rotates and writes, so Open and Rotate rely on their caller for the lock.
 */
#include "device/desktop/EventJournal.h"

#include "device/Prelude.h"
#include "engine/data/Json.h"

#include <cstdio>
#include <ctime>

namespace device {

EventJournal::EventJournal(std::string dataDirectory) : directory(std::move(dataDirectory)) {}

// The values are inserted unchanged, so they must already be JSON without line breaks.
void EventJournal::Append(std::string_view service, std::string_view name, std::string_view jsonValues)
{
    // The system's clock, since the game's may be read only on the game thread.
    const std::string line = fmt::format("{{\"time\":{},\"service\":{},\"name\":{},\"values\":{}}}\n",
                                         std::time(nullptr), Json(service).Write(), Json(name).Write(), jsonValues);

    const std::lock_guard lock(mutex);
    if (!file.is_open())
        Open();
    // With 1048500 bytes written, a line of 100 would pass the limit of 1048576, so it goes to a
    // new file.
    if (size + line.size() > MaxBytes)
        Rotate();

    size += line.size();
    if (file << line << std::flush)
        return;
    // Closed so that the next Append tries to open it again.
    file.close();
    if (!std::exchange(hasWarned, true))
        Log::Warning("Events cannot be written to {}.", PathOf(FileName));
}

std::string EventJournal::PathOf(std::string_view fileName) const
{
    return fmt::format("{}/{}", directory, fileName);
}

void EventJournal::Open()
{
    file.open(PathOf(FileName), std::ios::app | std::ios::ate);
    // The end position counts what earlier runs wrote.
    size = file ? static_cast<std::size_t>(file.tellp()) : 0;
}

void EventJournal::Rotate()
{
    file.close();
    std::rename(PathOf(FileName).c_str(), PathOf(OlderFileName).c_str());
    Open();
}

}
