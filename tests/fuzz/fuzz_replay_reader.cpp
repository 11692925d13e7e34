// Arbitrary bytes as a replay file: the reader must never crash, and a replay it accepts must
// write back to a text it reads again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/InputTape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<InputTape> tape = InputTape::Parse(text, &error);
    if (!tape) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::string written = tape->Text();
    std::optional<InputTape> again = InputTape::Parse(written, &error);
    if (!again || again->Text() != written) std::abort();
    return 0;
}
