#pragma once
// Keeps every piece of persistent game state in one small file per kind of record in the save
// folder: the Base64 text of the record's JSON. A write never destroys the previous good file
// (temporary file, then rename); a file that cannot be read back is moved aside, logged and
// treated as missing, so the game starts with defaults instead of crashing or losing it.
#include <cstdint>
#include <optional>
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
        return record;
    }
    void DeleteSave(TypeSave key) { DeleteFile(FileName(key)); }
    // Deletes every save file, then writes VersionSave with idVersionSave.
    void DeleteAllSave();

    std::string PathOf(const std::string& nameFile) const;
    // The whole text of a file, or nothing when it does not exist or cannot be read.
    std::optional<std::string> ReadFile(const std::string& nameFile) const;

private:
    bool SetSaveToFile(const std::string& key, const std::string& data);
    bool WriteJsonToExternalResource(const std::string& nameFile, const std::string& content);
    // The decoded JSON text of a file; nothing when the file is missing, or unreadable (and then
    // moved aside).
    std::optional<std::string> GetSaveToFile(const std::string& key);
    void DeleteFile(const std::string& key);
    void MoveAside(const std::string& nameFile, const std::string& reason);
    const std::string& Folder();
};
