#pragma once
// Device and runtime services: system language, clipboard, opening a web address, quitting.
// The desktop back end supplies the real ones; tests and headless runs use RecordingDevice.
#include <functional>
#include <string>
#include <vector>

enum class SystemLanguage { English, Russian, Other, Belarusian, Ukrainian };

class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    virtual SystemLanguage GetSystemLanguage() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string GetClipboard() const = 0;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void Quit() = 0;
};

// Reads the language from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
SystemLanguage LanguageFromEnvironment();

// Keeps everything in memory and remembers what was asked of it.
class RecordingDevice : public DeviceServices {
public:
    SystemLanguage language = SystemLanguage::English;
    std::string clipboard;
    std::vector<std::string> openedUrls;
    int quitRequests = 0;
    std::function<void()> onQuit;

    SystemLanguage GetSystemLanguage() const override { return language; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    std::string GetClipboard() const override { return clipboard; }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override {
        ++quitRequests;
        if (onQuit) onQuit();
    }
};
