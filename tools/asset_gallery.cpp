// Lays every picture of the game out on review pages (PNG), the unit frames
// composed by the sprite provider included: asset_gallery OUT_DIR.
// Exits non-zero when any picture fails to load.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "src/art/art_catalogue.h"
#include "src/art/unit_sprite_provider.h"
#include "src/scenes/gallery/picture_sections.h"

namespace {

using drumfield::ArtCatalogue;
using drumfield::UnitFrameName;
using drumfield::UnitSpriteProvider;

// Each page is a list of deferred loaders, calls that rasterise one drawing from an asset file or
// from SVG text made by the unit sprite provider. Page runs them in order, centres each picture in
// its cell, frees it and saves the sheet, so the loaded pictures are never all in memory together.
// Failed loads and saves add to this shared count, and main turns it into the exit code after the
// last page.
int failures = 0;

// The stream reads svg in place without a copy, so the string must live until the close. The
// caller owns the returned surface.
SDL_Surface* LoadSvgText(const std::string& svg, int size) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* image = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    return image;
}

// Takes a path relative to the assets folder, without its extension. Null means the file did not
// open or did not rasterise, and Page counts either as a failure.
SDL_Surface* LoadPicture(const std::string& path, int size) {
    const std::string file = std::string(DRUMFIELD_ASSETS_DIR) + "/" + path + ".svg";
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* image = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    return image;
}

// One page: cells of `cell` pixels, `columns` wide; a checker shows transparency.
void Page(const std::string& out, int cell, int columns, const std::vector<std::function<SDL_Surface*()>>& items) {
    // Rounds up to keep a part-filled last row: 13 items in 12 columns give (13 + 11) / 12 = 2.
    const int rows = static_cast<int>((items.size() + columns - 1) / columns);
    // An empty list has 0 rows but still gets a page one cell high.
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, cell * columns, cell * std::max(rows, 1), 32,
                                                       SDL_PIXELFORMAT_RGBA32);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            SDL_Rect box{c * cell, r * cell, cell, cell};
            const bool dark = (r + c) % 2 == 0;
            SDL_FillRect(page, &box, dark ? SDL_MapRGB(page->format, 118, 150, 108) : SDL_MapRGB(page->format, 128, 160, 118));
        }
    for (size_t i = 0; i < items.size(); ++i) {
        SDL_Surface* image = items[i]();
        if (!image) {
            // The failed item keeps its index, so its cell shows bare checker and later pictures
            // do not shift.
            ++failures;
            std::fprintf(stderr, "cannot load item %zu of %s\n", i, out.c_str());
            continue;
        }
        // With 112-pixel cells, 12 columns and a 104-pixel square picture, item 14 falls in column
        // 2, row 1, at x = 224 + 4 and y = 112 + 4.
        SDL_Rect dst{static_cast<int>(i % columns) * cell + (cell - image->w) / 2,
                     static_cast<int>(i / columns) * cell + (cell - image->h) / 2, image->w, image->h};
        SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(image, nullptr, page, &dst);
        SDL_FreeSurface(image);
    }
    if (IMG_SavePNG(page, out.c_str()) != 0) ++failures;
    SDL_FreeSurface(page);
    std::printf("%s: %zu pictures\n", out.c_str(), items.size());
}

std::vector<std::function<SDL_Surface*()>> Pictures(const std::vector<std::string>& paths, int size) {
    std::vector<std::function<SDL_Surface*()>> out;
    // Path and size are captured by value because the loader runs later, inside Page.
    for (const auto& path : paths) out.push_back([path, size] { return LoadPicture(path, size); });
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    std::filesystem::create_directories(out);

    Page(out + "/1-avatars.png", 112, 12, Pictures(ArtCatalogue::AvatarPaths(), 104));

    // units: the five facings at rest, a walk cycle and the attack, all facing down-right
    UnitSpriteProvider provider(DRUMFIELD_ASSETS_DIR);
    const auto& units = ArtCatalogue::BattleUnits();
    for (size_t half = 0; half < 2; ++half) {
        std::vector<std::function<SDL_Surface*()>> items;
        // Page one takes units 0 to 14 and page two 15 to 29, cut short at the end of the list.
        for (size_t u = half * 15; u < std::min(units.size(), half * 15 + 15); ++u) {
            std::vector<UnitFrameName> frames;
            // The three loops give 5 + 4 + 3 = 12 frames, matching the 12 columns below, so each
            // unit fills one row.
            for (int f = 0; f < 5; ++f) frames.push_back({units[u], "Idle", f, 0});
            for (int k : {0, 3, 6, 9}) frames.push_back({units[u], "Walk", 3, k});
            for (int k : {0, 4, 7}) frames.push_back({units[u], "Attack", 3, k});
            // The frame is copied because this list ends with the unit's turn, while provider
            // outlives both pages and can be held by reference.
            for (const auto& frame : frames)
                items.push_back([&provider, frame]() -> SDL_Surface* {
                    const auto svg = provider.FrameSvg(frame);
                    return svg ? LoadSvgText(*svg, UnitSpriteProvider::kFramePixels) : nullptr;
                });
        }
        Page(out + "/" + std::to_string(2 + half) + "-units.png", 128, 12, items);
    }

    Page(out + "/4-field-map-effects.png", 140, 10, Pictures(drumfield::PictureSections::Field(), 128));
    Page(out + "/5-interface.png", 120, 12, Pictures(drumfield::PictureSections::Interface(), 112));
    Page(out + "/6-chapters-slides.png", 300, 4, Pictures(drumfield::PictureSections::Stories(), 290));
    return failures == 0 ? 0 : 1;
}
