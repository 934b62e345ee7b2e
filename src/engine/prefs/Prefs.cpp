/*
 * Keeps all saved values in one table in memory, which is loaded once and written back at the end
 * of a frame if something changed. The setters and Delete go through Store::Set, which marks what
 * differs; the getters go through Read, which checks type and range. A failed save leaves the
 * marks in place, so a later attempt writes the same rows again.
 */
#include "engine/prefs/Prefs.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsFile.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr double RetrySeconds = 1;

class Store {
public:
    Store()
    {
        // Without a folder there is no file, and values last only as long as the Store. After
        // damage the rescued rows carry no mark of their own, so the flag is what gets them into a
        // new file.
        if (const std::string& folder = Engine::Current().Options().dataDirectory; !folder.empty()) {
            table = file.emplace(folder).Load();
            hasUnsaved = file->IsDamaged();
        }
    }

    ~Store() { Save(); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    Pref* Find(std::string_view key)
    {
        const auto found = table.find(key);
        // A deleted key keeps an empty entry, so that its row can be deleted from the file; to
        // readers it is absent.
        return found == table.end() || std::holds_alternative<std::monostate>(found->second.value) ? nullptr
                                                                                                   : &found->second;
    }

    void Set(std::string_view key, Pref::Value value)
    {
        const auto found = table.find(key);
        Pref& pref = found != table.end() ? found->second : table[std::string(key)];
        // Values of different types are never equal, so replacing the integer 1 with the real 1.0
        // counts as a change.
        if (pref.value == value)
            return;
        // Replacing the whole entry also clears misreadLogged, so a new value of the wrong type is
        // logged again.
        pref = {.value = std::move(value), .unsaved = true};
        hasUnsaved = true;
    }

    void EndFrame()
    {
        // After a failure at 10.0 seconds, the next attempt waits until 11.0 instead of burdening
        // each frame.
        if (!failing || Time::RealTime() >= nextAttempt) {
            nextAttempt = Time::RealTime() + RetrySeconds;
            Save();
        }
    }

private:
    void Save()
    {
        if (!hasUnsaved || !file)
            return;

        try {
            file->Save(table);
        } catch (const Error& error) {
            if (!std::exchange(failing, true))
                Log::Error("{} The game goes on and keeps trying.", error.what());
            return;
        }

        // Only now is the transaction complete; clearing a mark earlier would lose that change if
        // the save failed.
        for (auto& [key, pref] : table)
            pref.unsaved = false;
        hasUnsaved = false;
        if (std::exchange(failing, false))
            Log::Info("Progress is being saved again.");
    }

    PrefTable table;
    std::optional<PrefsFile> file;
    bool hasUnsaved = false;
    bool failing = false;
    double nextAttempt = 0;
};

bool Fits(std::int64_t value)
{
    return std::in_range<int>(value);
}

bool Fits(double value)
{
    // A NaN fails this comparison as well, so it reads as the fallback.
    return std::abs(value) <= std::numeric_limits<float>::max();
}

bool Fits(const std::string&)
{
    return true;
}

template <class Stored>
const Stored* Read(std::string_view key, std::string_view expected)
{
    // The pointer returned leads into the table, so it must be used before the key is set again.
    Pref* pref = Static<Store>().Find(key);
    if (!pref)
        return nullptr;
    if (const auto* value = std::get_if<Stored>(&pref->value); value && Fits(*value))
        return value;
    if (!std::exchange(pref->misreadLogged, true))
        Log::Error("The saved value \"{}\" is not {}; its default is used.", key, expected);
    return nullptr;
}

}

int Prefs::GetInt(std::string_view key, int fallback)
{
    const auto* value = Read<std::int64_t>(key, "a 32-bit integer");
    return value ? static_cast<int>(*value) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback)
{
    const auto* value = Read<double>(key, "a finite real number");
    return value ? static_cast<float>(*value) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback)
{
    const auto* value = Read<std::string>(key, "a text");
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value)
{
    Static<Store>().Set(key, std::int64_t{value});
}

void Prefs::SetFloat(std::string_view key, float value)
{
    Static<Store>().Set(key, double{value});
}

void Prefs::SetString(std::string_view key, std::string_view value)
{
    Static<Store>().Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key)
{
    // True even for a value that the getters would refuse for its type or range.
    return Static<Store>().Find(key) != nullptr;
}

void Prefs::Delete(std::string_view key)
{
    Static<Store>().Set(key, {});
}

void Prefs::EndFrame()
{
    Static<Store>().EndFrame();
}

}
