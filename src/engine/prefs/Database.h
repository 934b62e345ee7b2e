#pragma once

#include "engine/core/Error.h"
#include "engine/prefs/PrefsFile.h"

#include <functional>
#include <initializer_list>

struct sqlite3;

namespace engine {

// The file's contents are at fault, rather than the disk or the folder.
class DamagedDatabase : public Error {
public:
    using Error::Error;
};

// A connection to SQLite that turns every failure into an Error.
class Database {
public:
    enum class Access {
        Inspect, // Touches no file, so it works on a full disk and in a read-only folder, and spoils no evidence.
        Write,
    };

    using RowVisitor = std::function<void(Pref::Value first, Pref::Value second)>;

    Database(const std::string& path, Access access);

    void Execute(const char* sql, std::initializer_list<Pref::Value> arguments = {}, const RowVisitor& visit = {});

    // The first column of the last row.
    Pref::Value Ask(const char* sql);

    // Whether transactions that the file itself may still lack lie in the log beside it.
    static bool HasLog(const std::string& path);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}
