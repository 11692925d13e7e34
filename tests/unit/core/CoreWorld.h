#pragma once
// A fresh game world over an empty save folder of its own: the engine with every game scene
// registered, a device test double, and helpers to put files in the folder and run time.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "core/LocalizationManager.h"
#include "core/RecordJson.h"
#include "core/SaveCodec.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/GameApp.h"

class CoreWorld : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "nw-core-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        device = std::make_shared<RecordingDevice>();
        LocalizationManager::Reset();
    }
    void TearDown() override {
        engine.reset();
        LocalizationManager::Reset();
        std::filesystem::remove_all(dir);
    }

    // Builds the engine and loads scene 0, as the game does at process start.
    void Boot() { Boot(dir.string()); }
    void Boot(const std::string& saveDir) {
        EngineConfig config;
        config.saveDir = saveDir;
        engine = std::make_unique<Engine>(config);
        engine->SetDevice(device);
        RegisterGameScenes(*engine);
        ASSERT_TRUE(engine->scenes.LoadSceneNow(0));
    }
    template <class R>
    void WriteSave(const std::string& name, const R& record) {
        WriteRaw(name, SaveCodec::Encode(RecordJson::ToJson(record)));
    }
    void WriteRaw(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    // The record in save file `name`, or none when it is missing or unreadable.
    template <class R>
    std::optional<R> ReadSave(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        if (!in) return std::nullopt;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::optional<std::string> json = SaveCodec::Decode(bytes);
        if (!json) return std::nullopt;
        return RecordJson::FromJson<R>(*json);
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    void RunSeconds(double seconds) {
        const double end = engine->time.time + seconds;
        while (engine->time.time < end) engine->Step();
    }
    int SceneIndex() { return engine->ActiveScene().BuildIndex(); }

    std::filesystem::path dir;
    std::shared_ptr<RecordingDevice> device;
    std::unique_ptr<Engine> engine;
};
