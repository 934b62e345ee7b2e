#include "content/Cache.h"

#include "engine/data/Binary.h"

#include <glib.h>

namespace content {
namespace {

std::string HashOf(std::string_view bytes)
{
    const std::unique_ptr<gchar, decltype(&g_free)> hash(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, bytes.data(), std::ssize(bytes)), g_free);
    return hash.get();
}

// A file in the cache starts with a count of the bytes that follow, by which one that a power cut has left short
// is told from a whole one.
std::string Header(std::size_t size)
{
    return std::to_string(size) + "\n";
}

}

std::string Cache::Get(const std::vector<std::string>& ingredients, const std::function<std::string()>& make) const
{
    engine::BinaryWriter recipe;
    for (const std::string& ingredient : ingredients)
        recipe.Text(ingredient);
    const Path path = folder / HashOf(recipe.bytes);

    if (std::filesystem::exists(path)) {
        const std::string kept = ReadFile(path);
        if (std::string result = kept.substr(kept.find('\n') + 1); kept.starts_with(Header(result.size())))
            return result;
    }
    std::string result = make();
    WriteFile(path, Header(result.size()) + result);
    return result;
}

}
