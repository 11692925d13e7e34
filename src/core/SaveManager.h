#pragma once
// Keeps every piece of persistent game state in one small file per kind of record in the save
// folder: the Base64 text of the record's JSON. A write never destroys the previous good file
// (temporary file, then rename); a file that cannot be read back is moved aside, logged and
// treated as missing, so the game starts with defaults instead of crashing or losing it. A file
// that can be neither read nor moved aside is never written over in that run, and the player is
// told (through `onStorageProblem`) that the save folder cannot be used, as they are when a write
// fails. Without a save folder nothing is read or written at all. Saves of a newer version of the
// game (a VersionSave above idVersionSave) are read but never written, moved or deleted, and a file
// holding fields this version does not know is copied aside before this version writes it again.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/RecordJson.h"
#include "platform/Component.h"

class SaveManager : public Component {
    NW_COMPONENT(SaveManager)
public:
    enum class TypeSave : int32_t {
        Player = 0,
        GameInfo = 1,
        Hangar = 2,
        EventInfo = 3,
        Settings = 4,
        Company = 5,
        StorSave = 6,
    };
    static constexpr int kTypeSaveCount = 7;
    static const char* FileName(TypeSave key);
    static constexpr const char* kVersionFileName = "VersionSave";

    // Written into the VersionSave file by DeleteAllSave.
    int idVersionSave = 1;
    // The folder of the save files; the engine's save folder when left empty.
    std::string saveFolder;
    // Told once, at the first file that cannot be read, moved aside or written, that what the
    // player does may not be kept; wired by the scene that shows the notice.
    std::function<void(const std::string& folder)> onStorageProblem;
    // Told of each damaged file moved aside (the path it now has), so that a player whose progress
    // starts afresh learns why and where the old file is; wired by the scene that shows the notice.
    std::function<void(const std::string& keptAs)> onFileSetAside;
    // Told the file name after each file of the folder is written or deleted: the moments a killed
    // program leaves the folder as it is (the restart tests stop there).
    std::function<void(const std::string& nameFile)> onChanged;

    // Save files larger than this are not read (treated as damaged): many times the largest
    // profile a player can build, and small enough that a link to an endless device stays harmless.
    static constexpr size_t kMaxFileBytes = 64u << 20;

    void Awake() override;

    // Writes the record's file, replacing the previous one. False (and a log line) when the
    // file could not be written; the previous file is then left as it was.
    template <class T>
    bool Save(TypeSave key, const T& record) {
        return SetSaveToFile(FileName(key), RecordJson::ToJson(record));
    }
    // The record of the file, or none when it is missing or unreadable (then moved aside).
    template <class T>
    std::optional<T> GetSave(TypeSave key) {
        const std::string name = FileName(key);
        std::optional<std::string> json = GetSaveToFile(name);
        if (!json) return std::nullopt;
        T record{};
        std::string error;
        if (!RecordJson::Read(*json, MakeRecordRef(record), &error)) {
            MoveAside(name, "not a record of the right shape (" + error + ")");
            return std::nullopt;
        }
        KeepCopyIfItHoldsMore(name, *json, MakeRecordRef(record));
        return record;
    }
    // Writes `record` beside the file of `key` under a new name ("Player.dropped-<time>") in the
    // save encoding, never replacing an existing file. False when it could not be written.
    template <class T>
    bool SaveBeside(TypeSave key, const std::string& label, const T& record) {
        return WriteBeside(FileName(key), label, RecordJson::ToJson(record));
    }
    void DeleteSave(TypeSave key) { DeleteFile(FileName(key)); }
    // Deletes every save file, then writes VersionSave with idVersionSave.
    void DeleteAllSave();

    std::string PathOf(const std::string& nameFile) const;
    // The whole text of a file, or nothing when it does not exist, is not a regular file, is
    // larger than kMaxFileBytes or cannot be read.
    std::optional<std::string> ReadFile(const std::string& nameFile) const;

    // False for a manager without a save folder, which keeps everything in memory.
    bool WritesFiles() { return HasFolder(); }
    // True once a file could not be read, moved aside or written in this run.
    bool HasStorageProblem() const { return storageProblem_; }
    // True when the folder's VersionSave names a newer save version than idVersionSave.
    bool FromNewerVersion() {
        HasFolder();
        return newerVersion_;
    }
    // Marks the file of `key` as not to be written in this run (its contents could not be kept).
    void ProtectFile(TypeSave key, const std::string& reason) { Protect(FileName(key), reason); }

private:
    enum class ReadStatus { Ok, Missing, CannotRead, NotRegular, TooLarge };
    ReadStatus ReadRegularFile(const std::string& nameFile, std::string& out, std::string& why) const;
    bool WriteBeside(const std::string& nameFile, const std::string& label, const std::string& json);
    void Protect(const std::string& nameFile, const std::string& reason);
    void ReportProblem();
    bool HasFolder();
    void RemoveLeftoverTemporaries();
    void CheckVersion();
    void KeepCopyIfItHoldsMore(const std::string& nameFile, std::string_view json, RecordRef record);

    bool SetSaveToFile(const std::string& key, const std::string& data);
    bool WriteJsonToExternalResource(const std::string& nameFile, const std::string& content);
    // The decoded JSON text of a file; nothing when the file is missing, or unreadable (and then
    // moved aside).
    std::optional<std::string> GetSaveToFile(const std::string& key);
    void DeleteFile(const std::string& key);
    // False when the file could not be moved aside; it is then protected for this run.
    bool MoveAside(const std::string& nameFile, const std::string& reason);
    const std::string& Folder();

    std::set<std::string> protected_;
    std::set<std::string> refusedLogged_;
    std::set<std::string> copiedNewer_;
    bool newerVersion_ = false;
    bool storageProblem_ = false;
    bool loggedNoFolder_ = false;
    bool sweptTemporaries_ = false;
    bool loggedUnwired_ = false;
};
