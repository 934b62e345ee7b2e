#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace content {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);

// A reader, even in another process, sees the old file or the new one and never a part. Makes the folders it needs.
void WriteFile(const Path& path, std::string_view bytes);

// One file of content.
struct SourceFile {
    Path path;
    std::string label; // As messages call it: "content/templates/Items/Toast.yaml".
    std::string name;  // As content calls it: "Items/Toast".

    // Only ever extended or included.
    bool IsBase() const;
};

// The folder of content, or one inside it.
class SourceFolder {
public:
    SourceFolder(Path folder, std::string folderLabel) : path(std::move(folder)), label(std::move(folderLabel)) {}

    SourceFolder operator/(const std::string& child) const { return {path / child, label + "/" + child}; }

    SourceFile File(const std::string& name, const std::string& extension) const;

    // At any depth, by name.
    std::vector<SourceFile> Files(const std::string& extension) const;

    const std::string& Label() const { return label; }

private:
    Path path;
    std::string label;
};

// Comes to hold exactly what one run wrote. A file that would not change is not touched.
class OutputFolder {
public:
    explicit OutputFolder(Path folder) : root(std::move(folder)) {}

    void Write(const Path& file, std::string_view bytes);
    void RemoveTheRest() const;

private:
    void Prune(const Path& folder) const;

    Path root;
    std::set<std::string> written;
};

// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Location() const { return path; }
    Path operator/(const Path& file) const { return path / file; }

private:
    Path path;
};

}
