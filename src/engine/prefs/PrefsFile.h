#pragma once

#include "engine/core/Strings.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <variant>

namespace engine {

class Database;

struct Pref {
    // Nothing stands for a key that has been deleted.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

    Value value;
    bool unsaved = false;
    bool misreadLogged = false;
};

using PrefTable = std::unordered_map<std::string, Pref, StringHash, std::equal_to<>>;

// The file "prefs.db" of a folder. Nothing in the folder is created or changed before the first Save.
class PrefsFile {
public:
    explicit PrefsFile(const std::string& folder);
    ~PrefsFile();

    // Of a damaged file, which is logged, the rows that can still be read.
    PrefTable Load();
    bool IsDamaged() const { return damaged; }

    // Writes the unsaved rows in one transaction, or throws an Error and writes none.
    // A damaged file is first set aside, and all the rows go into a new one.
    void Save(const PrefTable& table);

private:
    void SetAside();
    void OpenForWriting();
    void WriteRows(const PrefTable& table);

    std::string path;
    std::unique_ptr<Database> writer;
    bool damaged = false;
    bool holdsSavedRows = false;
};

}
