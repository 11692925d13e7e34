/*
 * Finds the assets folder and reads files beneath it by relative path. LoadBytes, LoadText and
 * Exists all go through Resolve, which refuses unsafe paths, then tries the exact name before the
 * added extensions. List checks its folder path itself. A refused or missing path comes back as an
 * empty optional or an empty list.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

fs::path Resources::DefaultRoot() {
    if (const char* env = std::getenv("NW_ASSETS"); env && *env) return fs::path(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the executable's folder and takes the nearest assets folder that holds Text:
        // for /game/build/bin/app it tries /game/build/bin, /game/build, then /game. The file
        // system root is not tried.
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets" / "Text", ec)) return dir / "assets";
        }
    }
#ifdef NW_SOURCE_ASSETS
    return fs::path(NW_SOURCE_ASSETS);
#else
    return fs::path("assets");
#endif
}

bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    if (path.find('\0') != std::string::npos) return false;
    std::stringstream ss(path);
    std::string part;
    // Whole parts are compared, so "a/../b" and "a//b" are refused while "a..b" passes.
    while (std::getline(ss, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

std::optional<fs::path> Resources::Resolve(const std::string& path) const {
    if (!IsSafePath(path)) return std::nullopt;
    std::error_code ec;
    fs::path base = root_ / path;
    if (fs::is_regular_file(base, ec)) return base;
    for (const char* ext : {".txt", ".json", ".tsv"}) {
        fs::path p = base;
        // Appended, not replaced: "a.b" is tried as "a.b.txt".
        p += ext;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(const std::string& path) const {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Resources::Exists(const std::string& path) const {
    return Resolve(path).has_value();
}

std::vector<std::string> Resources::List(const std::string& folder) const {
    std::vector<std::string> out;
    if (!IsSafePath(folder)) return out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root_ / folder, ec)) {
        if (e.is_regular_file()) out.push_back(folder + "/" + e.path().filename().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}
