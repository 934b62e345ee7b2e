#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Safe on any thread. Nothing is printed by itself: the host, the console and the tests each listen.
class Log {
public:
    // Hears every line that passes the filter, on the writer's thread, for as long as it exists.
    class Listener {
    public:
        using Sink = std::function<void(LogLevel, std::string_view)>;

        explicit Listener(Sink lineSink);
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

    private:
        friend Log;
        Sink sink;
    };

    static void SetFilter(LogLevel lowest);
    static bool Passes(LogLevel level);
    static void Write(LogLevel level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}
