/*
 * Reads and writes bundles as ZIP archives through libzip. Opening one checks it, keeps the
 * archive handle for the life of the object and mounts it, so that Assets can search it; from then
 * on AssetStore::Load reaches Read, which extracts one entry at a time. Pack goes the other way
 * and builds an archive in memory from encoded records. Much of the care here is about who owns a
 * libzip source or archive after a call, since that depends on whether the call succeeded.
 */
#include "engine/assets/BundleFile.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetRecord.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

#include <zip.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

// 1 January 1980, the earliest date that an archive can hold.
constexpr zip_uint16_t FixedDate = 1 << 5 | 1;

// Pairs the init and fini calls that libzip asks for. A copy would release the same error twice,
// so there is none.
struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ~ZipError() { zip_error_fini(this); }
    ZipError(const ZipError&) = delete;
    ZipError& operator=(const ZipError&) = delete;
};

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The archive takes a share in the source.
Archive OpenArchive(const Source& source, int flags, ZipError& error)
{
    // On success the archive takes over one reference to the source, and the caller's unique_ptr
    // will release one as well, so a second is added. On failure nothing was taken over, and
    // adding one would leak the source.
    Archive archive(source ? zip_open_from_source(source.get(), flags, &error) : nullptr, zip_discard);
    if (archive)
        zip_source_keep(source.get());
    return archive;
}

// Stored as it is: the bulk is PNG, which does not shrink. The bytes must last until the archive is closed.
void AddEntry(zip_t* archive, const std::string& address, const std::string& bytes)
{
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, address.c_str(), source, ZIP_FL_ENC_UTF_8);
    // Only a successful add hands the source to the archive. After a failure it still belongs to
    // this function.
    if (index < 0) {
        zip_source_free(source);
        throw Error("{} cannot be packed: {}", address, zip_strerror(archive));
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    // With a fixed date, equal records give equal bytes whenever they are packed. The value is 33:
    // day 1 in the low five bits, month 1 above them, and year 0, which means 1980.
    zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, FixedDate, 0);
}

// Goes on to the end, where the checksum is verified, and trusts no size that the archive states.
template <class Stream, class ReadSome>
std::optional<std::string> ReadToEnd(Stream* stream, ReadSome readSome)
{
    std::string bytes;
    std::array<char, 16384> chunk;
    // The reader gives the number of bytes read, 0 at the end and a negative number on failure. An
    // entry of 40,000 bytes takes at least three reads with data, then the one that gives 0.
    for (zip_int64_t count = 0; (count = readSome(stream, chunk.data(), chunk.size())) != 0;) {
        if (count < 0)
            return std::nullopt;
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

}

BundleFile::BundleFile(const std::string& path, std::uint64_t offset) : AssetStore(path, Assets::Current())
{
    ZipError error;
    // The length of -1 means up to the end of the file.
    const Source source(zip_source_file_create(path.c_str(), offset, -1, &error), zip_source_free);
    Archive opened = OpenArchive(source, ZIP_RDONLY | ZIP_CHECKCONS, error);
    if (!opened)
        ThrowDamaged(zip_error_strerror(&error));

    // A file that was cut off at the offset passes for an archive without entries.
    if (zip_get_num_entries(opened.get(), 0) <= 0)
        ThrowDamaged("It is empty");
    // Released only after the last check: when a constructor throws, the destructor does not run,
    // so until here the local Archive has to do the closing.
    archive = opened.release();
}

BundleFile::~BundleFile()
{
    // Closes the archive without writing anything, as it was opened only for reading.
    zip_discard(archive);
}

std::unique_ptr<BundleFile> BundleFile::Open(const std::string& path, std::uint64_t offset)
{
    // The constructor is private, so make_unique cannot call it. A bundle that fails to open
    // throws here and is never mounted.
    std::unique_ptr<BundleFile> bundle(new BundleFile(path, offset));
    Assets::Current().Mount(*bundle);
    return bundle;
}

std::unique_ptr<BundleFile> BundleFile::TryOpen(const std::string& path, std::uint64_t offset)
{
    try {
        return Open(path, offset);
    } catch (const FatalError&) {
        return nullptr;
    }
}

std::string BundleFile::Pack(const std::vector<const AssetRecord*>& records)
{
    ZipError error;
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, &error), zip_source_free);
    Archive packed = OpenArchive(memory, ZIP_TRUNCATE, error);
    if (!packed || records.empty())
        throw Error("A bundle cannot be made of nothing.");

    std::vector<std::string> stored;
    // The archive points into these strings until it is closed. Without the reserve, a growing
    // vector would move them, and the characters of a short string move with it.
    stored.reserve(records.size());
    for (const AssetRecord* record : records)
        AddEntry(packed.get(), AddressOf(record->kind, record->name), stored.emplace_back(record->Encode()));

    // zip_close frees the archive when it succeeds but not when it fails. So ownership is given up
    // first and taken back on failure, which also keeps the archive alive while its error text is
    // read.
    zip_t* closing = packed.release();
    if (zip_close(closing) != 0) {
        packed.reset(closing);
        throw Error("A bundle cannot be packed: {}", zip_strerror(closing));
    }
    // The source outlives the closed archive thanks to the reference added in OpenArchive, and now
    // holds the finished file.
    zip_source_open(memory.get());
    return ReadToEnd(memory.get(), zip_source_read).value();
}

std::vector<Asset*> BundleFile::LoadAll()
{
    std::vector<Asset*> all;
    // Loaded without a kind, so each sprite comes back as a Texture.
    for (const std::string& address : Addresses())
        if (Asset* asset = Load(address))
            all.push_back(asset);
    return all;
}

bool BundleFile::HoldsScenes() const
{
    const std::string folder = fmt::format("{}Scenes/", KindNamed(Template::Kind).prefix);
    // A single entry outside the folder makes this false. An empty list would make it true, but
    // the constructor refuses an archive without entries.
    return std::ranges::all_of(Addresses(), [&](const std::string& address) { return address.starts_with(folder); });
}

std::optional<std::string> BundleFile::Read(const std::string& address)
{
    // An address that is not in the archive is an ordinary miss. One that is there but cannot be
    // read to its end counts as damage.
    const zip_int64_t index = zip_name_locate(archive, address.c_str(), 0);
    if (index < 0)
        return std::nullopt;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0), zip_fclose);
    // If the entry did not open, the reason is in the archive's error, otherwise in the entry's
    // own.
    std::optional<std::string> bytes = entry ? ReadToEnd(entry.get(), zip_fread) : std::nullopt;
    if (!bytes)
        ThrowDamaged(fmt::format("{}: {}", address, entry ? zip_file_strerror(entry.get()) : zip_strerror(archive)));
    return bytes;
}

std::vector<std::string> BundleFile::Addresses() const
{
    std::vector<std::string> addresses;
    // The name is null past the last index, which ends the loop.
    for (zip_uint64_t index = 0; const char* address = zip_get_name(archive, index, 0); ++index)
        addresses.emplace_back(address);
    return addresses;
}

}
