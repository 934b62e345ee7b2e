#include "engine/text/Localization.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/PlainAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/Languages.h"

namespace engine {
namespace {

constexpr std::string_view LanguageKey = "Language";

const Language* LanguageNamed(std::string_view name)
{
    const auto* found = std::ranges::find(AllLanguages, name, &Language::name);
    return found != AllLanguages.end() ? found : nullptr;
}

const Language* StartingLanguage()
{
    if (const Language* saved = LanguageNamed(Prefs::GetString(LanguageKey)))
        return saved;

    const std::string locale = ToLower(Engine::Current().Options().systemLanguage);
    for (const Language& language : AllLanguages)
        if (locale.starts_with(language.code))
            return &language;
    return &AllLanguages.front();
}

struct Choice {
    const Language* language = StartingLanguage();
    Signal<> changed;
};

struct Dictionary {
    Dictionary()
    {
        if (const auto* texts = Assets::BuiltIn<DataAsset>("Texts"))
            for (const Data& term : texts->data.items)
                terms.emplace(term.key, term);
    }

    std::unordered_map<std::string, Data, StringHash, std::equal_to<>> terms;
};

}

std::vector<std::string> Localization::Languages()
{
    std::vector<std::string> names;
    names.reserve(AllLanguages.size());
    for (const Language& language : AllLanguages)
        names.emplace_back(language.name);
    return names;
}

std::string Localization::CurrentLanguage()
{
    return std::string(Static<Choice>().language->name);
}

void Localization::SetCurrentLanguage(std::string_view language)
{
    const Language* chosen = LanguageNamed(language);
    if (!chosen)
        return Log::Error("There is no language \"{}\".", language);

    const Language* former = std::exchange(Static<Choice>().language, chosen);
    Prefs::SetString(LanguageKey, chosen->name);
    if (chosen != former)
        Changed().Emit();
}

Signal<>& Localization::Changed()
{
    return Static<Choice>().changed;
}

std::string Localization::Translate(std::string_view term)
{
    const auto& terms = Static<Dictionary>().terms;
    if (const auto found = terms.find(term); found != terms.end())
        if (const Data* text = found->second.Find(Static<Choice>().language->code))
            return text->text;

    Log::Error("There is no text for the term \"{}\".", term);
    return std::string(term);
}

Localization::Preview::Preview(std::string_view language) : former(Static<Choice>().language)
{
    if (const Language* shown = LanguageNamed(language))
        Static<Choice>().language = shown;
}

Localization::Preview::~Preview()
{
    Static<Choice>().language = static_cast<const Language*>(former);
}

std::string Localization::Format(std::string_view pattern, std::initializer_list<std::string> arguments)
{
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto index =
            close != std::string_view::npos ? TryParse<std::size_t>(pattern.substr(1, close - 1)) : std::nullopt;
        if (index && *index < arguments.size()) {
            text += std::data(arguments)[*index];
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

}
