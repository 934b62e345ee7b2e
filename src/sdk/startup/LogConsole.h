#pragma once

#include "sdk/Prelude.h"

#include <deque>
#include <mutex>

namespace engine {
class Text;
}

namespace sdk {

// The debug run mode's window on the log: a small button that opens the latest lines.
class LogConsole final : public Component {
public:
    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnCreate() override;
    void Update() override { Refresh(); }
    void UnfocusedUpdate() override { Refresh(); }

    void Hear(LogLevel level, std::string_view line);
    void Toggle();
    void Refresh();
    std::optional<std::string> TakeChangedText();

    Ref<Node> window;
    Ref<Text> label; // The scroll view's content.

    std::mutex mutex; // Any thread may write to the log.
    std::deque<std::string> lines;
    bool hasChanged = false;
    std::optional<Log::Listener> listener;
};

}
