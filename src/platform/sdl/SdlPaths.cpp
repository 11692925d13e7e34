#include <SDL.h>

#include <cstdlib>

#include "platform/Storage.h"

std::string DefaultSaveDir() {
    // Without either variable the library falls back to a path relative to the working folder,
    // which would scatter saves wherever the game happens to be started.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (!set("HOME") && !set("XDG_DATA_HOME")) return {};
    char* p = SDL_GetPrefPath("NebulaWardens", "NebulaWardens");
    if (!p) return {};
    std::string out(p);
    SDL_free(p);
    return out;
}
