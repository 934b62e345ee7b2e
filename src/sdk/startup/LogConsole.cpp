/*
 * Collects log lines from any thread and shows them in a window on the game's own. Hear stores
 * each line under the mutex and raises a flag, and Refresh takes the joined text once per change.
 * While the window is closed the flag stays up, so opening it shows what came meanwhile.
 */
#include "sdk/startup/LogConsole.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace sdk {
namespace {

constexpr std::size_t MaxLines = 150;

std::string Colored(LogLevel level, std::string_view line)
{
    if (level == LogLevel::Info)
        return std::string(line);
    return fmt::format("<color={}>{}</color>", level == LogLevel::Error ? "#ff6b6b" : "#ffd23f", line);
}

}

void LogConsole::ReadFields(Fields& fields)
{
    fields.Need("window", window);
    fields.Need("label", label);
}

void LogConsole::ListHandlers(Handlers& handlers)
{
    handlers.Add("Toggle", &LogConsole::Toggle);
}

void LogConsole::OnCreate()
{
    listener.emplace([this](LogLevel level, std::string_view line) { Hear(level, line); });
}

void LogConsole::Hear(LogLevel level, std::string_view line)
{
    const std::lock_guard lock(mutex);
    // Lines arrive one at a time, so equality is enough: the 151st pushes out the first.
    if (lines.size() == MaxLines)
        lines.pop_front();
    lines.push_back(Colored(level, line));
    hasChanged = true;
}

void LogConsole::Toggle()
{
    window->SetActive(!window->IsActive());
}

std::optional<std::string> LogConsole::TakeChangedText()
{
    const std::lock_guard lock(mutex);
    if (!std::exchange(hasChanged, false))
        return std::nullopt;

    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// Follows the newest line, unless the reader has scrolled away from it.
void LogConsole::Refresh()
{
    const std::optional<std::string> text = window->IsActive() ? TakeChangedText() : std::nullopt;
    if (!text)
        return;

    Node& content = label->GetNode();
    // Measured before the new text changes the height. With content 1000 high in a view of 400, an
    // offset of 599 or more counts as the end.
    const bool isAtEnd = content.AnchoredPosition().y + content.Parent()->Size().y >= content.Size().y - 1;
    label->SetText(*text);
    content.SetSize({content.Size().x, label->Arranged().Size().y});
    if (isAtEnd)
        content.SetAnchoredPosition({0, content.Size().y});
}

}
