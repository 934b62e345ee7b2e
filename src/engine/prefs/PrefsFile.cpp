#include "engine/prefs/PrefsFile.h"

#include "engine/core/Log.h"
#include "engine/prefs/Database.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t PageBytes = 4096;
constexpr char RowPageMark = 0x0D; // The first byte of a page that holds a table's rows.

Database::RowVisitor Into(PrefTable& table)
{
    return [&table](Pref::Value key, Pref::Value value) {
        if (auto* name = std::get_if<std::string>(&key))
            table[std::move(*name)].value = std::move(value);
    };
}

bool IsMissingOrEmpty(const std::string& path)
{
    std::error_code problem;
    return fs::status(path, problem).type() == fs::file_type::not_found || fs::file_size(path, problem) == 0;
}

PrefTable ReadSound(const std::string& path)
{
    PrefTable table;
    if (IsMissingOrEmpty(path)) {
        if (Database::HasLog(path))
            throw Error("only its log is left");
        return table;
    }

    // SQLite itself would quietly pad a short last page with zeros.
    if (!Database::HasLog(path) && fs::file_size(path) % PageBytes != 0)
        throw Error("it is cut short");

    Database database(path, Database::Access::Inspect);
    if (database.Ask("PRAGMA integrity_check") != Pref::Value("ok"))
        throw Error("it fails the integrity check");

    // A first run may have been killed before it made the table.
    if (database.Ask("SELECT count(*) FROM sqlite_schema") != Pref::Value(std::int64_t{0}))
        database.Execute("SELECT key, value FROM prefs", {}, Into(table));
    return table;
}

// The row through which a file was cut reads with zeros for its missing bytes. No value is better than a wrong one.
void DropTornRow(const std::string& path, PrefTable& table)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});

    // The index holds the keys too, but a cut through it tears no row.
    const std::size_t lastPage = bytes.size() / PageBytes * PageBytes;
    const bool isCutInRows = lastPage < bytes.size() && bytes[lastPage] == RowPageMark;

    std::erase_if(table, [&](const auto& row) {
        const auto& [key, pref] = row;
        if (const auto* text = std::get_if<std::string>(&pref.value); text && text->ends_with('\0'))
            return true;
        const std::size_t tail = std::min(bytes.size(), key.size() + sizeof(double));
        const bool endsTheFile = bytes.find(key, bytes.size() - tail) != std::string::npos;
        return key.ends_with('\0') || (isCutInRows && endsTheFile);
    });
}

PrefTable Salvage(const std::string& path)
{
    PrefTable table;
    if (IsMissingOrEmpty(path))
        return table;

    // A scan ends at the first damage, so there is one from either end.
    for (const char* scan : {"SELECT key, value FROM prefs", "SELECT key, value FROM prefs ORDER BY rowid DESC"}) {
        try {
            Database database(path, Database::Access::Inspect);
            database.Execute("PRAGMA writable_schema = ON"); // Overlooks that the file is shorter than it claims.
            database.Execute(scan, {}, Into(table));
        } catch (const Error& error) {
            Log::Info("The rescue of saved progress stopped: {}.", error.what());
        }
    }
    if (!table.empty())
        DropTornRow(path, table);
    return table;
}

}

PrefsFile::PrefsFile(const std::string& folder) : path(folder + "/prefs.db") {}

PrefsFile::~PrefsFile() = default;

PrefTable PrefsFile::Load()
{
    try {
        PrefTable table = ReadSound(path);
        holdsSavedRows = true;
        return table;
    } catch (const std::runtime_error& error) {
        damaged = true;
        PrefTable table = Salvage(path);
        Log::Error("The saved progress in {} cannot be read: {}. It is set aside; {} values were rescued.", path,
                   error.what(), table.size());
        return table;
    }
}

void PrefsFile::Save(const PrefTable& table)
{
    try {
        if (damaged)
            SetAside();
        if (!writer)
            OpenForWriting();
        WriteRows(table);
        holdsSavedRows = true;
    } catch (const std::runtime_error& error) {
        // Closing rolls back, and the next attempt assumes nothing about the file.
        writer.reset();
        holdsSavedRows = false;
        damaged = damaged || dynamic_cast<const DamagedDatabase*>(&error) != nullptr;
        throw Error("Progress cannot be saved to {}: {}.", path, error.what());
    }
}

void PrefsFile::SetAside()
{
    std::string aside = path + ".damaged";
    for (int number = 2; fs::exists(aside) || fs::exists(aside + "-wal"); ++number)
        aside = fmt::format("{}.damaged{}", path, number);

    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (fs::exists(path + suffix))
            fs::rename(path + suffix, aside + suffix);
    damaged = false;
}

void PrefsFile::OpenForWriting()
{
    fs::create_directories(fs::path(path).parent_path());
    writer = std::make_unique<Database>(path, Database::Access::Write);
    writer->Execute("PRAGMA journal_mode = WAL");
    writer->Execute("PRAGMA synchronous = NORMAL");
    writer->Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

void PrefsFile::WriteRows(const PrefTable& table)
{
    writer->Execute("BEGIN IMMEDIATE");
    for (const auto& [key, pref] : table) {
        if (holdsSavedRows && !pref.unsaved)
            continue;
        if (std::holds_alternative<std::monostate>(pref.value))
            writer->Execute("DELETE FROM prefs WHERE key = ?", {key});
        else
            writer->Execute("INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                            {key, pref.value});
    }
    writer->Execute("COMMIT");
}

}
