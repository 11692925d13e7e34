#pragma once
// Synthesises the game's sounds from code: weapon shots per damage type, hits, explosions,
// interface clicks and the menu and battle music. Deterministic: the same name always gives the
// same samples.
#include <cstdint>
#include <string>
#include <vector>

class SoundGenerator {
public:
    struct Recipe {
        std::string name;   // library name ("Sounds/Shot/Kinetick/0", "Music/Menu/0")
        float seconds = 0;  // length of the clip
    };
    // Every sound the generator can make, with its length.
    static const std::vector<Recipe>& Recipes();
    // Writes the interleaved stereo samples of a recipe (44.1 kHz); false for an unknown name.
    static bool Synthesize(const std::string& name, std::vector<int16_t>& interleaved);
};
