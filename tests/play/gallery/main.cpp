/*
 * Draws the enlisted entries into PNG files, one for each mix of entry, height and language. The
 * entries enlist themselves as they are constructed, so main finds the list filled; it reads the
 * request, sorts the list and launches a fresh game for every picture. Blemishes and logged errors
 * are printed under the picture's name and counted. Errors make the exit code 1, as does a filter
 * that matches nothing, but blemishes do not.
 */
#include "engine/core/Strings.h"
#include "play/gallery/Gallery.h"

#include <algorithm>
#include <filesystem>

namespace gallery {

Entry::Entry(std::string entryName, Stage entryStage, Prepare entryPrepare)
    : name(std::move(entryName)), stage(std::move(entryStage)), prepare(std::move(entryPrepare))
{
    // Keeps the address, so an entry must stay where it was built.
    All().push_back(this);
}

std::vector<const Entry*>& Entry::All()
{
    // Built at first use, so that entries can enlist in whatever order the files' constants are
    // initialised.
    static std::vector<const Entry*> entries;
    return entries;
}

namespace {

constexpr std::string_view Usage = "usage: gallery DIR [FILTER] [--height 1440,1920,2400] [--language en,zh]\n"
                                   "Draws every entry whose name contains FILTER into DIR/NAME-HEIGHT-LANGUAGE.png.";

struct Request {
    std::filesystem::path directory;
    std::string filter;
    std::vector<std::string> heights{"1440", "1920", "2400"};
    std::vector<std::string> languages{"en", "zh"};
};

struct Tally {
    int pictures = 0;
    int blemishes = 0;
    int errors = 0;
};

Request ReadRequest(std::span<char*> arguments)
{
    Request request;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // Tested first, so that options may also follow the filter. An option without a value
        // falls through to the next branch and gives the usage, as does a third plain argument.
        if ((argument == "--height" || argument == "--language") && index + 1 < arguments.size())
            (argument == "--height" ? request.heights : request.languages) = engine::Split(arguments[++index], ',');
        else if (argument.starts_with('-') || !request.filter.empty())
            throw engine::Error(std::string(Usage));
        else if (request.directory.empty())
            request.directory = argument;
        else
            request.filter = argument;
    }
    if (request.directory.empty())
        throw engine::Error(std::string(Usage));
    return request;
}

int Report(const std::filesystem::path& picture, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        fmt::print("{}: {}\n", picture.stem().string(), line);
    return static_cast<int>(lines.size());
}

// A stage that fails is drawn all the same, since the picture shows how far it got.
void Draw(const Entry& entry, support::GameOptions options, const std::filesystem::path& picture, Tally& tally)
{
    // An entry may have no preparation, and calling an empty function would throw.
    if (entry.prepare)
        entry.prepare(options);
    support::TestGame game(std::move(options));
    engine::Guarded([&] { entry.stage(game); });
    game.Screenshot(picture);

    ++tally.pictures;
    tally.blemishes += Report(picture, FindBlemishes());
    tally.errors += Report(picture, game.log.TakeAllErrors());
}

bool DrawAll(const Request& request)
{
    std::filesystem::create_directories(request.directory);
    std::ranges::sort(Entry::All(), {}, &Entry::name);

    Tally tally;
    for (const Entry* entry : Entry::All()) {
        // An empty filter is found at the start of every name, so without one everything is drawn.
        // By default an entry then gives 3 heights times 2 languages, six pictures.
        if (entry->name.find(request.filter) == std::string::npos)
            continue;
        for (const std::string& height : request.heights)
            for (const std::string& language : request.languages)
                Draw(*entry, {.screenHeight = engine::Parse<float>(height), .language = language},
                     request.directory / fmt::format("{}-{}-{}.png", entry->name, height, language), tally);
    }
    fmt::print("{} pictures, {} blemishes, {} errors\n", tally.pictures, tally.blemishes, tally.errors);
    return tally.pictures > 0 && tally.errors == 0;
}

}
}

int main(int count, char** arguments)
{
    try {
        return gallery::DrawAll(gallery::ReadRequest({arguments + 1, arguments + count})) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
