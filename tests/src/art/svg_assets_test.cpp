// Every picture under assets/ must load with the rasteriser the game uses.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(SvgAssetsTest, EveryPictureLoadsAndShowsSomething) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DRUMFIELD_ASSETS_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        // The balance sheet's chart is a document beside BALANCE.md, not a picture the game draws.
        if (entry.path().filename() == "BALANCE.svg") continue;
        const std::string path = entry.path().string();
        SCOPED_TRACE(path);
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string svg = text.str();
        // Only what the rasteriser reads: no text, filters, clip paths or style sheets.
        for (const char* unsupported : {"<text", "<filter", "<clipPath", "<style", "<use", "<image", "class="})
            EXPECT_EQ(svg.find(unsupported), std::string::npos) << unsupported;
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        ASSERT_NE(rw, nullptr);
        SDL_Surface* image = IMG_Load_RW(rw, 1);
        ASSERT_NE(image, nullptr) << IMG_GetError();
        EXPECT_GT(image->w, 0);
        EXPECT_GT(image->h, 0);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_NE(rgba, nullptr);
        int visible = 0;
        for (int y = 0; y < rgba->h && visible == 0; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) visible += row[x * 4 + 3] > 0;
        }
        EXPECT_GT(visible, 0);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(image);
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

}  // namespace
