#pragma once
// Binds one on-screen text widget to one text id: it shows the id's text in the current language
// from its creation on, and again after every language change, until it is destroyed.
#include <string>

#include "platform/Component.h"
#include "platform/ui/Text.h"

class LocalizationText : public Component {
    NW_COMPONENT(LocalizationText)
public:
    // The widget to fill; the Text on the same object when not set.
    Handle<Text> text;
    std::string id;
    // For a text with a count in it ("{0}", "{0:one|few|many}"): the count; below zero, none.
    long long count = -1;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    void UpdateText();
    void InitUIText();

    // Makes `text` show the text of `id` and follow language changes (binding it once).
    static void Bind(Text& text, const std::string& id, long long count = -1);
};
