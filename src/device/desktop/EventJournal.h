#pragma once

#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

namespace device {

// Where the desktop keeps what a phone would send away: one JSON object to a line, such as
//   {"time":1750000000,"service":"inHouse","name":"app_run","values":{"_duration":20}}
// A full file becomes the one older file. Safe on any thread.
class EventJournal {
public:
    static constexpr std::string_view FileName = "events.jsonl";
    static constexpr std::string_view OlderFileName = "events.1.jsonl";
    static constexpr std::size_t MaxBytes = 1 << 20;

    explicit EventJournal(std::string dataDirectory);

    void Append(std::string_view service, std::string_view name, std::string_view jsonValues);

private:
    std::string PathOf(std::string_view fileName) const;
    void Open();
    void Rotate();

    std::string directory;
    std::mutex mutex;
    std::ofstream file;
    std::size_t size = 0;
    bool hasWarned = false;
};

}
