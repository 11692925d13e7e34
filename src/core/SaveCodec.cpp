/*
 * Wraps JSON text in Base64 for a save file and unwraps it again, keeping the text valid UTF-8 on
 * both ways. Encode repairs ill-formed bytes before wrapping them, while Decode repairs nothing
 * and gives no result if either layer is malformed. Validation and repair both rely on
 * SequenceLength, which judges one sequence at a time.
 */
#include "core/SaveCodec.h"

#include <cstdint>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The inverse of kAlphabet: the offsets 0, 26, 52, 62 and 63 are positions in that table, so the
// two must change together. Padding gives -1 too, so the decoder handles '=' before calling this.
int SextetOf(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0.
size_t SequenceLength(std::string_view s) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    // The first byte is read without a size check, so callers must pass a non-empty view.
    unsigned char c = b(0);
    if (c < 0x80) return 1;
    size_t n;
    uint32_t cp;
    // C0 and C1 are left out because they could only begin overlong forms. They get 0, as does a
    // continuation byte standing first.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}
}  // namespace

std::string SaveCodec::Base64Encode(std::string_view bytes) {
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended into the other
    // bits of the group.
    auto at = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" becomes 0x4D616E, which splits into 19, 22, 5 and 46, written as "TWFu".
        uint32_t v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        uint32_t v = at(i) << 16;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = at(i) << 16 | at(i + 1) << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> SaveCodec::Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (unsigned char c : text)
        if (!IsSpace(c)) clean += static_cast<char>(c);
    // Counted after white space is dropped, so line breaks do not matter. Empty text passes and
    // decodes to an empty string, not to a failure.
    if (clean.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        int s[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            unsigned char c = static_cast<unsigned char>(clean[i + k]);
            if (c == '=') {
                // Padding only at the very end, only in the last two places, and nothing after it.
                if (!last || k < 2) return std::nullopt;
                ++pad;
                s[k] = 0;
            } else {
                if (pad > 0) return std::nullopt;
                s[k] = SextetOf(c);
                if (s[k] < 0) return std::nullopt;
            }
        }
        uint32_t v = static_cast<uint32_t>(s[0]) << 18 | static_cast<uint32_t>(s[1]) << 12 |
                     static_cast<uint32_t>(s[2]) << 6 | static_cast<uint32_t>(s[3]);
        out += static_cast<char>(v >> 16 & 0xFF);
        // Each '=' drops one byte from the end: "TQ==" has two, so only the first byte, "M", is
        // written.
        if (pad < 2) out += static_cast<char>(v >> 8 & 0xFF);
        if (pad < 1) out += static_cast<char>(v & 0xFF);
    }
    return out;
}

bool SaveCodec::IsValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        size_t n = SequenceLength(bytes);
        if (n == 0) return false;
        bytes.remove_prefix(n);
    }
    return true;
}

std::string SaveCodec::SanitizeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        size_t n = SequenceLength(bytes);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a valid sequence right after a bad byte is kept.
            n = 1;
        } else {
            out.append(bytes.substr(0, n));
        }
        bytes.remove_prefix(n);
    }
    return out;
}

std::string SaveCodec::Encode(std::string_view json) {
    return Base64Encode(SanitizeUtf8(json));
}

std::optional<std::string> SaveCodec::Decode(std::string_view fileBytes) {
    // A text editor may have added a byte-order mark to either layer.
    if (fileBytes.substr(0, kBom.size()) == kBom) fileBytes.remove_prefix(kBom.size());
    if (!IsValidUtf8(fileBytes)) return std::nullopt;
    std::optional<std::string> json = Base64Decode(fileBytes);
    if (!json || !IsValidUtf8(*json)) return std::nullopt;
    // The mark is itself valid UTF-8, so it passes the check above and has to be removed
    // separately.
    if (std::string_view(*json).substr(0, kBom.size()) == kBom) json->erase(0, kBom.size());
    return json;
}
