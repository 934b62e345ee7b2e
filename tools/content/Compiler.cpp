/*
 * Runs a whole content build. Art, documents and data are gathered into one catalogue, which is
 * then checked on a running engine, and the output is written only if no fault was reported. Most
 * steps run inside report.Attempt, so a faulty file does not keep the others from being examined.
 * The catalogue has to be complete before the check, since assets may need one another across
 * kinds.
 */
#include "content/Compiler.h"

#include "content/Art.h"
#include "content/Cache.h"
#include "content/Catalogue.h"
#include "content/Documents.h"
#include "content/Jobs.h"
#include "content/Lists.h"
#include "content/Report.h"
#include "content/Shipping.h"
#include "content/Tables.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/PlainAssets.h"

#include <algorithm>
#include <array>

namespace content {
namespace {

using engine::AssetRecord;

constexpr const char* SamplesRoot = "Assets/AssetBundle/";

// The name in the output, then the file on the building machine. One that is not installed makes
// ReadFile throw out of Write, before anything old is removed.
constexpr std::array<std::pair<const char*, const char*>, 2> Fonts{{
    {"fonts/latin.otf", "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf"},
    {"fonts/chinese.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
}};

// "art" and "Kit/Buttons" give "art_kit_buttons.ab".
std::string BundleName(std::string_view group, std::string name)
{
    std::ranges::replace(name, '/', '_');
    return engine::ToLower(fmt::format("{}_{}.ab", group, name));
}

// A hero or a monster has one bundle for its template, rig and art. Otherwise there is one to a sheet and one to a
// folder of templates.
std::string GameBundle(const std::string& name, std::string_view group, const std::string& part)
{
    // "Hero/Knight" goes into "cast_knight.ab", whatever its group. A rig called "Knight" gets the
    // same bundle in AddDocuments, which is how the parts of one character meet. The folder is
    // dropped, so "Monster/Knight" would land there too.
    const bool isCast = name.starts_with("Hero/") || name.starts_with("Monster/");
    return isCast ? BundleName("cast", name.substr(name.find('/') + 1)) : BundleName(group, part);
}

// A name without a slash comes back whole, since substr takes npos as "to the end".
std::string FirstFolder(const std::string& name)
{
    return name.substr(0, name.find('/'));
}

class Compiler {
public:
    explicit Compiler(const CompilerOptions& compilerOptions)
        : options(compilerOptions), root(options.source, "content"), cache(options.cache)
    {
    }

    std::vector<std::string> Run()
    {
        AddArt(root / "art", ArtUse::Game);
        AddArt(root / "samples" / "art", ArtUse::Samples);
        AddDocuments();
        AddData();
        Check();
        if (report.Faults().empty())
            Write();
        return report.Faults();
    }

private:
    // Built-in items from documents and data leave the bundle empty. A taken address becomes a
    // fault of this file, and the build goes on.
    void Add(AssetRecord record, const std::string& file, Home home = Home::BuiltIn, const std::string& bundle = {})
    {
        report.Attempt(file, [&] { catalogue.Add({std::move(record), file, home, bundle}); });
    }

    void AddArt(const SourceFolder& folder, ArtUse use)
    {
        std::vector<SourceFile> files = folder.Files(".svg");
        std::erase_if(files, std::mem_fn(&SourceFile::IsBase));

        // Each job writes to a slot of its own, so the threads need no lock here. The slot of a
        // faulty sheet stays empty and adds nothing below.
        std::vector<std::vector<AssetRecord>> sheets(files.size());
        InParallel(files.size(), [&](std::size_t index) {
            const SourceFile& file = files[index];
            const std::string name = use == ArtUse::Samples ? SamplesRoot + file.name : file.name;
            report.Attempt(file.label, [&] { sheets[index] = CompileSheet(file, name, use, cache); });
        });

        // Back on one thread, because the catalogue has no lock. The files are sorted by name, so
        // of two with the same address it is always the later name that is refused.
        for (std::size_t index = 0; index < files.size(); ++index) {
            const std::string& name = files[index].name;
            const Home home = use == ArtUse::Samples     ? Home::Samples
                              : name.starts_with("Kit/") ? Home::BuiltIn
                                                         : Home::Game;
            for (AssetRecord& record : sheets[index])
                Add(std::move(record), files[index].label, home, GameBundle(name, "art", name));
        }
    }

    void AddDocuments()
    {
        for (auto& [file, data] : ReadDocuments(root / "materials", report))
            Add({"material", "Materials/" + file.name, std::move(data)}, file.label);

        for (auto& [file, data] : ReadDocuments(root / "rigs", report))
            Add({"rig", file.name, std::move(data)}, file.label, Home::Game, BundleName("cast", file.name));

        for (auto& [file, data] : ReadDocuments(root / "templates", report)) {
            // "Builtin/Panel" is added as the template "Panel", without its folder and without a
            // bundle. Documents.cpp knows the same folder name when it looks for what a file
            // extends.
            if (FirstFolder(file.name) == "Builtin")
                Add({"template", file.name.substr(file.name.find('/') + 1), std::move(data)}, file.label);
            else
                Add({"template", file.name, std::move(data)}, file.label, Home::Game,
                    GameBundle(file.name, "prefabs", FirstFolder(file.name)));
        }

        for (auto& [file, data] : ReadDocuments(root / "samples" / "templates", report))
            Add({"template", SamplesRoot + file.name + ".prefab", std::move(data)}, file.label, Home::Samples,
                BundleName("prefabs", file.name));
    }

    void AddData()
    {
        const std::string kind(engine::DataAsset::Kind);
        SoundList sounds = CompileSounds(root, cache, report);
        // The audio itself is no asset record, so it is put aside until Write.
        soundFiles = std::move(sounds.files);
        // Both lists are added even when there were faults in them, as Catalogue::Knows looks them
        // up without asking whether they exist.
        Add({kind, "Sounds", std::move(sounds.items)}, (root / "sounds").Label());
        Add({kind, "Texts", ReadTexts(root, report)}, (root / "texts").Label());

        for (const SourceFile& file : (root / "tables").Files(".csv"))
            report.Attempt(file.label, [&] { Add({kind, file.name, ReadTable(file, report)}, file.label); });
    }

    void Check()
    {
        // The engine has to live until the end of this function, because the catalogue and the
        // game's own check both work on it.
        const engine::Engine running({});
        engine::Assets::Current().UseAsBuiltIn(catalogue);
        // The components must be registered before the catalogue builds the templates that may use
        // them.
        if (options.registerComponents)
            options.registerComponents();

        catalogue.Check(report);
        if (options.checkGame)
            report.Attempt(root.Label(), [this] {
                options.checkGame(catalogue, [this](const std::string& fault) { report.Add(fault); });
            });
    }

    void Write() const
    {
        OutputFolder output(options.output);
        Ship(catalogue, output);
        for (const auto& [file, ogg] : soundFiles)
            output.Write(file, ogg);
        for (const auto& [file, installed] : Fonts)
            output.Write(file, ReadFile(installed));
        // Has to be last: it deletes whatever has not gone through output.Write by then.
        output.RemoveTheRest();
    }

    // Only a reference, so the caller's options must outlive the compiler. It comes first because
    // root and cache are initialised from it.
    const CompilerOptions& options;
    SourceFolder root;
    Cache cache;
    Report report;
    Catalogue catalogue;
    std::vector<std::pair<std::string, std::string>> soundFiles;
};

}

std::vector<std::string> Compile(const CompilerOptions& options)
{
    return Compiler(options).Run();
}

}
