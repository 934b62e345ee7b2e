#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace engine {

// Ends the callback or task that met it. The frame logs it and goes on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...))
    {
    }
};

// The game cannot go on, as with a damaged installation: the host shows the message and exits.
class FatalError : public Error {
public:
    using Error::Error;
};

// Inside a catch block: logs the error in flight, and stops the engine if it is fatal.
void ReportCurrentError() noexcept;

// Runs one step of somebody else's code so that its failure harms nothing else. False when it failed.
template <class Step>
bool Guarded(Step&& step) noexcept
{
    try {
        step();
        return true;
    } catch (...) {
        ReportCurrentError();
        return false;
    }
}

}
