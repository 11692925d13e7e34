#pragma once
// The advertising service: rewarded videos by placement. There is no network: on the desktop a
// video is a full-screen countdown with a skip button; headless runs and scenarios use a scripted
// service whose readiness and next result a test sets. The engine keeps one per world
// (`engine.Service<Advertising>()`).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Hook.h"

class Engine;

class AdService {
public:
    enum class ShowResult { Finished, Skipped, Failed };
    static constexpr const char* kDefaultPlacement = "rewardedVideo";

    virtual ~AdService() = default;
    virtual void Initialize(const std::string& gameId) { gameId_ = gameId; }
    virtual bool IsReady(const std::string& placement) const = 0;
    // Shows a video and reports how it ended, exactly once. A video that is not ready fails.
    virtual void Show(const std::string& placement, std::function<void(ShowResult)> callback) = 0;
    const std::string& gameId() const { return gameId_; }

private:
    std::string gameId_;
};

// Answers as told: ready unless a placement was set otherwise, and each video ends with the
// result set last (Finished until told).
class ScriptedAdService : public AdService {
public:
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, std::function<void(ShowResult)> callback) override;
    void SetReady(const std::string& placement, bool ready) { ready_[placement] = ready; }
    void SetReadyAll(bool ready) {
        ready_.clear();
        readyAll_ = ready;
    }
    void SetNextResult(ShowResult r) { next_ = r; }
    int shown() const { return shown_; }

private:
    std::map<std::string, bool> ready_;
    bool readyAll_ = true;
    ShowResult next_ = ShowResult::Finished;
    int shown_ = 0;
};

// A simulated video: a full-screen countdown over the current scene; it finishes when the count
// reaches 0 and is skipped by its button. Leaving the scene during it counts as failed.
class DesktopAdService : public AdService {
public:
    explicit DesktopAdService(Engine& engine, float seconds = 5) : engine_(engine), seconds_(seconds) {}
    bool IsReady(const std::string&) const override { return true; }
    void Show(const std::string& placement, std::function<void(ShowResult)> callback) override;
    // The texts of the video screen by text id ("id_ad_video_title", "id_ad_skip"); the game
    // wires its text tables here. Unwired, the ids themselves show.
    Hook<std::string(const std::string& id)> textOf{"DesktopAdService::textOf"};

private:
    Engine& engine_;
    float seconds_;
};

class Advertising {
public:
    // Scripted in headless worlds, the desktop countdown otherwise.
    explicit Advertising(Engine& engine);
    AdService& service() { return *service_; }
    void Set(std::shared_ptr<AdService> s) { service_ = std::move(s); }
    // The scripted service, installed on first ask (scenario steps and tests).
    ScriptedAdService& Scripted();

private:
    std::shared_ptr<AdService> service_;
};
