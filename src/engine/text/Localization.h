#pragma once

#include "engine/core/Callback.h"

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's texts, by term, in the player's language.
class Localization {
public:
    static constexpr std::string_view English = "English";
    static constexpr std::string_view Chinese = "简体中文";

    // Each under its own name for itself.
    static std::vector<std::string> Languages();

    // The one last chosen, in this run or an earlier one; until then the system's.
    static std::string CurrentLanguage();
    static void SetCurrentLanguage(std::string_view language);
    static Signal<>& Changed();

    // An unknown term is logged as an error and gives its key.
    static std::string Translate(std::string_view term);

    // Fills in "{0}", "{1}" and so on: `Translate("63", level)`.
    template <class... Args>
    static std::string Translate(std::string_view term, const Args&... args)
    {
        return Format(Translate(term), {fmt::format("{}", args)...});
    }

    // For as long as it lasts, texts come in that language, though the choice is neither saved nor heard of: to see
    // what a change of language would show.
    class Preview {
    public:
        explicit Preview(std::string_view language);
        ~Preview();
        Preview(const Preview&) = delete;
        Preview& operator=(const Preview&) = delete;

    private:
        const void* former;
    };

    // Braces that name no argument stay as they are, and nothing inside an argument is replaced.
    static std::string Format(std::string_view pattern, std::initializer_list<std::string> arguments);
};

}
