#include "core/SaveManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/SaveCodec.h"
#include "core/SaveJson.h"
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

// The keys of `file` that `known` (the same record as this version writes it) does not have, as
// dotted paths; lists are compared element by element.
void KeysBeyond(const SaveJson& file, const SaveJson& known, const std::string& at, std::vector<std::string>& out) {
    if (file.is_object() && known.is_object()) {
        for (auto it = file.begin(); it != file.end(); ++it) {
            const std::string path = at.empty() ? it.key() : at + "." + it.key();
            auto k = known.find(it.key());
            if (k == known.end()) out.push_back(path);
            else KeysBeyond(it.value(), *k, path, out);
        }
    } else if (file.is_array() && known.is_array()) {
        for (size_t i = 0; i < file.size() && i < known.size(); ++i)
            KeysBeyond(file[i], known[i], at + "[" + std::to_string(i) + "]", out);
    }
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

bool SaveManager::HasFolder() {
    if (!Folder().empty()) {
        if (!sweptTemporaries_) {
            sweptTemporaries_ = true;
            CheckVersion();
            if (!newerVersion_) RemoveLeftoverTemporaries();
        }
        return true;
    }
    // An engine made without a save folder (tests, tools) keeps everything in memory; reading or
    // writing the working folder instead would mix runs and leave files behind.
    if (!loggedNoFolder_) {
        loggedNoFolder_ = true;
        Log::Info("SaveManager: no save folder; nothing is read from or written to disk");
    }
    return false;
}

std::string SaveManager::PathOf(const std::string& nameFile) const {
    return saveFolder.empty() ? nameFile : saveFolder + "/" + nameFile;
}

// A save cut short (a crash, a power cut) leaves its temporary file behind; only plain files of
// exactly the temporary form of a save file's name are removed.
void SaveManager::RemoveLeftoverTemporaries() {
    std::error_code ec;
    for (fs::directory_iterator it(saveFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t at = name.find(".tmp-");
        if (at == std::string::npos || name.size() != at + 5 + 6) continue;
        const std::string base = name.substr(0, at);
        bool known = base == kVersionFileName;
        for (const char* k : kNames) known = known || base == k;
        if (!known || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        fs::remove(it->path(), ec);
    }
}

// Nothing in this version writes VersionSave in play, but a later one may: its files can hold what
// this version would drop on the next write, so they are only read. A folder without one is ours.
void SaveManager::CheckVersion() {
    std::string bytes, why;
    if (ReadRegularFile(kVersionFileName, bytes, why) != ReadStatus::Ok) return;
    std::optional<std::string> text = SaveCodec::Decode(bytes);
    long long version = 0;
    bool number = false;
    if (text && !text->empty()) {
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), version);
        number = end == text->data() + text->size() && (ec == std::errc() || ec == std::errc::result_out_of_range);
        // Too many digits for any count is still a version past this one (or before every one).
        if (ec == std::errc::result_out_of_range) version = text->front() == '-' ? 0 : LLONG_MAX;
    }
    if (!number) {
        Log::Warning("SaveManager: '" + PathOf(kVersionFileName) + "' holds no version number; it is ignored");
        return;
    }
    if (version <= idVersionSave) return;
    newerVersion_ = true;
    Log::Error("SaveManager: the saves in '" + saveFolder + "' are of save version " + std::to_string(version) +
               ", newer than this game's " + std::to_string(idVersionSave) +
               "; they are read but nothing in the folder is written, moved or deleted in this run");
    ReportProblem();
}

// A file written by a later version holds fields that this one reads past and would not write
// back, so the first write here would lose them: the file as it is stays beside it.
void SaveManager::KeepCopyIfItHoldsMore(const std::string& nameFile, std::string_view json, RecordRef record) {
    if (newerVersion_ || !HasFolder() || copiedNewer_.count(nameFile)) return;
    const SaveJson file = SaveJsonIO::Parse(json);
    std::vector<std::string> extra;
    KeysBeyond(file, SaveJsonIO::ToJson(record), "", extra);
    if (extra.empty()) return;
    copiedNewer_.insert(nameFile);
    std::string keys;
    for (size_t i = 0; i < extra.size() && i < 5; ++i) keys += (i ? ", " : "") + extra[i];
    if (extra.size() > 5) keys += ", ...";
    const std::string from = PathOf(nameFile);
    const std::string base = from + ".newer-" + Timestamp();
    for (int n = 0; n < 1000; ++n) {
        const std::string to = n == 0 ? base : base + "-" + std::to_string(n);
        std::error_code ec;
        // A hard link shares the bytes until the next save renames a new file over the name.
        if (::link(from.c_str(), to.c_str()) != 0) {
            if (errno == EEXIST) continue;
            if (fs::exists(to, ec) || !fs::copy_file(from, to, ec)) break;
        }
        Log::Warning("SaveManager: '" + from + "' holds fields this version does not know (" + keys + "); kept as '" +
                     to + "' before it is written again");
        return;
    }
    // Without the copy the next write would lose those fields for good.
    Protect(nameFile, "holds fields this version does not know (" + keys + ") and could not be copied aside");
}

SaveManager::ReadStatus SaveManager::ReadRegularFile(const std::string& nameFile, std::string& out,
                                                     std::string& why) const {
    // Non-blocking, so that a FIFO put in place of a save cannot stall start-up on the open.
    const int fd = ::open(PathOf(nameFile).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        why = std::string("cannot read: ") + std::strerror(errno);
        return ReadStatus::CannotRead;
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = std::string("cannot read: ") + std::strerror(errno);
        return ReadStatus::CannotRead;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return ReadStatus::NotRegular;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxFileBytes) {
        why = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return ReadStatus::TooLarge;
    }
    out.clear();
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::string("cannot read: ") + std::strerror(errno);
            return ReadStatus::CannotRead;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (out.size() + static_cast<size_t>(n) > kMaxFileBytes) {
            why = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
            return ReadStatus::TooLarge;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    return ReadStatus::Ok;
}

std::optional<std::string> SaveManager::ReadFile(const std::string& nameFile) const {
    std::string out, why;
    if (ReadRegularFile(nameFile, out, why) != ReadStatus::Ok) return std::nullopt;
    return out;
}

bool SaveManager::SetSaveToFile(const std::string& key, const std::string& data) {
    return WriteJsonToExternalResource(key, SaveCodec::Encode(data));
}

bool SaveManager::WriteJsonToExternalResource(const std::string& nameFile, const std::string& content) {
    if (!HasFolder()) return false;
    const std::string path = PathOf(nameFile);
    if (newerVersion_ || protected_.count(nameFile)) {
        // Once per file: a session can try to save the same file hundreds of times.
        if (refusedLogged_.insert(nameFile).second)
            Log::Error("SaveManager: not writing '" + path + "': " +
                       (newerVersion_ ? "the saves there are of a newer version of the game"
                                      : "the file there could not be read or moved aside"));
        return false;
    }
    // The temporary file sits in the same folder so that the rename never crosses file systems;
    // its name is new each time, so that nothing left at a fixed name (a folder, a link) blocks it.
    std::string temp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::Error("SaveManager: cannot write '" + path + "': " + std::strerror(errno));
        ReportProblem();
        return false;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) {
        SyncFolder(saveFolder);
        if (onChanged) onChanged(nameFile);
        return true;
    }
    Log::Error("SaveManager: cannot write '" + path + "': " + std::strerror(ok ? errno : writeErrno));
    ::unlink(temp.c_str());
    ReportProblem();
    return false;
}

bool SaveManager::WriteBeside(const std::string& nameFile, const std::string& label, const std::string& json) {
    if (!HasFolder() || newerVersion_) return false;
    const std::string base = PathOf(nameFile) + "." + label + "-" + Timestamp();
    const std::string content = SaveCodec::Encode(json);
    for (int n = 0; n < 1000; ++n) {
        const std::string to = n == 0 ? base : base + "-" + std::to_string(n);
        int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            break;
        }
        bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
        ok = (::close(fd) == 0) && ok;
        if (!ok) {
            ::unlink(to.c_str());
            break;
        }
        SyncFolder(saveFolder);
        Log::Warning("SaveManager: kept records of '" + PathOf(nameFile) + "' as '" + to + "'");
        return true;
    }
    Log::Error("SaveManager: cannot write records beside '" + PathOf(nameFile) + "': " + std::strerror(errno));
    ReportProblem();
    return false;
}

void SaveManager::Protect(const std::string& nameFile, const std::string& reason) {
    protected_.insert(nameFile);
    Log::Error("SaveManager: '" + PathOf(nameFile) + "' " + reason +
               "; it is left as it is and not written in this run");
    ReportProblem();
}

void SaveManager::ReportProblem() {
    if (storageProblem_) return;
    storageProblem_ = true;
    if (onStorageProblem) onStorageProblem(saveFolder);
    else if (!loggedUnwired_) {
        loggedUnwired_ = true;
        Log::Warning("SaveManager: no notice is wired to tell the player that the save folder cannot be used");
    }
}

std::optional<std::string> SaveManager::GetSaveToFile(const std::string& key) {
    if (!HasFolder()) return std::nullopt;
    std::string bytes, why;
    switch (ReadRegularFile(key, bytes, why)) {
        case ReadStatus::Missing:
            return std::nullopt;
        case ReadStatus::CannotRead:
        case ReadStatus::NotRegular:
        case ReadStatus::TooLarge:
            MoveAside(key, why);
            return std::nullopt;
        case ReadStatus::Ok:
            break;
    }
    if (bytes.empty()) {
        MoveAside(key, "empty file");
        return std::nullopt;
    }
    std::optional<std::string> json = SaveCodec::Decode(bytes);
    if (!json) {
        MoveAside(key, "not Base64 of UTF-8 text");
        return std::nullopt;
    }
    return json;
}

void SaveManager::DeleteFile(const std::string& key) {
    if (!HasFolder() || newerVersion_ || protected_.count(key)) return;
    std::error_code ec;
    if (fs::remove(PathOf(key), ec) && onChanged) onChanged(key);
}

void SaveManager::DeleteAllSave() {
    for (int i = 0; i < kTypeSaveCount; ++i) DeleteSave(static_cast<TypeSave>(i));
    SetSaveToFile(kVersionFileName, std::to_string(idVersionSave));
}

bool SaveManager::MoveAside(const std::string& nameFile, const std::string& reason) {
    const std::string from = PathOf(nameFile);
    if (newerVersion_) {
        // A later version may read what this one cannot; it stays where that version looks.
        protected_.insert(nameFile);
        Log::Warning("SaveManager: '" + from + "' is unreadable here (" + reason +
                     "); left as it is, as every save of a newer version is");
        return false;
    }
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
        if (onFileSetAside) onFileSetAside(to);
        return true;
    }
    Protect(nameFile, "is unreadable (" + reason + ") and could not be moved aside");
    return false;
}
