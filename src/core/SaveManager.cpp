#include "core/SaveManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/SaveCodec.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kNames[SaveManager::kTypeSaveCount] = {"Player",   "GameInfo", "Hangar",  "EventInfo",
                                                             "Settings", "Company",  "StorSave"};

// Writes all of `data` to `fd`, riding out short writes and interruptions.
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// So that the rename itself survives a power cut, not only a crash.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}
}  // namespace

const char* SaveManager::FileName(TypeSave key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < kTypeSaveCount ? kNames[i] : "Unknown";
}

void SaveManager::Awake() {
    Folder();
}

const std::string& SaveManager::Folder() {
    if (saveFolder.empty() && gameObject()) saveFolder = engine().Config().saveDir;
    return saveFolder;
}

std::string SaveManager::PathOf(const std::string& nameFile) const {
    return saveFolder.empty() ? nameFile : saveFolder + "/" + nameFile;
}

std::optional<std::string> SaveManager::ReadFile(const std::string& nameFile) const {
    std::ifstream in(PathOf(nameFile), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(s).str();
}

bool SaveManager::SetSaveToFile(const std::string& key, const std::string& data) {
    return WriteJsonToExternalResource(key, SaveCodec::Encode(data));
}

bool SaveManager::WriteJsonToExternalResource(const std::string& nameFile, const std::string& content) {
    Folder();
    const std::string path = PathOf(nameFile);
    // The temporary file sits in the same folder so that the rename never crosses file systems.
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("SaveManager: cannot write '" + path + "': " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) {
        SyncFolder(saveFolder);
        return true;
    }
    Log::Error("SaveManager: cannot write '" + path + "': " + std::strerror(ok ? errno : writeErrno));
    ::unlink(temp.c_str());
    return false;
}

std::optional<std::string> SaveManager::GetSaveToFile(const std::string& key) {
    Folder();
    std::error_code ec;
    if (!fs::exists(PathOf(key), ec)) return std::nullopt;
    std::optional<std::string> bytes = ReadFile(key);
    if (!bytes) {
        Log::Error("SaveManager: cannot read '" + PathOf(key) + "'");
        return std::nullopt;
    }
    if (bytes->empty()) {
        MoveAside(key, "empty file");
        return std::nullopt;
    }
    std::optional<std::string> json = SaveCodec::Decode(*bytes);
    if (!json) {
        MoveAside(key, "not Base64 of UTF-8 text");
        return std::nullopt;
    }
    return json;
}

void SaveManager::DeleteFile(const std::string& key) {
    Folder();
    std::error_code ec;
    fs::remove(PathOf(key), ec);
}

void SaveManager::DeleteAllSave() {
    for (int i = 0; i < kTypeSaveCount; ++i) DeleteSave(static_cast<TypeSave>(i));
    SetSaveToFile(kVersionFileName, std::to_string(idVersionSave));
}

void SaveManager::MoveAside(const std::string& nameFile, const std::string& reason) {
    const std::string from = PathOf(nameFile);
    const std::string base = from + ".corrupt-" + Timestamp();
    // link() refuses an existing name, so an earlier damaged file is never overwritten.
    for (int n = 0; n < 1000; ++n) {
        const std::string to = n == 0 ? base : base + "-" + std::to_string(n);
        bool moved = false;
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            moved = true;
        } else if (errno == EEXIST) {
            continue;
        } else {
            // Folders without hard links (some removable storage): rename onto a name seen free.
            std::error_code ec;
            if (fs::exists(to, ec)) continue;
            moved = ::rename(from.c_str(), to.c_str()) == 0;
        }
        if (!moved) break;
        Log::Warning("SaveManager: '" + from + "' is unreadable (" + reason + "); moved aside as '" + to +
                     "', starting from defaults");
        return;
    }
    Log::Error("SaveManager: '" + from + "' is unreadable (" + reason +
               ") and could not be moved aside; it is left in place and ignored");
}
