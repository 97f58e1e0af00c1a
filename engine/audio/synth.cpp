/*
 * Renders tones into a float buffer and turns the result into 16-bit mono PCM or a WAV. Each Add
 * runs an oscillator, then the filters, then volume and envelope, and sums onto what is already
 * there, so tones may overlap. Normalize and FadeOut act only on what has been mixed so far, so
 * they belong after the last Add. Values outside -1..1 stay in the buffer until Pcm16 clamps them.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// xorshift32: a fixed sequence per seed, so a noise tone renders identically every time.
float NextNoise(uint32_t& state) {
    // The state must not be 0, since shifts and xors would keep it there; the result lies in
    // -1..1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float EnvelopeAt(const Envelope& e, float t, float duration) {
    if (t < 0) return 0;
    float level;
    if (t < e.attack) {
        level = e.attack > 0 ? t / e.attack : 1.0f;
    } else if (t < e.attack + e.decay) {
        const float k = (t - e.attack) / e.decay;
        level = 1.0f + (e.sustain - 1.0f) * k;
    } else {
        level = e.sustain;
    }
    // The nested call passes a duration past its t, so it returns the plain level and goes no
    // deeper. With attack 0.1, duration 0.05 and release 0.05, the tone is held at 0.5; at t =
    // 0.075 half the release is over, giving 0.25.
    if (t > duration) {
        // release from wherever the tone stood when its duration ended
        const float held = EnvelopeAt(e, duration, duration + 1.0f);
        const float r = e.release > 0 ? (t - duration) / e.release : 1.0f;
        return r >= 1.0f ? 0.0f : held * (1.0f - r);
    }
    return level;
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xff));
}

}  // namespace

// Each 12 notes double the frequency: 81 gives 880 Hz.
float NoteFrequency(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

Synth::Synth(float seconds, int sampleRate)
    : sampleRate_(std::max(1000, sampleRate)),
      mix_(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate_)), 0.0f) {}

void Synth::Add(const Tone& tone) {
    const float rate = static_cast<float>(sampleRate_);
    const long first = std::lround(std::max(0.0f, tone.start) * rate);
    const long length = std::lround((tone.duration + tone.envelope.release) * rate);
    // The release runs past the duration, and whatever falls beyond the buffer is cut.
    const long last = std::min<long>(static_cast<long>(mix_.size()), first + length);
    const float endFrequency = tone.frequencyEnd > 0 ? tone.frequencyEnd : tone.frequency;
    float phase = 0;
    float low = 0, lowOfHigh = 0;
    uint32_t noise = tone.seed ? tone.seed : 1u;
    float heldNoise = 0;
    for (long i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / rate;
        // k stops at 1, so the release stays at the end frequency; a slide from 440 to 1760 is at
        // 880 when k is 0.5.
        const float k = tone.duration > 0 ? std::clamp(t / tone.duration, 0.0f, 1.0f) : 1.0f;
        // exponential slide sounds even across octaves
        float frequency = tone.frequency * std::pow(endFrequency / tone.frequency, k);
        if (tone.vibratoDepth > 0) frequency *= 1.0f + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        // A phase lower than the previous one marks a new cycle, which is when noise draws its
        // next value.
        const float previous = phase;
        // Phase counts cycles and is accumulated rather than computed from t, so the wave stays
        // continuous while the frequency changes.
        phase += frequency / rate;
        phase -= std::floor(phase);
        float v = 0;
        switch (tone.wave) {
            case Wave::Sine: v = std::sin(kTwoPi * phase); break;
            case Wave::Triangle: v = 4.0f * std::fabs(phase - 0.5f) - 1.0f; break;
            case Wave::Square: v = phase < tone.duty ? 1.0f : -1.0f; break;
            case Wave::Saw: v = 2.0f * phase - 1.0f; break;
            case Wave::Noise:
                // a new random value each cycle: the frequency sets the colour of the noise
                if (phase < previous || frequency >= rate * 0.5f) heldNoise = NextNoise(noise);
                v = heldNoise;
                break;
        }
        // Moves this share of the way to the input each sample: 1 passes it unchanged, 0.25
        // smooths a sudden step over several samples.
        low += tone.lowpass * (v - low);
        v = low;
        if (tone.highpass > 0) {
            // Tracks the slow part of the signal, which is then subtracted to leave the highs.
            lowOfHigh += (1.0f - tone.highpass) * (v - lowOfHigh);
            v -= lowOfHigh;
        }
        mix_[static_cast<size_t>(i)] += v * tone.volume * EnvelopeAt(tone.envelope, t, tone.duration);
    }
}

void Synth::Normalize(float peak) {
    float loudest = 0;
    for (float s : mix_) loudest = std::max(loudest, std::fabs(s));
    // Near silence is left alone, as the gain would be huge or a division by zero.
    if (loudest <= 1e-6f) return;
    const float gain = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& s : mix_) s *= gain;
}

void Synth::FadeOut(float seconds) {
    const size_t n = std::min(mix_.size(), static_cast<size_t>(std::max(0.0f, seconds) * sampleRate_));
    // i counts back from the end: with n = 4 the last four samples are scaled by 0.75, 0.5, 0.25
    // and 0.
    for (size_t i = 0; i < n; ++i) mix_[mix_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

// Using 32767 for both signs keeps the scale symmetric: -1 becomes -32767.
std::vector<int16_t> Synth::Pcm16() const {
    std::vector<int16_t> out(mix_.size());
    for (size_t i = 0; i < mix_.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(mix_[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

std::vector<uint8_t> Synth::Wav() const { return EncodeWav(Pcm16(), sampleRate_); }

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& pcm, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : {'R', 'I', 'F', 'F'}) out.push_back(static_cast<uint8_t>(c));
    PutLe(out, 36 + dataBytes, 4);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(static_cast<uint8_t>(c));
    PutLe(out, 16, 4);                                      // format chunk size
    PutLe(out, 1, 2);                                       // PCM
    PutLe(out, 1, 2);                                       // mono
    PutLe(out, static_cast<uint32_t>(sampleRate), 4);
    PutLe(out, static_cast<uint32_t>(sampleRate) * 2, 4);   // bytes per second
    PutLe(out, 2, 2);                                       // bytes per frame
    PutLe(out, 16, 2);                                      // bits per sample
    for (char c : {'d', 'a', 't', 'a'}) out.push_back(static_cast<uint8_t>(c));
    PutLe(out, dataBytes, 4);
    for (int16_t s : pcm) PutLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace engine
