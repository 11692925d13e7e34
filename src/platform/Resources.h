#pragma once
// Resources loaded by path from the assets folder ("Text/Eng", "Missions/daily_kills").
// Paths are relative, use '/' and never leave the assets folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class Resources {
public:
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}
    // The assets folder next to the build, or NW_ASSETS when set.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }
    // Text of the resource; the path may leave out the extension (.txt, .json, .tsv are tried).
    std::optional<std::string> LoadText(const std::string& path) const;
    std::optional<std::vector<unsigned char>> LoadBytes(const std::string& path) const;
    bool Exists(const std::string& path) const;
    // Resource paths of the files directly inside a folder, sorted, extensions kept.
    std::vector<std::string> List(const std::string& folder) const;
    // The file a resource path names, or nothing when the path is unsafe or missing.
    std::optional<std::filesystem::path> Resolve(const std::string& path) const;

    static bool IsSafePath(const std::string& path);

private:
    std::filesystem::path root_;
};
