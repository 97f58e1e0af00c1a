#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A small deterministic synthesizer for the game's sound effects and music:
// tones (oscillators with a pitch slide, vibrato, an envelope and a simple
// filter) are mixed into one mono buffer and written as 16-bit WAV. The same
// input always renders the same bytes; noise comes from a per-tone seed.
enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Envelope {
    float attack = 0.005f;   // seconds to full volume
    float decay = 0.1f;      // seconds from full volume down to `sustain`
    float sustain = 0.0f;    // level held until the release (0..1)
    float release = 0.05f;   // seconds to silence after the tone's duration
};

struct Tone {
    Wave wave = Wave::Sine;
    float start = 0;          // seconds into the buffer
    float duration = 0.1f;    // seconds until the release begins
    float frequency = 440;    // Hz at the start
    float frequencyEnd = 0;   // Hz at the end of the duration; 0 keeps `frequency`
    float volume = 0.5f;
    Envelope envelope;
    float vibratoHz = 0;
    float vibratoDepth = 0;   // in fractions of the frequency
    float duty = 0.5f;        // square waves
    float lowpass = 1.0f;     // 0..1: 1 lets everything through, smaller is darker
    float highpass = 0.0f;    // 0..1: 0 keeps the lows, larger removes more of them
    uint32_t seed = 1;        // noise
};

class Synth {
public:
    static constexpr int kDefaultSampleRate = 22050;

    explicit Synth(float seconds, int sampleRate = kDefaultSampleRate);

    void Add(const Tone& tone);
    // Scales the mix so its loudest sample reaches `peak` (0..1); silence stays silent.
    void Normalize(float peak);
    // Fades the last `seconds` to silence, so loops and endings never click.
    void FadeOut(float seconds);

    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const { return mix_; }
    std::vector<int16_t> Pcm16() const;
    std::vector<uint8_t> Wav() const;

private:
    int sampleRate_;
    std::vector<float> mix_;
};

// MIDI note number to frequency (69 is A4, 440 Hz).
float NoteFrequency(int note);
// A mono 16-bit PCM WAV file in memory.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& pcm, int sampleRate);

}  // namespace engine
