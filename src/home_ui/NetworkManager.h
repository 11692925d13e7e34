#pragma once
// The link to the studio's community page: the home scene's button opens it in the browser
// through the device service, and only a plain web address (http or https) is ever opened.
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"

class NetworkManager : public Component {
    NW_COMPONENT(NetworkManager)
public:
    static constexpr const char* kDefaultPathVK = "https://community.nebula-wardens.example/";

    std::string pathVK = kDefaultPathVK;

    bool WantsUpdate() const override { return false; }

    // Bound to the community button.
    void OpenVK();
    // An http or https address with a host and nothing that a shell or a browser would read as
    // more than one address (spaces, control characters).
    static bool IsWebAddress(const std::string& url);
};

// The panel with the community link is shown to players whose device speaks Russian, the
// community's language.
class LeftOffers : public Component {
    NW_COMPONENT(LeftOffers)
public:
    Handle<GameObject> panelVK;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
