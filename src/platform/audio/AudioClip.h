#pragma once
// A sound: 16-bit stereo samples at 44.1 kHz. A clip knows its length at once; its samples may
// be made on first use, so headless runs never pay for synthesising music nobody hears.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AudioClip {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

    using Synth = std::function<void(std::vector<int16_t>& interleaved)>;

    // A clip of `frames` sample frames whose samples `synth` writes on first use.
    AudioClip(std::string name, int64_t frames, Synth synth);
    // A clip over ready-made interleaved stereo samples.
    AudioClip(std::string name, std::vector<int16_t> interleaved);

    const std::string& name() const { return name_; }
    int64_t samples() const { return frames_; }  // sample frames per channel
    float length() const { return static_cast<float>(frames_) / static_cast<float>(kFrequency); }
    int frequency() const { return kFrequency; }
    int channels() const { return kChannels; }

    // Interleaved stereo samples, made now if not yet made.
    const std::vector<int16_t>& Data() const;
    bool IsLoaded() const { return loaded_; }

private:
    std::string name_;
    int64_t frames_ = 0;
    Synth synth_;
    mutable std::vector<int16_t> data_;
    mutable bool loaded_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
