/*
 * Makes clips from a synth or from ready samples, and fills the buffer of a synth clip on the
 * first Data call.
 */
#include "platform/audio/AudioClip.h"

AudioClip::AudioClip(std::string name, int64_t frames, Synth synth)
    : name_(std::move(name)), frames_(frames < 0 ? 0 : frames), synth_(std::move(synth)) {}

AudioClip::AudioClip(std::string name, std::vector<int16_t> interleaved)
    : name_(std::move(name)),
      frames_(static_cast<int64_t>(interleaved.size() / kChannels)),
      data_(std::move(interleaved)),
      loaded_(true) {
    // Drops an odd trailing value: 7 values give 3 frames, so 6 stay.
    data_.resize(static_cast<size_t>(frames_) * kChannels);
}

const std::vector<int16_t>& AudioClip::Data() const {
    if (!loaded_) {
        loaded_ = true;
        data_.assign(static_cast<size_t>(frames_) * kChannels, 0);
        if (synth_) synth_(data_);
        // A synth must not change the length the clip promised.
        data_.resize(static_cast<size_t>(frames_) * kChannels);
    }
    return data_;
}
