#include <SDL.h>

#include "platform/Storage.h"

std::string DefaultSaveDir() {
    char* p = SDL_GetPrefPath("NebulaWardens", "NebulaWardens");
    if (!p) return {};
    std::string out(p);
    SDL_free(p);
    return out;
}
