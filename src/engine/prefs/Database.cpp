/*
 * Wraps one SQLite connection. The constructor chooses how to open the file, and the results of
 * opening, preparing, binding and stepping go through Check, which throws on failure. Execute runs
 * one statement and hands the first two columns of each row to a visitor; Ask is built on it.
 */
#include "engine/prefs/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>

namespace engine {
namespace {

// Escaped throughout, so that no character of a folder's name is taken for an option.
std::string UriOf(const std::string& path, std::string_view options)
{
    std::string uri = "file:";
    // Even a slash is escaped: "/a" becomes "%2f%61". The cast keeps bytes above 0x7F from being
    // formatted as negative numbers.
    for (const char character : path)
        uri += fmt::format("%{:02x}", static_cast<unsigned char>(character));
    return fmt::format("{}?{}", uri, options);
}

int Bind(sqlite3_stmt* statement, int index, const Pref::Value& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    // SQLITE_STATIC makes no copy, so the text must outlive the statement, as the arguments of
    // Execute do.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

Pref::Value Column(sqlite3_stmt* statement, int index)
{
    // Lets a statement with one column serve a visitor that takes two values.
    if (index >= sqlite3_column_count(statement))
        return {};

    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
    }
    default:
        return std::numeric_limits<double>::quiet_NaN(); // There, but of no use to any reader.
    }
}

}

Database::Database(const std::string& path, Access access) : connection(nullptr, sqlite3_close)
{
    const bool writes = access == Access::Write;
    // An immutable file is read without locks but also without its log, so that option is only for
    // when the log holds nothing.
    const std::string uri = UriOf(path, writes ? "mode=rwc" : HasLog(path) ? "mode=ro&vfs=unix-none" : "immutable=1");
    const int mode = writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;

    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
    // Even a failed opening can give a handle, which must be closed and from which Check takes the
    // message.
    connection.reset(opened);
    Check(result);

    if (!writes) {
        // In this mode the log's index is kept in memory instead of in a third file.
        Check(sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
        Execute("PRAGMA locking_mode = EXCLUSIVE");
    }
}

void Database::Execute(const char* sql, std::initializer_list<Pref::Value> arguments, const RowVisitor& visit)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Pref::Value& argument : arguments)
        Check(Bind(statement, ++index, argument));

    int result = SQLITE_OK;
    // Rows visited before a failure stay visited, which is how Salvage keeps what it could read.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        if (visit)
            visit(Column(statement, 0), Column(statement, 1));
    Check(result);
}

Pref::Value Database::Ask(const char* sql)
{
    Pref::Value answer;
    Execute(sql, {}, [&](Pref::Value first, const Pref::Value&) { answer = std::move(first); });
    return answer;
}

bool Database::HasLog(const std::string& path)
{
    std::error_code problem;
    // On failure file_size returns the largest value rather than zero, so the error code must be
    // checked too.
    return std::filesystem::file_size(path + "-wal", problem) > 0 && !problem;
}

void Database::Check(int result) const
{
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB)
        throw DamagedDatabase(sqlite3_errmsg(connection.get()));
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw Error(sqlite3_errmsg(connection.get()));
}

}
