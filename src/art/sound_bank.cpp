/*
 * Synthesises the game's sound effects and music from code and returns them as WAV bytes. Two
 * tables, built on first use, map each name to a recipe; Render strips the folder from an asset
 * path, picks the table and runs the recipe found there. Effect recipes add tones to a Synth and
 * end in Finish, while songs are described as data and go through Play. The name lists and the
 * membership tests read the same tables, so a listed name has a recipe. Results are not cached:
 * each render call synthesises the sound again.
 */
#include "src/art/sound_bank.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/audio/synth.h"

namespace drumfield {
namespace {

using engine::Envelope;
using engine::NoteFrequency;
using engine::Synth;
using engine::Tone;
using engine::Wave;

constexpr float kEffectPeak = 0.8f;
constexpr float kMusicPeak = 0.7f;

// Sets only the basic fields; end frequency, filters, seed, vibrato and duty keep Tone's defaults
// until a helper below or the caller changes them. Times are in seconds, counted from the start of
// the sound.
Tone Make(Wave wave, float start, float duration, float frequency, float volume, Envelope envelope = {}) {
    Tone t;
    t.wave = wave;
    t.start = start;
    t.duration = duration;
    t.frequency = frequency;
    t.volume = volume;
    t.envelope = envelope;
    return t;
}

// Like Filtered and Seeded, takes the tone by value and returns the changed copy, so the calls
// nest. Each sets different fields, so their nesting order does not matter.
Tone Slide(Tone t, float to) {
    t.frequencyEnd = to;
    return t;
}

// Both filter fields are written on every call, so leaving out `highpass` puts it back to 0.
Tone Filtered(Tone t, float lowpass, float highpass = 0) {
    t.lowpass = lowpass;
    t.highpass = highpass;
    return t;
}

Tone Seeded(Tone t, uint32_t seed) {
    t.seed = seed;
    return t;
}

// Zero sustain makes a struck sound that dies away over `decay`; Held keeps a level for the length
// of the tone instead.
Envelope Pluck(float decay) { return Envelope{0.002f, decay, 0.0f, 0.02f}; }
Envelope Held(float attack, float sustain, float release) { return Envelope{attack, 0.05f, sustain, release}; }

// Call it last, once every tone is in: Normalize works on the complete mix, the short fade then
// closes its end, and Wav must come after both.
std::vector<uint8_t> Finish(Synth& s, float peak = kEffectPeak) {
    s.Normalize(peak);
    s.FadeOut(0.01f);
    return s.Wav();
}

// Variants of one family differ by pitch and length, deterministically by number.
float Vary(int n, float spread) { return 1.0f + spread * static_cast<float>((n * 37) % 11 - 5) / 5.0f; }

// --- effects ------------------------------------------------------------------
std::vector<uint8_t> Click() {
    Synth s(0.06f);
    s.Add(Slide(Make(Wave::Sine, 0, 0.03f, 1400, 0.8f, Pluck(0.03f)), 900));
    s.Add(Filtered(Make(Wave::Noise, 0, 0.005f, 20000, 0.3f, Pluck(0.006f)), 1.0f, 0.6f));
    return Finish(s);
}

std::vector<uint8_t> Error() {
    Synth s(0.32f);
    s.Add(Filtered(Make(Wave::Square, 0, 0.11f, 196, 0.5f, Held(0.005f, 0.8f, 0.03f)), 0.25f));
    s.Add(Filtered(Make(Wave::Square, 0.15f, 0.13f, 147, 0.5f, Held(0.005f, 0.8f, 0.04f)), 0.25f));
    return Finish(s);
}

// The envelope scales with `seconds`: 40% attack and 50% decay, so the noise swells and fades
// within its length. A positive `body` adds a sine sweep at a twentieth of the noise frequencies;
// "quick" sweeps noise from 900 to 4000 and its sine from 45 to 200 Hz.
std::vector<uint8_t> Whoosh(float seconds, float from, float to, uint32_t seed, float body = 0.0f) {
    Synth s(seconds + 0.05f);
    Tone n = Seeded(Make(Wave::Noise, 0, seconds, from, 0.7f, Envelope{seconds * 0.4f, seconds * 0.5f, 0, 0.04f}),
                    seed);
    s.Add(Filtered(Slide(n, to), 0.5f, 0.2f));
    if (body > 0) s.Add(Slide(Make(Wave::Sine, 0, seconds, from / 20, body, Pluck(seconds)), to / 20));
    return Finish(s);
}

std::vector<uint8_t> Chime(std::initializer_list<int> notes, float step, float decay, Wave wave = Wave::Triangle,
                           float volume = 0.5f) {
    // Leaves room for the last note to die away. "upgrade" has five notes, step 0.07 and decay
    // 0.45, which makes 0.85 s; its last note starts at 0.28 and ends at 0.73.
    const float total = step * static_cast<float>(notes.size()) + decay + 0.05f;
    Synth s(total);
    float at = 0;
    for (int note : notes) {
        s.Add(Make(wave, at, decay, NoteFrequency(note), volume, Pluck(decay)));
        // A quieter sine an octave up, decaying sooner than the note, brightens the attack.
        s.Add(Make(Wave::Sine, at, decay, NoteFrequency(note + 12), volume * 0.3f, Pluck(decay * 0.7f)));
        at += step;
    }
    return Finish(s);
}

// Scatters `count` short notes evenly over `length`, with pitches that depend only on `seed`. It
// adds to the caller's Synth and does not finish it, so the caller must leave 0.12 s after the
// last start: in Spawn that note begins at about 0.54 s and ends at 0.66, inside the 0.8 s buffer.
void Sparkle(Synth& s, float start, float length, int count, uint32_t seed) {
    uint32_t state = seed;
    for (int i = 0; i < count; ++i) {
        // Unsigned overflow is intended: the generator works modulo 2^32. The note is taken from
        // the top byte because the low bits of such a generator repeat quickly; the remainder
        // keeps it within 84 to 97.
        state = state * 1664525u + 1013904223u;
        const int note = 84 + static_cast<int>((state >> 24) % 14);
        const float at = start + length * static_cast<float>(i) / static_cast<float>(count);
        s.Add(Make(Wave::Sine, at, 0.12f, NoteFrequency(note), 0.18f, Pluck(0.12f)));
    }
}

// Vary returns a factor within 1 ± spread. For n = 1 it is 1 - 0.2 * spread, so the thud starts at
// 150 * 0.97 = 145.5 Hz; for n = 5 it is 1 + 0.8 * spread, giving 168 Hz. The noise seed also
// moves with n, so variants differ in texture too.
std::vector<uint8_t> Thud(int n) {  // common/damage
    Synth s(0.25f);
    s.Add(Slide(Make(Wave::Sine, 0, 0.14f, 150 * Vary(n, 0.15f), 0.9f, Pluck(0.14f)), 55));
    s.Add(Seeded(Filtered(Make(Wave::Noise, 0, 0.05f, 9000, 0.5f, Pluck(0.05f)), 0.5f), 40u + n));
    return Finish(s);
}

// The start frequency uses n + 3 so that it does not rise and fall in step with the end frequency.
// Swing 1 lasts 0.173 s and sweeps from 1500 to 4750.
std::vector<uint8_t> Swing(int n) {  // common/swing
    return Whoosh(0.18f * Vary(n, 0.2f), 1500 * Vary(n + 3, 0.2f), 5000 * Vary(n, 0.25f), 60u + n);
}

std::vector<uint8_t> WoodKnock(int n) {  // tree/damage
    Synth s(0.2f);
    s.Add(Make(Wave::Triangle, 0, 0.08f, 320 * Vary(n, 0.15f), 0.8f, Pluck(0.08f)));
    // The same Vary factor as the tone above keeps this one exactly an octave higher in every
    // variant.
    s.Add(Make(Wave::Sine, 0, 0.06f, 640 * Vary(n, 0.15f), 0.3f, Pluck(0.05f)));
    s.Add(Seeded(Filtered(Make(Wave::Noise, 0, 0.03f, 6000, 0.5f, Pluck(0.03f)), 0.6f), 80u + n));
    return Finish(s);
}

std::vector<uint8_t> TreeFall(int n) {  // tree/die
    Synth s(1.0f);
    Tone creak = Make(Wave::Saw, 0, 0.45f, 90 * Vary(n, 0.1f), 0.35f, Held(0.05f, 0.8f, 0.1f));
    creak.vibratoHz = 23;
    creak.vibratoDepth = 0.2f;
    s.Add(Filtered(Slide(creak, 60), 0.2f));
    // The crash and the low thump both start at 0.45 s, where the creak ends; change the creak's
    // length and these two starts must follow.
    s.Add(Seeded(Filtered(Make(Wave::Noise, 0.45f, 0.35f, 4000, 0.8f, Pluck(0.4f)), 0.3f), 90u + n));
    s.Add(Slide(Make(Wave::Sine, 0.45f, 0.3f, 90, 0.9f, Pluck(0.3f)), 40));
    return Finish(s);
}

std::vector<uint8_t> GoblinYell(int n) {
    Synth s(0.5f);
    Tone yell = Make(Wave::Square, 0, 0.32f * Vary(n, 0.15f), 520 * Vary(n, 0.12f), 0.45f, Held(0.02f, 0.8f, 0.08f));
    yell.duty = 0.3f;
    yell.vibratoHz = 11;
    yell.vibratoDepth = 0.06f;
    // Slides upwards, with n + 1 varying the end pitch separately from the start: yell 1 goes from
    // about 508 to 879 Hz.
    s.Add(Filtered(Slide(yell, 820 * Vary(n + 1, 0.12f)), 0.35f));
    s.Add(Seeded(Filtered(Make(Wave::Noise, 0, 0.3f, 3000, 0.12f, Held(0.02f, 0.7f, 0.08f)), 0.4f), 100u + n));
    return Finish(s);
}

std::vector<uint8_t> TrollRoar(int n) {
    Synth s(0.9f);
    Tone roar = Make(Wave::Saw, 0, 0.6f * Vary(n, 0.1f), 120 * Vary(n, 0.1f), 0.6f, Held(0.06f, 0.9f, 0.15f));
    roar.vibratoHz = 7;
    roar.vibratoDepth = 0.05f;
    s.Add(Filtered(Slide(roar, 75), 0.18f));
    s.Add(Seeded(Filtered(Make(Wave::Noise, 0, 0.6f, 1500, 0.35f, Held(0.06f, 0.8f, 0.15f)), 0.15f), 110u + n));
    return Finish(s);
}

std::vector<uint8_t> RockImpact(int n) {  // damage/bullet_impact_rock_0N
    Synth s(0.16f);
    s.Add(Seeded(Filtered(Make(Wave::Noise, 0, 0.04f * Vary(n, 0.3f), 16000, 0.8f, Pluck(0.05f)), 0.9f, 0.5f),
                 120u + n));
    s.Add(Slide(Make(Wave::Triangle, 0, 0.05f, 900 * Vary(n, 0.25f), 0.4f, Pluck(0.05f)), 500));
    return Finish(s);
}

std::vector<uint8_t> Page(int n) {
    Synth s(0.3f);
    Tone flip = Seeded(Make(Wave::Noise, 0, 0.16f * Vary(n, 0.2f), 7000 * Vary(n, 0.2f), 0.6f,
                            Envelope{0.05f, 0.1f, 0, 0.05f}),
                       130u + n);
    s.Add(Filtered(Slide(flip, 12000), 0.6f, 0.4f));
    return Finish(s);
}

std::vector<uint8_t> Coin(int n) {
    Synth s(0.35f);
    // All three partials are derived from this one base, so a variant shifts the whole coin
    // without changing its ring. The third comes in 0.06 s late, as a second clink.
    const float base = 1900 * Vary(n, 0.1f);
    s.Add(Make(Wave::Sine, 0, 0.25f, base, 0.5f, Pluck(0.25f)));
    s.Add(Make(Wave::Sine, 0, 0.2f, base * 1.5f, 0.35f, Pluck(0.2f)));
    s.Add(Make(Wave::Sine, 0.06f, 0.22f, base * 1.34f, 0.4f, Pluck(0.22f)));
    return Finish(s);
}

std::vector<uint8_t> Explosion() {
    Synth s(1.1f);
    s.Add(Seeded(Filtered(Make(Wave::Noise, 0, 0.9f, 12000, 0.9f, Pluck(0.9f)), 0.25f), 7));
    s.Add(Slide(Make(Wave::Sine, 0, 0.5f, 110, 1.0f, Pluck(0.5f)), 35));
    s.Add(Seeded(Filtered(Make(Wave::Noise, 0.05f, 0.5f, 3000, 0.4f, Pluck(0.5f)), 0.1f), 8));
    return Finish(s);
}

std::vector<uint8_t> Spawn() {
    Synth s(0.8f);
    s.Add(Slide(Make(Wave::Sine, 0, 0.45f, 300, 0.5f, Held(0.05f, 0.7f, 0.2f)), 1200));
    s.Add(Slide(Make(Wave::Triangle, 0.05f, 0.4f, 450, 0.25f, Held(0.05f, 0.6f, 0.2f)), 1800));
    Sparkle(s, 0.15f, 0.45f, 7, 11);
    return Finish(s);
}

std::vector<uint8_t> LionShield() {
    Synth s(1.3f);
    // Higher partials are quieter: 523 Hz gets volume 0.45 and 2093 Hz about 0.19. Since 1310 and
    // 2770 are not whole multiples of 523, the result rings like metal rather than like a musical
    // note.
    for (float f : {523.0f, 1310.0f, 2093.0f, 2770.0f})
        s.Add(Make(Wave::Sine, 0, 1.1f, f, 0.35f * 523.0f / f + 0.1f, Pluck(1.1f)));
    Tone roar = Make(Wave::Saw, 0, 0.5f, 140, 0.35f, Held(0.05f, 0.8f, 0.2f));
    roar.vibratoHz = 9;
    roar.vibratoDepth = 0.04f;
    s.Add(Filtered(Slide(roar, 100), 0.15f));
    return Finish(s);
}

std::vector<uint8_t> IcePeaks() {
    Synth s(1.0f);
    s.Add(Seeded(Filtered(Make(Wave::Noise, 0, 0.12f, 18000, 0.8f, Pluck(0.12f)), 1.0f, 0.6f), 21));
    Sparkle(s, 0.02f, 0.5f, 10, 23);
    for (int note : {88, 93, 96})
        s.Add(Make(Wave::Triangle, 0.05f, 0.6f, NoteFrequency(note), 0.2f, Pluck(0.6f)));
    return Finish(s);
}

std::vector<uint8_t> Rage() {
    Synth s(1.0f);
    Tone growl = Make(Wave::Saw, 0, 0.7f, 85, 0.6f, Held(0.08f, 0.9f, 0.2f));
    growl.vibratoHz = 13;
    growl.vibratoDepth = 0.08f;
    s.Add(Filtered(Slide(growl, 130), 0.2f));
    // The slow 0.3 s attack and the rising sweep let the hiss build up behind the growl.
    s.Add(Seeded(Filtered(Slide(Make(Wave::Noise, 0, 0.7f, 800, 0.4f, Held(0.3f, 0.8f, 0.2f)), 6000), 0.3f), 31));
    return Finish(s);
}

std::vector<uint8_t> ChestOpen() {
    Synth s(1.0f);
    Tone creak = Make(Wave::Saw, 0, 0.3f, 180, 0.3f, Held(0.02f, 0.8f, 0.05f));
    creak.vibratoHz = 30;
    creak.vibratoDepth = 0.15f;
    s.Add(Filtered(Slide(creak, 260), 0.2f));
    s.Add(Slide(Make(Wave::Sine, 0.3f, 0.15f, 120, 0.9f, Pluck(0.15f)), 60));
    // `i` is incremented before the step is chosen, so the steps are 4, 3, 4 and the notes 72, 76,
    // 79, 83. The last one starts at 0.59 s and ends at 0.99, just inside the buffer.
    for (int i = 0, note = 72; i < 4; ++i, note += (i == 2 ? 3 : 4))
        s.Add(Make(Wave::Triangle, 0.38f + i * 0.07f, 0.4f, NoteFrequency(note), 0.35f, Pluck(0.4f)));
    return Finish(s);
}

std::vector<uint8_t> ChestFly() {
    Synth s(0.75f);
    Tone n = Seeded(Make(Wave::Noise, 0, 0.6f, 1200, 0.5f, Envelope{0.3f, 0.3f, 0, 0.1f}), 41);
    s.Add(Filtered(Slide(n, 7000), 0.4f, 0.2f));
    Sparkle(s, 0.3f, 0.35f, 5, 43);
    return Finish(s);
}

std::vector<uint8_t> Fanfare() {  // startbattle: a horn call
    Synth s(1.2f);
    // The three arrays run in parallel, one entry per horn note. The final note is the long one
    // and alone gets vibrato; a square wave doubles each note an octave below.
    const int notes[] = {55, 60, 64, 67};
    const float at[] = {0.0f, 0.14f, 0.28f, 0.42f};
    const float length[] = {0.12f, 0.12f, 0.12f, 0.55f};
    for (int i = 0; i < 4; ++i) {
        Tone horn = Make(Wave::Saw, at[i], length[i], NoteFrequency(notes[i]), 0.5f, Held(0.02f, 0.8f, 0.12f));
        horn.vibratoHz = i == 3 ? 5.5f : 0;
        horn.vibratoDepth = i == 3 ? 0.012f : 0;
        s.Add(Filtered(horn, 0.18f));
        s.Add(Filtered(Make(Wave::Square, at[i], length[i], NoteFrequency(notes[i] - 12), 0.2f,
                            Held(0.02f, 0.8f, 0.12f)), 0.1f));
    }
    s.Add(Seeded(Filtered(Make(Wave::Noise, 0.42f, 0.3f, 9000, 0.3f, Pluck(0.3f)), 0.6f, 0.3f), 51));
    return Finish(s);
}

using Recipe = std::function<std::vector<uint8_t>()>;
using RecipeTable = std::map<std::string, Recipe, std::less<>>;

// std::less<> lets the tables be searched with a string_view. Effect keys must use '/' between
// folder and name, because lookups convert backslashes to that form before searching.
const RecipeTable& EffectRecipes() {
    static const RecipeTable recipes = [] {
        RecipeTable r;
        r["click"] = Click;
        r["error"] = Error;
        r["quick"] = [] { return Whoosh(0.12f, 900, 4000, 3, 0.3f); };
        r["close"] = [] { return Whoosh(0.12f, 4000, 900, 4, 0.3f); };
        r["scroll"] = [] { return Chime({84}, 0.05f, 0.06f, Wave::Sine, 0.6f); };
        r["toDeck"] = [] { return Chime({76, 83}, 0.08f, 0.25f); };
        r["upgrade"] = [] { return Chime({72, 76, 79, 84, 88}, 0.07f, 0.45f); };
        r["card1"] = [] { return Whoosh(0.09f, 4000, 9000, 5); };
        r["card2"] = [] {
            Synth s(0.2f);
            s.Add(Slide(Make(Wave::Sine, 0, 0.08f, 220, 0.8f, Pluck(0.08f)), 110));
            s.Add(Seeded(Filtered(Make(Wave::Noise, 0, 0.06f, 9000, 0.4f, Pluck(0.06f)), 0.6f, 0.3f), 6));
            return Finish(s);
        };
        r["chest_fly"] = ChestFly;
        r["chest"] = ChestOpen;
        r["item"] = [] { return Chime({84, 91}, 0.06f, 0.35f); };
        r["hint"] = [] { return Chime({81, 88}, 0.14f, 0.6f, Wave::Sine, 0.5f); };
        r["startbattle"] = Fanfare;
        r["spawn2"] = Spawn;
        r["explosion1"] = Explosion;
        r["lionshield"] = LionShield;
        r["icepeaks"] = IcePeaks;
        r["rage"] = Rage;
        for (int n = 1; n <= 5; ++n) {
            // `n` is captured by value because the recipe runs long after the loop has ended. The
            // number is appended without padding, so the names with a literal 0, here and in the
            // rock impacts, keep two digits only up to 9.
            r["page" + std::to_string(n)] = [n] { return Page(n); };
            r["Coins 0" + std::to_string(n)] = [n] { return Coin(n); };
            r["common/swing" + std::to_string(n)] = [n] { return Swing(n); };
            r["common/damage" + std::to_string(n)] = [n] { return Thud(n); };
            r["tree/damage" + std::to_string(n)] = [n] { return WoodKnock(n); };
            r["tree/die" + std::to_string(n)] = [n] { return TreeFall(n); };
        }
        for (int n = 1; n <= 4; ++n) r["goblin/warcry" + std::to_string(n)] = [n] { return GoblinYell(n); };
        for (int n = 1; n <= 3; ++n) r["troll/warcry" + std::to_string(n)] = [n] { return TrollRoar(n); };
        for (int n = 1; n <= 8; ++n)
            r["damage/bullet_impact_rock_0" + std::to_string(n)] = [n] { return RockImpact(n); };
        return r;
    }();
    return recipes;
}

// --- music --------------------------------------------------------------------
struct Song {
    // Beats per minute; Play assumes four beats, and so eight melody steps, to the bar.
    float bpm;
    int bars;
    // Must hold at least one chord, and no chord may be empty: Play takes the bar number modulo
    // the count and reads each chord's first note as the bass root.
    std::vector<std::vector<int>> chords;  // one chord per bar (MIDI notes), repeated over the bars
    // Repeats when shorter than the song: "music0" has 32 entries for 64 steps and so plays its
    // tune twice. An empty list gives no melody.
    std::vector<int> melody;               // one entry per eighth note; 0 rests, -1 holds the previous note
    bool drums;
    float melodyVolume = 0.32f;
    Wave lead = Wave::Triangle;
    bool pad = true;
};

// A looping song is exactly its bars long, so that a repeat falls on the beat; "music0" at 132 bpm
// comes to about 14.5 s. A song that plays once gets 1.5 s more for its ending, so "victory" lasts
// 4 + 1.5 = 5.5 s.
std::vector<uint8_t> Play(const Song& song, bool loop) {
    const float beat = 60.0f / song.bpm;
    const float bar = beat * 4;
    const float length = bar * static_cast<float>(song.bars) + (loop ? 0.0f : 1.5f);
    Synth s(length);
    for (int b = 0; b < song.bars; ++b) {
        const auto& chord = song.chords[static_cast<size_t>(b) % song.chords.size()];
        const float t0 = b * bar;
        if (song.pad) {
            for (int note : chord) {
                Tone pad = Make(Wave::Saw, t0, bar - 0.05f, NoteFrequency(note), 0.07f, Held(0.15f, 0.8f, 0.1f));
                s.Add(Filtered(pad, 0.08f));
            }
        }
        // bass on the beats, root and fifth
        for (int k = 0; k < 4; ++k) {
            // Chords rooted at 60 or above drop two octaves, lower ones only one, which keeps the
            // bass in one register: a chord on 57 gives 45, one on 60 gives 36 and one on 67 gives
            // 43.
            const int root = chord.front() - 12 - (chord.front() >= 60 ? 12 : 0);
            const int note = (k % 2 == 0) ? root : root + 7;
            s.Add(Filtered(Make(Wave::Square, t0 + k * beat, beat * 0.6f, NoteFrequency(note), 0.16f,
                                Held(0.005f, 0.6f, 0.05f)), 0.12f));
        }
        if (song.drums) {
            // Eight eighth-note steps: the low drum falls on steps 0 and 4, the noise hit on 2 and
            // 6, and a short tick on each step. Seeds grow with bar and step so hits differ, and
            // the 200 and 300 ranges stay apart for songs of up to 12 bars.
            for (int k = 0; k < 8; ++k) {
                const float t = t0 + k * beat * 0.5f;
                if (k % 4 == 0)
                    s.Add(Slide(Make(Wave::Sine, t, 0.12f, 130, 0.7f, Pluck(0.12f)), 45));
                if (k % 4 == 2)
                    s.Add(Seeded(Filtered(Make(Wave::Noise, t, 0.1f, 9000, 0.35f, Pluck(0.1f)), 0.5f, 0.2f),
                                 static_cast<uint32_t>(200 + b * 8 + k)));
                s.Add(Seeded(Filtered(Make(Wave::Noise, t, 0.03f, 16000, 0.12f, Pluck(0.03f)), 1.0f, 0.7f),
                             static_cast<uint32_t>(300 + b * 8 + k)));
            }
        }
    }
    // melody in eighth notes; -1 extends the note before it
    const float eighth = beat * 0.5f;
    const size_t steps = static_cast<size_t>(song.bars) * 8;
    for (size_t i = 0; i < steps && !song.melody.empty(); ++i) {
        const int note = song.melody[i % song.melody.size()];
        // Skips rests and also the -1 entries already counted into an earlier note, since `i`
        // moves on by one step even after a long hold. A -1 with no note before it is therefore
        // silent.
        if (note <= 0) continue;
        size_t hold = 1;
        while (i + hold < steps && song.melody[(i + hold) % song.melody.size()] == -1) ++hold;
        // Sounding for 90% of the held time leaves a small gap between notes. In "victory", 84 is
        // followed by five holds, so it spans six steps of 0.25 s and sounds for 1.35 s.
        Tone lead = Make(song.lead, static_cast<float>(i) * eighth, eighth * static_cast<float>(hold) * 0.9f,
                         NoteFrequency(note), song.melodyVolume, Held(0.01f, 0.7f, 0.08f));
        lead.vibratoHz = 5;
        // Only notes held for three steps or more get vibrato; shorter ones stay plain.
        lead.vibratoDepth = hold > 2 ? 0.006f : 0;
        s.Add(lead);
    }
    s.Normalize(kMusicPeak);
    // A loop gets just a brief fade at its seam, while a song that plays once fades over the last
    // second of its extra tail.
    s.FadeOut(loop ? 0.02f : 1.0f);
    return s.Wav();
}

// C major / A minor chords, written as MIDI notes.
const std::vector<int> C = {60, 64, 67}, F = {65, 69, 72}, G = {67, 71, 74}, Am = {57, 60, 64}, Em = {64, 67, 71},
                       Dm = {62, 65, 69}, E = {64, 68, 71};

// The recipes read the chord vectors above when they run, not when the table is built, so no song
// may be rendered from another file's static initialiser. Listing the names does not touch the
// chords.
const RecipeTable& MusicRecipes() {
    static const RecipeTable recipes = [] {
        RecipeTable r;
        r["splash"] = [] {  // a cheerful village theme
            return Play(Song{112, 8, {C, Am, F, G, C, Am, F, G},
                             {72, -1, 76, 79, 77, 76, 74, -1, 72, -1, 69, 72, 74, -1, -1, 0,
                              77, -1, 76, 74, 72, 74, 76, -1, 74, 72, 71, 72, 74, -1, -1, 0,
                              72, -1, 76, 79, 81, 79, 77, -1, 76, -1, 72, 74, 76, -1, 77, 76,
                              74, -1, 72, 71, 72, -1, 74, -1, 71, -1, 67, -1, 72, -1, -1, 0},
                             false},
                        true);
        };
        r["music0"] = [] {  // the battle: driving, minor
            return Play(Song{132, 8, {Am, Am, F, G, Am, Am, Dm, E},
                             {69, 0, 69, 72, 76, -1, 74, 72, 71, 0, 71, 72, 74, -1, 72, 71,
                              69, 0, 69, 72, 77, -1, 76, 74, 76, -1, -1, 0, 74, 72, 71, 68},
                             true, 0.26f, Wave::Square},
                        true);
        };
        r["victory"] = [] {
            return Play(Song{120, 2, {C, G},
                             {67, 72, 76, 79, -1, -1, 76, 79, 84, -1, -1, -1, -1, -1, 0, 0}, true, 0.4f,
                             Wave::Square},
                        false);
        };
        r["defeat"] = [] {
            return Play(Song{80, 2, {Am, Dm},
                             {76, -1, 74, -1, 72, -1, 71, -1, 69, -1, -1, -1, -1, -1, 0, 0}, false, 0.35f},
                        false);
        };
        r["cutscene"] = [] {  // a calm storyteller's tune
            return Play(Song{84, 8, {Am, F, C, G, Am, F, Dm, E},
                             {76, -1, -1, 74, 72, -1, 69, -1, 72, -1, -1, 71, 69, -1, 67, -1,
                              64, -1, 67, -1, 72, -1, 71, 69, 71, -1, -1, -1, -1, -1, 0, 0},
                             false, 0.3f, Wave::Sine},
                        true);
        };
        return r;
    }();
    return recipes;
}

// Returns a view into `path`, valid only as long as the caller's text, or an empty view when the
// path is not inside the folder. "Sounds/click" gives "click"; "Sounds" and "Sounds/" give
// nothing, as does a longer folder name that merely starts the same. Case matters.
std::string_view StripPrefix(std::string_view path, std::string_view folder) {
    if (path.size() <= folder.size() + 1 || path.substr(0, folder.size()) != folder) return {};
    const char separator = path[folder.size()];
    if (separator != '\\' && separator != '/') return {};
    return path.substr(folder.size() + 1);
}

// Sub-folders of effect names may be written with either separator.
std::string Normalized(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

}  // namespace

// Names come out in the map's byte order, so "Coins 01" precedes "card1".
const std::vector<std::string>& SoundBank::EffectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, recipe] : EffectRecipes()) out.push_back(name);
        return out;
    }();
    return names;
}

const std::vector<std::string>& SoundBank::MusicNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, recipe] : MusicRecipes()) out.push_back(name);
        return out;
    }();
    return names;
}

// Expects the bare name, without the "Sounds" folder. Sub-folders may use either separator here,
// whereas music names are compared exactly as given.
bool SoundBank::IsEffect(std::string_view name) { return EffectRecipes().count(Normalized(name)) > 0; }
bool SoundBank::IsMusic(std::string_view name) { return MusicRecipes().count(name) > 0; }

// An unknown name yields nullopt, not an empty sound. Callers that play an effect often should
// keep the bytes, as the whole synthesis runs here.
std::optional<std::vector<uint8_t>> SoundBank::RenderEffect(std::string_view name) {
    const auto found = EffectRecipes().find(Normalized(name));
    if (found == EffectRecipes().end()) return std::nullopt;
    return found->second();
}

std::optional<std::vector<uint8_t>> SoundBank::RenderMusic(std::string_view name) {
    const auto found = MusicRecipes().find(name);
    if (found == MusicRecipes().end()) return std::nullopt;
    return found->second();
}

// The folder alone decides the table: an unknown name under "Sounds" gives nullopt without the
// music being tried. For a path such as Sounds\tree\die1 the first separator is handled by
// StripPrefix and the inner one by RenderEffect.
std::optional<std::vector<uint8_t>> SoundBank::Render(std::string_view assetPath) {
    if (auto name = StripPrefix(assetPath, "Sounds"); !name.empty()) return RenderEffect(name);
    if (auto name = StripPrefix(assetPath, "Music"); !name.empty()) return RenderMusic(name);
    return std::nullopt;
}

}  // namespace drumfield
