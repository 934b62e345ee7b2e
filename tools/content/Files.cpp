/*
 * Reads and writes whole files, lists source folders, and keeps an output folder down to what a
 * build wrote. A write goes to a draft that is then renamed, so a reader meets the old file or the
 * whole new one. Every wanted output must pass through OutputFolder::Write before RemoveTheRest is
 * called.
 */
#include "content/Files.h"

#include "engine/core/Error.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace content {

namespace fs = std::filesystem;

std::string ReadFile(const Path& path)
{
    std::ifstream file(path, std::ios::binary);
    // If the file did not open, its size is not asked for, as file_size would throw an error of
    // its own. An empty file reads well and gives an empty string.
    std::string bytes(file ? fs::file_size(path) : 0, '\0');
    if (!file.read(bytes.data(), std::ssize(bytes)))
        throw engine::Error("{} cannot be read", path.string());
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    // The draft lies beside its target, because a rename cannot cross file systems. The thread's
    // id keeps two writers of one path apart.
    const Path draft = fmt::format("{}.{}.draft", path.string(), gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    // Asked after close, since buffered bytes may fail only then.
    if (!file) {
        fs::remove(draft);
        throw engine::Error("{} cannot be written", path.string());
    }
    fs::rename(draft, path);
}

bool SourceFile::IsBase() const
{
    // "base/x" and "a/base/x" count, but "database/x" does not.
    return name.starts_with("base/") || name.find("/base/") != std::string::npos;
}

SourceFile SourceFolder::File(const std::string& name, const std::string& extension) const
{
    return {path / (name + extension), label + "/" + name + extension, name};
}

std::vector<SourceFile> SourceFolder::Files(const std::string& extension) const
{
    std::vector<SourceFile> files;
    if (fs::is_directory(path))
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(File(entry.path().lexically_relative(path).replace_extension(), extension));
    // Directories are listed in no particular order, and callers rely on a steady one.
    std::ranges::sort(files, {}, &SourceFile::name);
    return files;
}

void OutputFolder::Write(const Path& file, std::string_view bytes)
{
    const Path path = root / file;
    written.insert(path);
    // An absent file gives the largest possible size, which matches nothing, so it is written. One
    // with the same bytes is left untouched.
    if (std::error_code absent; fs::file_size(path, absent) != bytes.size() || ReadFile(path) != bytes)
        WriteFile(path, bytes);
}

void OutputFolder::RemoveTheRest() const
{
    Prune(root);
}

void OutputFolder::Prune(const Path& folder) const
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        // A link to a folder is treated as a file, so that pruning does not follow it out of the
        // output.
        const bool isFolder = entry.is_directory() && !entry.is_symlink();
        if (isFolder)
            Prune(entry);
        // Folders are pruned first, so one that has just become empty goes too.
        if (isFolder ? fs::is_empty(entry) : !written.contains(entry.path()))
            fs::remove(entry);
    }
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the X's in place, so the string then holds the real path.
    std::string pattern = fs::temp_directory_path() / "shutterguard-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw engine::Error("{} cannot be made", pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}
