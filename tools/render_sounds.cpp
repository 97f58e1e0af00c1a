// Writes every sound effect and music track of the game as WAV files, for
// listening and review: render_sounds OUT_DIR. Prints each name with its
// length and the time it took to render.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "src/art/sound_bank.h"

namespace {

// Every effect and then every music track goes through one render step, which times the synthesis,
// writes the bytes through this function and prints a line. A failure is counted and the run goes
// on to the next name, so one bad sound does not hide others.
bool WriteOne(const std::filesystem::path& folder, const std::string& name, const std::vector<uint8_t>& wav) {
    const auto path = folder / (name + ".wav");
    // Made from the full path, so a name containing a slash gets its subfolder too.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    int failures = 0;
    double total = 0;
    auto render = [&](const std::string& folder, const std::string& name, auto&& make) {
        const auto started = std::chrono::steady_clock::now();
        const auto wav = make(name);
        // Taken before the file is written, so disk time stays out of the figure.
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        total += ms;
        // The empty check comes first, as the result is dereferenced only when there is one.
        if (!wav || !WriteOne(out / folder, name, *wav)) {
            std::fprintf(stderr, "failed: %s/%s\n", folder.c_str(), name.c_str());
            ++failures;
            return;
        }
        // Length leaves out a 44-byte header, then counts two bytes a sample at 22050 samples a
        // second: 44144 bytes give 1.00 s.
        std::printf("%-8s %-34s %6.2f s  %7.1f ms\n", folder.c_str(), name.c_str(),
                    static_cast<double>(wav->size() - 44) / 2.0 / 22050.0, ms);
    };
    for (const auto& name : drumfield::SoundBank::EffectNames())
        render("Sounds", name, [](const std::string& n) { return drumfield::SoundBank::RenderEffect(n); });
    for (const auto& name : drumfield::SoundBank::MusicNames())
        render("Music", name, [](const std::string& n) { return drumfield::SoundBank::RenderMusic(n); });
    std::printf("rendered in %.1f ms\n", total);
    // Comes last, and a run with any failure does not write it.
    if (failures == 0) std::ofstream(out / "rendered.stamp") << "ok\n";
    return failures == 0 ? 0 : 1;
}
