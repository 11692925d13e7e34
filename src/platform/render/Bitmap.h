#pragma once
// An RGBA8 bitmap in memory, top row first, with PNG reading and writing. Screenshots, the
// generated sprites and the tests that look at rendered pixels use it.
#include <cstdint>
#include <string>
#include <vector>

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4, rows top to bottom

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }

    // Writes a PNG; false (with `error`) when the file cannot be written.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
    // Reads a PNG as RGBA; false when it is missing or not a PNG.
    static bool LoadPng(const std::string& path, Bitmap& out, std::string* error = nullptr);
};
