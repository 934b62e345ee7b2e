/*
 * Merges the documents of a folder into one map, checks each entry, and for sounds also makes the
 * audio. Both public functions start with Gather and then take the entries one by one through
 * Report::Attempt, so one run can list the faults of many entries. An entry that fails its check
 * stays in the result, which is therefore only fit for use if the report gained no fault. Sounds
 * are recorded in parallel, each job keeping to its own index.
 */
#include "content/Lists.h"

#include "content/Cache.h"
#include "content/Documents.h"
#include "content/Jobs.h"
#include "content/Pieces.h"
#include "content/Report.h"
#include "content/Synthesis.h"
#include "engine/core/Strings.h"
#include "engine/text/Languages.h"

#include <algorithm>
#include <map>

namespace content {
namespace {

using engine::Data;

// Joins the entries of all documents in the order read. The first entry with a key wins; a later
// one is refused with the file and line of the first, and left out.
Data Gather(const SourceFolder& folder, Report& report)
{
    Data all = MapPiece();
    std::map<std::string, std::string> places;
    for (const Document& document : ReadDocuments(folder, report)) {
        // Checked apart from the items, so that a document that is no map costs one fault and the
        // others are still read.
        if (!report.Attempt(document.file.label, [&] { document.data.AsMap(); }))
            continue;
        for (const Data& item : document.data.items) {
            report.Attempt(document.file.label, [&] {
                const auto [place, isNew] = places.emplace(item.key, fmt::format("{}:{}", *item.file, item.line));
                if (!isNew)
                    item.Refuse("already defined at " + place->second);
                all.items.push_back(item);
            });
        }
    }
    return all;
}

// Without this, a misspelt optional field would pass unnoticed, as Find would just not see it.
void RefuseOtherKeys(const Data& map, std::initializer_list<std::string_view> keys, std::string_view reason)
{
    for (const Data& item : map.AsMap())
        if (std::ranges::count(keys, item.key) == 0)
            item.Refuse(reason);
}

void CheckTerm(const Data& term)
{
    if (!engine::TryParse<unsigned>(term.key))
        term.Refuse("a term is a number");
    for (const Data& text : term.AsMap())
        if (std::ranges::count(engine::AllLanguages, text.key, &engine::Language::code) == 0)
            text.Refuse("no such language (a text with a comma needs quotes)");
    // Goes by the list of languages and not by the term's own keys, so that each language is asked
    // for.
    for (const engine::Language& language : engine::AllLanguages)
        if (const Data& text = term.At(language.code); text.AsText().empty())
            text.Refuse("the text is empty");
}

// Both ends are allowed: a volume of 0 or 1 passes, 1.5 is refused.
float Within(const Data& value, float lowest, float highest)
{
    if (value.AsFloat() < lowest || value.AsFloat() > highest)
        value.Refuse(fmt::format("must lie between {} and {}", lowest, highest));
    return value.AsFloat();
}

void CheckSettings(const Data& sound)
{
    RefuseOtherKeys(sound,
                    {"category", "layers", "tune", "master", "peak", "loop", "volume", "voices", "gap", "pitchSpread"},
                    "a sound has no such field");
    // The id becomes part of a file name, "sounds/<id>.ogg", where a slash would mean a folder.
    if (sound.key.find('/') != std::string::npos)
        sound.Refuse("an id cannot hold a slash");
    if (const Data& category = sound.At("category"); category.AsText() != "Effect" && category.text != "Bgm")
        category.Refuse("must be Effect or Bgm");
    if (const Data* voices = sound.Find("voices"); voices && voices->AsInt() < 1)
        voices->Refuse("must be at least 1");
    for (const char* share : {"volume", "pitchSpread"})
        if (const Data* value = sound.Find(share))
            Within(*value, 0, 1);
    if (const Data* gap = sound.Find("gap"))
        Within(*gap, 0, 60);
}

// Reads the tune's text into the recipe, not just its name, so Synthesise gets the notes from the
// recipe itself.
SoundRecipe ReadRecipe(const Data& sound, const SourceFolder& music)
{
    SoundRecipe recipe{.peak = Within(sound.At("peak"), -60, 0)};
    if (const Data* loop = sound.Find("loop"))
        recipe.loops = loop->AsBool();
    if (const Data* master = sound.Find("master"))
        recipe.master = master->AsText();
    if (const Data* layers = sound.Find("layers"))
        for (const Data& layer : layers->AsList())
            recipe.layers.push_back(layer.AsText());

    if (const Data* tune = sound.Find("tune")) {
        const SourceFile file = music.File(tune->AsText(), ".abc");
        if (!std::filesystem::exists(file.path))
            tune->Refuse(fmt::format("there is no tune \"{}\"", tune->text));
        recipe.tune = ReadFile(file.path);
        recipe.tuneLabel = file.label;
    }
    // Equal means that both are empty or both are filled, and either is refused. An empty list of
    // layers or an empty tune file counts as absent.
    if (recipe.layers.empty() == recipe.tune.empty())
        sound.Refuse("needs either layers or a tune");
    return recipe;
}

std::string Record(const Data& sound, const SourceFolder& music, const Cache& cache)
{
    CheckSettings(sound);
    const SoundRecipe recipe = ReadRecipe(sound, music);
    try {
        return cache.Get(recipe.Ingredients(), [&] { return Synthesise(recipe); });
    } catch (const engine::ContentError&) {
        // This error goes on as it is. Any other engine::Error is pinned to the sound's own entry
        // below.
        throw;
    } catch (const engine::Error& fault) {
        sound.Refuse(fault.what());
    }
}

// The game needs to know how to play a sound, but not how it was made.
void ReplaceRecipe(Data& sound, const std::string& file)
{
    std::erase_if(sound.items, [](const Data& field) {
        return field.key == "layers" || field.key == "tune" || field.key == "master" || field.key == "peak";
    });
    // Added only after the erasing, so the entry ends with the settings for playing and the name
    // of its file.
    sound.items.push_back(TextPiece("file", file));
}

}

Data ReadTexts(const SourceFolder& root, Report& report)
{
    Data texts = Gather(root / "texts", report);
    for (const Data& term : texts.items)
        report.Attempt(*term.file, [&] { CheckTerm(term); });
    return texts;
}

SoundList CompileSounds(const SourceFolder& root, const Cache& cache, Report& report)
{
    SoundList list{Gather(root / "sounds", report)};
    // Sized before the threads start, so that no job makes the vector grow and each writes to its
    // own element without a lock.
    list.files.resize(list.items.items.size());
    InParallel(list.files.size(), [&](std::size_t index) {
        Data& sound = list.items.items[index];
        // Attempt also keeps exceptions inside the job, as InParallel demands. If Record throws,
        // the pair stays empty and the recipe's fields stay in place.
        report.Attempt(*sound.file, [&] {
            list.files[index] = {fmt::format("sounds/{}.ogg", sound.key), Record(sound, root / "music", cache)};
            // Must follow Record, which still reads the fields that this removes.
            ReplaceRecipe(sound, list.files[index].first);
        });
    });
    return list;
}

}
