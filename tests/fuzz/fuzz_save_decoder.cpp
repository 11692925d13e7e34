// Arbitrary bytes as a save file: the decoder and every record reader must neither crash nor
// accept something they cannot write back. A record that reads must survive write-then-read
// unchanged, and its written file must decode again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Company.h"
#include "core/DangeInfo.h"
#include "core/EventInfo.h"
#include "core/Player.h"
#include "core/RecordJson.h"
#include "core/SaveCodec.h"
#include "core/SettingsInfo.h"
#include "core/StoreSave.h"

namespace {
template <class R>
void Check(std::string_view json) {
    std::optional<R> record = RecordJson::FromJson<R>(json);
    if (!record) return;
    const std::string written = RecordJson::ToJson(*record);
    std::optional<std::string> decoded = SaveCodec::Decode(SaveCodec::Encode(written));
    if (!decoded || *decoded != written) std::abort();
    std::optional<R> again = RecordJson::FromJson<R>(written);
    if (!again || !(*again == *record)) std::abort();
    if (RecordJson::ToJson(*again) != written) std::abort();
}

void CheckAll(std::string_view json) {
    Check<Player>(json);
    Check<DangeInfo>(json);
    Check<EventInfo>(json);
    Check<SettingsInfo>(json);
    Check<Company>(json);
    Check<StoreSave>(json);
    Check<ItemInfo>(json);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // As a whole file, through both encoding layers...
    if (std::optional<std::string> json = SaveCodec::Decode(bytes)) {
        CheckAll(*json);
        if (SaveCodec::Base64Decode(SaveCodec::Base64Encode(*json)) != *json) std::abort();
    }
    // ...and as the JSON text itself, which reaches the readers far more often.
    CheckAll(bytes);
    return 0;
}
