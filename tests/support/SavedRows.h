#pragma once

#include "engine/prefs/Database.h"

#include <map>

namespace support {

using SavedRows = std::map<std::string, engine::Pref::Value>;

// What has been committed in a data folder. No file is changed or locked, so a game may be running on it.
inline SavedRows ReadSavedRows(const std::string& dataDirectory)
{
    SavedRows rows;
    engine::Database(dataDirectory + "/prefs.db", engine::Database::Access::Inspect)
        .Execute("SELECT key, value FROM prefs", {}, [&](const engine::Pref::Value& key, engine::Pref::Value value) {
            rows[std::get<std::string>(key)] = std::move(value);
        });
    return rows;
}

}
