#pragma once
// The outer encoding of save files: the file holds the Base64 text (standard alphabet, '='
// padding, no line breaks) of the UTF-8 bytes of the record's JSON text.
#include <optional>
#include <string>
#include <string_view>

class SaveCodec {
public:
    static std::string Encode(std::string_view json);
    // The JSON text of a file's bytes, or nothing when they are not Base64 of UTF-8 text.
    static std::optional<std::string> Decode(std::string_view fileBytes);

    static std::string Base64Encode(std::string_view bytes);
    // Strict standard alphabet with '=' padding; ASCII white space (which hand-edited files
    // pick up) is skipped.
    static std::optional<std::string> Base64Decode(std::string_view text);
    static bool IsValidUtf8(std::string_view bytes);
    // Replaces every ill-formed sequence with U+FFFD so that whatever is written stays text.
    static std::string SanitizeUtf8(std::string_view bytes);
};
