/*
 * The address is judged purely as text before it reaches the device service, and a refused one is
 * only logged; a second component sets its panel's visibility from the device language at start.
 */
#include "home_ui/NetworkManager.h"

#include <cctype>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"

void NetworkManager::OpenVK() {
    if (!IsWebAddress(pathVK)) {
        Log::Warning("NetworkManager: not a web address, not opened: " + pathVK);
        return;
    }
    engine().Device().OpenURL(pathVK);
}

bool NetworkManager::IsWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t host = 0;
    if (lower.rfind("https://", 0) == 0) host = 8;
    else if (lower.rfind("http://", 0) == 0) host = 7;
    else return false;
    if (host >= url.size() || url[host] == '/' || url[host] == ':' || url[host] == '@') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '<' || c == '>' || c == '\\') return false;
    return true;
}

void LeftOffers::Start() {
    if (panelVK) panelVK->SetActive(engine().Device().GetSystemLanguage() == SystemLanguage::Russian);
}
