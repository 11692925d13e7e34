/*
 * Renders sound effects and music from arithmetic alone, with no sample data, as interleaved
 * 16-bit stereo at 44100 Hz. A table built once pairs each clip's name and length with a function
 * that mixes into a float stereo buffer and with an output gain. A request looks up the name,
 * allocates a silent buffer of that length, runs the function, fades both ends and converts the
 * result. Effects compute their samples in one loop, while tracks lay notes and drum hits at bar
 * positions and echo the whole mix last. Noise state is local to each render, so nothing carries
 * over between calls.
 */
#include "platform/gen/SoundGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {
constexpr float kRate = 44100.0f;
constexpr float kTau = 6.28318531f;

// Float mix bus. Samples add up without a limit here, and ToPcm brings the sum into range. The
// right channel takes its size from the left, so l must stay declared before r.
struct Buffer {
    std::vector<float> l, r;
    explicit Buffer(float seconds) : l(static_cast<size_t>(seconds * kRate)), r(l.size()) {}
    size_t size() const { return l.size(); }
    // Panning only turns down the far side: pan 0.4 gives 0.6 of v on the left and all of it on
    // the right. Writes past the end are dropped.
    void Add(size_t i, float v, float pan = 0.0f) {
        if (i >= l.size()) return;
        l[i] += v * (1.0f - std::max(0.0f, pan));
        r[i] += v * (1.0f + std::min(0.0f, pan));
    }
};

// A small private generator so every sound is the same on every run.
struct Noise {
    // The xorshift steps below would keep a zero state at zero forever, which is why the
    // constructor adds 1 after multiplying the seed.
    uint32_t s;
    explicit Noise(uint32_t seed) : s(seed * 2654435761u + 1u) {}
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Maps the 32-bit state to the range -1 to 1.
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

// Equal temperament around note 69 at 440 Hz; twelve steps down, note 57, gives 220 Hz.
float NoteHz(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// Soft-clipped conversion to 16-bit.
void ToPcm(const Buffer& b, std::vector<int16_t>& out, float gain) {
    // Replaces whatever size out had; the frames are stored left, then right.
    out.resize(b.size() * 2);
    for (size_t i = 0; i < b.size(); ++i) {
        // tanh stays within -1 to 1, so the product stays within 30000 and the cast cannot
        // overflow, however loud the mix is.
        out[2 * i] = static_cast<int16_t>(std::tanh(b.l[i] * gain) * 30000.0f);
        out[2 * i + 1] = static_cast<int16_t>(std::tanh(b.r[i] * gain) * 30000.0f);
    }
}

// Stereo echo: what gives the music and the shots their sense of space.
void Echo(Buffer& b, float delaySeconds, float feedback, float mix) {
    size_t d = static_cast<size_t>(delaySeconds * kRate);
    // Starting at d keeps i - d from wrapping below zero. The delayed samples have already been
    // through this loop, so an echo is echoed again, each repeat scaled by feedback * mix: 0.35
    // and 0.5 give 0.175, then about 0.03.
    for (size_t i = d; i < b.size(); ++i) {
        float l = b.l[i - d], r = b.r[i - d];
        b.l[i] += r * feedback * mix;  // ping-pong
        b.r[i] += l * feedback * mix;
    }
}

// Linear rise over attack, then an exponential fall to about 37% after each further decay seconds.
// Negative time gives silence, which Explosion uses for bursts that have not begun.
float Env(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// ----- effects -----

void KinetickShot(Buffer& b, int v) {
    Noise n(11 + v);
    float lp = 0, ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = i / kRate;
        float f = (180.0f + 40.0f * v) * std::exp(-t * 18.0f) + 60.0f;
        // Phase is summed from the current frequency, not computed as f * t, so the falling pitch
        // bends smoothly. Variant 0 drops from 240 Hz towards 60 Hz.
        ph += kTau * f / kRate;
        // One-pole low-pass: lp moves 35% of the way to each new noise sample, which dulls the
        // hiss.
        lp += (n.Next() - lp) * 0.35f;
        float s = std::sin(ph) * Env(t, 0.002f, 0.05f) * 0.9f + lp * Env(t, 0.001f, 0.025f) * 0.8f;
        b.Add(i, s);
    }
}

void ThermoShot(Buffer& b, int v) {
    Noise n(23 + v);
    float ph = 0, lp = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = i / kRate;
        float f = (900.0f - 150.0f * v) * std::exp(-t * 9.0f) + 120.0f;
        // Phase counts cycles here, not radians, because the sawtooth is built from its fractional
        // part.
        ph += f / kRate;
        float saw = 2.0f * (ph - std::floor(ph)) - 1.0f;
        // The filter closes as the shot fades, its coefficient falling from 0.38 towards 0.08.
        lp += (saw + n.Next() * 0.3f - lp) * (0.08f + 0.3f * std::exp(-t * 12.0f));
        b.Add(i, lp * Env(t, 0.004f, 0.09f) * 0.9f);
    }
}

void ElectroShot(Buffer& b, int v) {
    float ph = 0, ph2 = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = i / kRate;
        // Pitch falls in a straight line, to 40% of its start at 0.22 s. It would reach zero near
        // 0.37 s, so the clip length in Entries has to stay below that.
        float f = (1400.0f + 200.0f * v) * (1.0f - 0.6f * t / 0.22f);
        ph += kTau * (f + 300.0f * std::sin(kTau * 55.0f * t)) / kRate;
        ph2 += kTau * f * 1.5f / kRate;
        float sq = std::sin(ph) > 0 ? 0.5f : -0.5f;
        b.Add(i, (sq * 0.4f + std::sin(ph2) * 0.5f) * Env(t, 0.002f, 0.06f) * 0.7f, v ? 0.2f : -0.2f);
    }
}

void Hit(Buffer& b, int v) {
    Noise n(37 + v);
    float lp = 0, ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = i / kRate;
        // Variant 1 lets more high noise through and starts its tone at 520 Hz instead of 340 Hz.
        lp += (n.Next() - lp) * (v ? 0.5f : 0.25f);
        ph += kTau * (v ? 520.0f : 340.0f) * std::exp(-t * 6.0f) / kRate;
        b.Add(i, lp * Env(t, 0.001f, 0.03f) + std::sin(ph) * Env(t, 0.001f, 0.06f) * 0.5f);
    }
}

void ShieldHit(Buffer& b, int v) {
    float ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = i / kRate;
        // A 30 Hz wobble moves the pitch by 3% either way.
        ph += kTau * (v ? 660.0f : 550.0f) * (1.0f + 0.03f * std::sin(kTau * 30.0f * t)) / kRate;
        b.Add(i, (std::sin(ph) + 0.3f * std::sin(ph * 2.01f)) * Env(t, 0.005f, 0.12f) * 0.45f);
    }
}

void Explosion(Buffer& b, int v) {
    Noise n(51 + v);
    float lp = 0, lp2 = 0, ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = i / kRate;
        // The same closing coefficient drives two low-passes in a row, so the blast turns from a
        // crack into a rumble. Variant 1 closes more slowly.
        float cut = 0.02f + 0.25f * std::exp(-t * (v ? 3.0f : 5.0f));
        lp += (n.Next() - lp) * cut;
        lp2 += (lp - lp2) * cut;
        ph += kTau * (70.0f - 20.0f * v) * std::exp(-t * 2.0f) / kRate;
        float s = lp2 * 2.2f * Env(t, 0.003f, 0.35f + 0.2f * v) + std::sin(ph) * Env(t, 0.002f, 0.25f) * 0.9f;
        // Crackle: a few later bursts.
        for (int k = 1; k <= 3; ++k) {
            // Burst times for variant 0 are 0.12, 0.24 and 0.36 s; variant 1 shifts each by 0.05
            // s.
            float tk = t - 0.12f * k - 0.05f * v;
            s += lp * Env(tk, 0.001f, 0.04f) * 0.6f;
        }
        b.Add(i, s);
    }
    // Runs after the loop because it works in place on the finished mix.
    Echo(b, 0.09f, 0.35f, 0.5f);
}

void Click(Buffer& b, int v) {
    float ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = i / kRate;
        // Variant 1 is a two-tone blip that steps up after 50 ms; variant 0 holds a single pitch.
        float f = v ? (t < 0.05f ? 880.0f : 1320.0f) : 1250.0f;
        ph += kTau * f / kRate;
        b.Add(i, std::sin(ph) * Env(t, 0.001f, v ? 0.05f : 0.018f) * 0.5f);
    }
}

// ----- music -----

struct Voice {
    enum class Kind { Pad, Pluck, Bass, Lead, Bell };
};

// Adds one note. The timbres are simple additive and filtered shapes.
void Note(Buffer& b, Voice::Kind kind, int midi, float start, float length, float vel, float pan) {
    const float f = NoteHz(midi);
    size_t s0 = static_cast<size_t>(start * kRate);
    // Release time after the held length. With the 0.35 factor below, the release gain is down to
    // about 6% when the loop ends.
    float tail = kind == Voice::Kind::Pad ? 1.5f : kind == Voice::Kind::Bell ? 1.8f : 0.35f;
    size_t n = static_cast<size_t>((length + tail) * kRate);
    float ph = 0, lp = 0;
    // A note that runs past the end of the buffer is cut there. start must not be negative, since
    // it is converted to an unsigned index.
    for (size_t k = 0; k < n && s0 + k < b.size(); ++k) {
        float t = k / kRate;
        float rel = t > length ? std::exp(-(t - length) / (tail * 0.35f)) : 1.0f;
        float s = 0;
        ph += f / kRate;
        float p = ph - std::floor(ph);
        switch (kind) {
            case Voice::Kind::Pad: {
                float a = std::min(1.0f, t / 0.8f);
                // Uses the unwrapped phase: partials such as 2.003 do not complete whole turns per
                // cycle, so wrapping would make them jump.
                float x = kTau * ph;
                s = (std::sin(x) + 0.5f * std::sin(x * 2.003f) + 0.25f * std::sin(x * 3.01f) +
                     0.4f * std::sin(x * 1.004f + 0.5f * std::sin(kTau * 0.3f * t))) *
                    a * 0.18f;
                break;
            }
            case Voice::Kind::Pluck: {
                float saw = 2.0f * p - 1.0f;
                lp += (saw - lp) * (0.05f + 0.4f * std::exp(-t * 14.0f));
                s = lp * std::exp(-t * 5.0f) * 0.5f;
                break;
            }
            case Voice::Kind::Bass: {
                float saw = 2.0f * p - 1.0f;
                lp += (saw - lp) * (0.04f + 0.15f * std::exp(-t * 10.0f));
                // The added sine keeps the fundamental strong while the filter closes on the
                // sawtooth, and the 5 ms ramp softens the start.
                s = (lp * 0.8f + std::sin(kTau * ph) * 0.5f) * std::min(1.0f, t / 0.005f) * 0.6f;
                break;
            }
            case Voice::Kind::Lead: {
                // Vibrato fades in over the first 0.3 s, so short notes stay nearly steady.
                float vib = 1.0f + 0.004f * std::sin(kTau * 5.5f * t) * std::min(1.0f, t / 0.3f);
                float sq = std::sin(kTau * ph * vib) + 0.33f * std::sin(3 * kTau * ph * vib) +
                           0.2f * std::sin(5 * kTau * ph * vib);
                lp += (sq - lp) * 0.25f;
                s = lp * std::min(1.0f, t / 0.02f) * 0.22f;
                break;
            }
            case Voice::Kind::Bell: {
                float x = kTau * ph;
                // Phase modulation at 3.5 times the pitch. Its depth decays, so the strike is
                // bright and the ring settles towards a plain sine.
                s = (std::sin(x + 1.5f * std::sin(x * 3.5f) * std::exp(-t * 3.0f))) * std::exp(-t * 2.2f) * 0.25f;
                break;
            }
        }
        b.Add(s0 + k, s * vel * rel, pan);
    }
}

void Kick(Buffer& b, float start, float vel) {
    size_t s0 = static_cast<size_t>(start * kRate);
    float ph = 0;
    for (size_t k = 0; k < static_cast<size_t>(0.35f * kRate) && s0 + k < b.size(); ++k) {
        float t = k / kRate;
        // Pitch drops quickly from 155 Hz towards 45 Hz, which gives the beat its punch.
        ph += kTau * (45.0f + 110.0f * std::exp(-t * 30.0f)) / kRate;
        b.Add(s0 + k, std::sin(ph) * std::exp(-t * 9.0f) * vel);
    }
}

// The generator is shared by reference with the track, so each hit advances it. Adding, removing
// or reordering hits changes the noise in the later ones.
void Snare(Buffer& b, Noise& n, float start, float vel) {
    size_t s0 = static_cast<size_t>(start * kRate);
    float ph = 0, hp = 0, prev = 0;
    for (size_t k = 0; k < static_cast<size_t>(0.25f * kRate) && s0 + k < b.size(); ++k) {
        float t = k / kRate;
        float x = n.Next();
        // One-pole high-pass: it responds to the change between samples and strips the low end
        // from the noise.
        hp = 0.7f * (hp + x - prev);
        prev = x;
        ph += kTau * 190.0f / kRate;
        b.Add(s0 + k, (hp * 0.5f * std::exp(-t * 16.0f) + std::sin(ph) * 0.4f * std::exp(-t * 25.0f)) * vel);
    }
}

void Hat(Buffer& b, Noise& n, float start, float vel, float pan) {
    size_t s0 = static_cast<size_t>(start * kRate);
    float hp = 0, prev = 0;
    for (size_t k = 0; k < static_cast<size_t>(0.06f * kRate) && s0 + k < b.size(); ++k) {
        float t = k / kRate;
        float x = n.Next();
        hp = 0.5f * (hp + x - prev);
        prev = x;
        b.Add(s0 + k, hp * std::exp(-t * 60.0f) * vel * 0.35f, pan);
    }
}

// Chords as MIDI roots and a minor/major flag; voiced around middle C.
struct Chord {
    // Semitones above the base passed to Triad.
    int root;
    bool minor;
};
// Root, third and fifth in that order, which the arpeggio and riff tables index as 0, 1 and 2.
// Root 9 minor on base 48 gives 57, 60, 64.
std::vector<int> Triad(Chord c, int base) {
    int third = c.minor ? 3 : 4;
    return {base + c.root, base + c.root + third, base + c.root + 7};
}

void MenuTrack(Buffer& b, int variant) {
    // Slow, spacious: pad chords, a soft arpeggio and a bell melody over the top.
    const std::vector<Chord> progs[2] = {
        {{9, true}, {5, false}, {0, false}, {7, false}},   // Am F C G
        {{2, true}, {10, false}, {5, false}, {0, false}},  // Dm Bb F C
    };
    const auto& prog = progs[variant % 2];
    const float bpm = variant ? 72.0f : 78.0f;
    const float beat = 60.0f / bpm;
    const float bar = beat * 4;
    Noise n(71 + variant);
    // Rounds down to whole bars. The 2 seconds Entries adds are shorter than a bar, so they hold
    // only release tails and echo.
    int bars = static_cast<int>(b.size() / kRate / bar);
    const int scale[7] = {0, 2, 3, 5, 7, 8, 10};
    int melodyNote = 4;
    for (int k = 0; k < bars; ++k) {
        Chord c = prog[k % prog.size()];
        float t0 = k * bar;
        // Pan comes from the note number, spreading the chord: 57 and 60 go to -0.3, 64 to the
        // centre.
        for (int m : Triad(c, 48)) Note(b, Voice::Kind::Pad, m, t0, bar * 0.95f, 0.9f, (m % 3 - 1) * 0.3f);
        Note(b, Voice::Kind::Bass, 36 + c.root, t0, bar * 0.9f, 0.35f, 0.0f);
        std::vector<int> tri = Triad(c, 60);
        if (k >= 2) {
            const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
            for (int s = 0; s < 8; ++s)
                Note(b, Voice::Kind::Pluck, tri[pattern[s]] + (s == 5 ? 12 : 0), t0 + s * beat * 0.5f, beat * 0.4f,
                     0.45f, s % 2 ? 0.4f : -0.4f);
        }
        // The melody enters at bar 4 and rests for the last two bars of each group of eight.
        if (k >= 4 && k % 8 < 6) {
            for (int s = 0; s < 2; ++s) {
                // Random walk of at most two scale steps, kept across bars. The clamp to 0 to 9
                // bounds deg and oct for the lookup below.
                melodyNote = std::clamp(melodyNote + static_cast<int>(n.Next() * 2.9f), 0, 9);
                int deg = melodyNote % 7, oct = melodyNote / 7;
                int rootKey = variant ? 2 : 9;
                // Variant 0 with melodyNote 8 has deg 1 and oct 1, giving 72 + 9 + 2 + 12 - 12 =
                // 83.
                Note(b, Voice::Kind::Bell, 72 + rootKey + scale[deg] + 12 * oct - 12, t0 + s * beat * 2 + beat * 0.5f,
                     beat * 1.2f, 0.5f, n.Next() * 0.5f);
            }
        }
    }
    Echo(b, beat * 0.75f, 0.45f, 0.6f);
}

void BattleTrack(Buffer& b, int variant) {
    // Driving: a pulsing bass on eighths, drums, stabs and a lead riff in minor.
    const std::vector<Chord> progs[2] = {
        {{4, true}, {0, false}, {7, false}, {2, false}},  // Em C G D
        {{9, true}, {7, false}, {5, false}, {4, false}},  // Am G F E
    };
    const auto& prog = progs[variant % 2];
    const float bpm = variant ? 132.0f : 124.0f;
    const float beat = 60.0f / bpm;
    const float bar = beat * 4;
    Noise n(91 + variant);
    int bars = static_cast<int>(b.size() / kRate / bar);
    for (int k = 0; k < bars; ++k) {
        // Each chord lasts two bars, so the progression repeats every eight.
        Chord c = prog[(k / 2) % prog.size()];
        float t0 = k * bar;
        bool intro = k < 4;
        // Bars 12 and 13 of every sixteen drop the bass, kick and snare, while the hats, riff and
        // a louder pad carry on.
        bool breakdown = k % 16 >= 12 && k % 16 < 14;
        for (int e = 0; e < 8; ++e) {
            int oct = (e == 3 || e == 7) ? 12 : 0;
            // The bases 28, 52, 64 and 76 - 12 all lie the same distance above a C. Moving one
            // part by anything but whole octaves would put it out of key with the others.
            if (!breakdown) Note(b, Voice::Kind::Bass, 28 + c.root + oct, t0 + e * beat * 0.5f, beat * 0.35f, 0.7f, 0);
        }
        if (!intro && !breakdown) {
            for (int q = 0; q < 4; ++q) Kick(b, t0 + q * beat, 0.9f);
            Snare(b, n, t0 + beat, 0.8f);
            Snare(b, n, t0 + 3 * beat, 0.8f);
            if (k % 4 == 3) Snare(b, n, t0 + 3.5f * beat, 0.5f);
        }
        for (int s = 0; s < 8; ++s)
            Hat(b, n, t0 + s * beat * 0.5f + beat * 0.25f, intro ? 0.5f : 0.9f, s % 2 ? 0.3f : -0.3f);
        for (int m : Triad(c, 52)) Note(b, Voice::Kind::Pad, m, t0, bar, breakdown ? 0.9f : 0.45f, 0);
        if (!intro) {
            std::vector<int> tri = Triad(c, 64);
            const int riff[2][8] = {{0, 2, 1, 2, 0, 2, 1, 0}, {2, 1, 0, 1, 2, 0, 1, 2}};
            for (int s = 0; s < 8; ++s)
                if (s != 3 && s != 6)
                    Note(b, Voice::Kind::Pluck, tri[riff[variant][s]] + (s == 4 ? 12 : 0), t0 + s * beat * 0.5f,
                         beat * 0.3f, 0.4f, s % 2 ? 0.35f : -0.35f);
        }
        // Bars 8 to 11 fail the odd-section test and 12 to 15 fail the range test, so the first
        // bars to pass are 20 to 23.
        if (k >= 8 && k % 16 < 12 && (k / 4) % 2 == 1) {
            // A lead phrase every other section.
            int root = 76 + c.root - 12;
            // Semitones above the chord root. Adding k to the index starts the phrase one note
            // later in each bar.
            const int phrase[4] = {0, 3, 7, 5};
            for (int s = 0; s < 4; ++s)
                Note(b, Voice::Kind::Lead, root + phrase[(s + k) % 4] + (c.minor ? 0 : 0), t0 + s * beat, beat * 0.8f,
                     0.8f, 0.1f);
        }
    }
    Echo(b, beat * 0.75f, 0.3f, 0.45f);
}

struct Entry {
    SoundGenerator::Recipe recipe;
    std::function<void(Buffer&)> make;
    // Applied inside the tanh in ToPcm, so raising it adds saturation as well as loudness.
    float gain;
};

// Built on the first call and constant afterwards, so returned references stay valid.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> e;
        const char* types[3] = {"Kinetick", "Thermo", "Electro"};
        // types, shots and shotLen are matched by index and must keep the same order.
        void (*shots[3])(Buffer&, int) = {KinetickShot, ThermoShot, ElectroShot};
        const float shotLen[3] = {0.25f, 0.35f, 0.3f};
        for (int t = 0; t < 3; ++t)
            for (int v = 0; v < 2; ++v)
                e.push_back({{std::string("Sounds/Shot/") + types[t] + "/" + std::to_string(v), shotLen[t]},
                             [f = shots[t], v](Buffer& b) { f(b, v); },
                             0.8f});
        for (int v = 0; v < 2; ++v) {
            e.push_back({{"Sounds/Hit/" + std::to_string(v), 0.25f}, [v](Buffer& b) { Hit(b, v); }, 0.8f});
            e.push_back({{"Sounds/ShieldHit/" + std::to_string(v), 0.5f}, [v](Buffer& b) { ShieldHit(b, v); }, 0.8f});
            e.push_back({{"Sounds/Explosion/" + std::to_string(v), 2.0f}, [v](Buffer& b) { Explosion(b, v); }, 0.9f});
            e.push_back({{"Sounds/UI/Click/" + std::to_string(v), 0.15f}, [v](Buffer& b) { Click(b, v); }, 0.8f});
        }
        for (int v = 0; v < 2; ++v) {
            // Whole bars, a little over a minute.
            float menuBar = 4 * 60.0f / (v ? 72.0f : 78.0f);
            float battleBar = 4 * 60.0f / (v ? 132.0f : 124.0f);
            e.push_back({{"Music/Menu/" + std::to_string(v), menuBar * std::ceil(64.0f / menuBar) + 2.0f},
                         [v](Buffer& b) { MenuTrack(b, v); },
                         0.7f});
            e.push_back({{"Music/Battle/" + std::to_string(v), battleBar * std::ceil(64.0f / battleBar)},
                         [v](Buffer& b) { BattleTrack(b, v); },
                         0.6f});
        }
        return e;
    }();
    return entries;
}
}  // namespace

// Lists names and lengths without rendering any audio.
const std::vector<SoundGenerator::Recipe>& SoundGenerator::Recipes() {
    static const std::vector<Recipe> recipes = [] {
        std::vector<Recipe> r;
        for (const Entry& e : Entries()) r.push_back(e.recipe);
        return r;
    }();
    return recipes;
}

// Renders afresh on each call. An unknown name returns false and leaves out untouched; the match
// is exact.
bool SoundGenerator::Synthesize(const std::string& name, std::vector<int16_t>& out) {
    for (const Entry& e : Entries())
        if (e.recipe.name == name) {
            Buffer b(e.recipe.seconds);
            e.make(b);
            // A short fade at both ends keeps clips from clicking.
            size_t fade = std::min<size_t>(b.size() / 2, 64);
            for (size_t i = 0; i < fade; ++i) {
                float g = static_cast<float>(i) / static_cast<float>(fade);
                b.l[i] *= g;
                b.r[i] *= g;
                b.l[b.size() - 1 - i] *= g;
                b.r[b.size() - 1 - i] *= g;
            }
            ToPcm(b, out, e.gain);
            return true;
        }
    return false;
}
