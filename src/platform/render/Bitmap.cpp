/*
 * Reads and writes PNG files through libpng's simplified interface, whose png_image carries the
 * state and the error text from call to call. Failures return false and fill the error string only
 * if one was passed.
 */
#include "platform/render/Bitmap.h"

#include <cstdio>
#include <cstring>

#include <png.h>

bool Bitmap::SavePng(const std::string& path, std::string* error) const {
    // libpng trusts the dimensions, so the buffer must match them exactly: 2 by 2 pixels need 16
    // bytes.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height * 4) {
        if (error) *error = "empty image";
        return false;
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(width);
    img.height = static_cast<png_uint_32>(height);
    img.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&img, path.c_str(), 0, pixels.data(), width * 4, nullptr)) {
        if (error) *error = std::string("cannot write ") + path + ": " + img.message;
        return false;
    }
    return true;
}

bool Bitmap::LoadPng(const std::string& path, Bitmap& out, std::string* error) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        if (error) *error = std::string("cannot read ") + path + ": " + img.message;
        return false;
    }
    // Set after the header is read, which stores the file's own format here; this asks for
    // conversion to RGBA.
    img.format = PNG_FORMAT_RGBA;
    // Decoding into a local leaves the caller's bitmap unchanged on failure.
    Bitmap result(static_cast<int>(img.width), static_cast<int>(img.height));
    if (!png_image_finish_read(&img, nullptr, result.pixels.data(), result.width * 4, nullptr)) {
        if (error) *error = std::string("cannot decode ") + path + ": " + img.message;
        png_image_free(&img);
        return false;
    }
    out = std::move(result);
    return true;
}
