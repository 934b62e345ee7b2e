/*
 * Reads the analytics journal, a file with one JSON entry per line, and filters it by service and
 * event name. The other queries build on All, which reads the file afresh each time, so a result
 * is a snapshot.
 */
#include "support/SentEvents.h"

#include "device/desktop/EventJournal.h"
#include "engine/Application.h"
#include "engine/core/Error.h"

namespace support {
namespace {

using namespace engine;

std::string JournalPath()
{
    return fmt::format("{}/{}", Application::DataDirectory(), device::EventJournal::FileName);
}

}

std::vector<SentEvents::Event> SentEvents::All(std::string_view service)
{
    std::vector<Event> events;
    std::ifstream file(JournalPath());
    // Reading a line meets the end of the file only if its newline is missing. Such a line may be
    // half written, so it is left out.
    for (std::string line; std::getline(file, line) && !file.eof();) {
        const std::optional<Json> entry = Json::Parse(line);
        if (!entry)
            throw Error("The journal holds a line that is no JSON: {}", line);
        if ((*entry)["service"].ToText() == service)
            events.push_back({(*entry)["name"].ToText(), (*entry)["values"]});
    }
    return events;
}

std::vector<std::string> SentEvents::Names(std::string_view prefix, std::string_view service)
{
    std::vector<std::string> names;
    for (const Event& event : All(service))
        if (event.name.starts_with(prefix))
            names.push_back(event.name);
    return names;
}

std::vector<Json> SentEvents::Named(std::string_view name, std::string_view service)
{
    std::vector<Json> values;
    for (const Event& event : All(service))
        if (event.name == name)
            values.push_back(event.values);
    return values;
}

Json SentEvents::Last(std::string_view name, std::string_view service)
{
    const std::vector<Json> values = Named(name, service);
    if (values.empty())
        throw Error("No event \"{}\" was sent.", name);
    return values.back();
}

Json SentEvents::Property(std::string_view key)
{
    Json latest;
    // A null does not replace an earlier value: after 3 and then null, the answer is still 3.
    for (const Json& properties : Named("user"))
        if (!properties[key].IsNull())
            latest = properties[key];
    return latest;
}

void SentEvents::Clear()
{
    // Empties the file but leaves it in place, so that a writer which has it open goes on in the
    // same file.
    std::ofstream(JournalPath(), std::ios::trunc).close();
}

}
