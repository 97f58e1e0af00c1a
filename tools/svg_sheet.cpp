// Rasterises SVG files with SDL2_image (the same rasteriser the game uses) and
// lays them out on one contact sheet PNG, so drawings can be reviewed at the
// size they are shown. Usage: svg_sheet out.png cell_px columns file.svg...
// Exits non-zero when any file fails to load.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s out.png cell_px columns file.svg...\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const int cell = std::atoi(argv[2]);
    const int columns = std::atoi(argv[3]);
    const int count = argc - 4;
    if (cell <= 0 || columns <= 0) return 2;
    const int rows = (count + columns - 1) / columns;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cell * columns, cell * rows, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return 3;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 120, 150, 110, 255));
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        SDL_RWops* rw = SDL_RWFromFile(argv[4 + i], "rb");
        SDL_Surface* img = rw ? IMG_LoadSizedSVG_RW(rw, cell, cell) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!img) {
            std::fprintf(stderr, "cannot load %s: %s\n", argv[4 + i], IMG_GetError());
            ++failures;
            continue;
        }
        SDL_Rect dst{(i % columns) * cell, (i / columns) * cell, cell, cell};
        SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(img, nullptr, sheet, &dst);
        SDL_FreeSurface(img);
    }
    if (IMG_SavePNG(sheet, out.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        ++failures;
    }
    SDL_FreeSurface(sheet);
    return failures == 0 ? 0 : 1;
}
