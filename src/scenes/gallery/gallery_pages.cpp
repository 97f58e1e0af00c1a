/*
 * Lays out the asset gallery as a list of pages, each with a grid width, a raster size and its
 * items. A still item carries a picture path and an empty animation; a unit item carries the
 * unit's name, an animation and a facing. The order of the pushes is the order of the pages.
 */
#include "src/scenes/gallery/gallery_pages.h"

#include <algorithm>

#include "src/art/art_catalogue.h"
#include "src/art/unit_sprite_provider.h"
#include "src/scenes/gallery/picture_sections.h"

namespace drumfield {
namespace {

constexpr size_t kUnitsPerPage = 10;
constexpr int kColumns = 12;
constexpr int kPixels = 112;
// The field pictures are larger, the story pictures larger still.
constexpr int kFieldColumns = 9;
constexpr int kFieldPixels = 128;
constexpr int kStoryColumns = 4;
constexpr int kStoryPixels = 256;

GalleryPage Stills(const std::vector<std::string>& pictures, int columns, int pixels) {
  GalleryPage page{columns, pixels, {}};
  for (const auto& path : pictures) page.items.push_back({path, "", 0});
  return page;
}

GalleryPage AvatarPage() { return Stills(ArtCatalogue::AvatarPaths(), kColumns, kPixels); }

// Each unit in five facings standing, five walking and two attacking.
void AddUnitPages(std::vector<GalleryPage>& pages) {
  const auto& units = ArtCatalogue::BattleUnits();
  // The last page takes the remainder: 23 units make pages of 10, 10 and 3, and no units add no
  // page.
  for (size_t from = 0; from < units.size(); from += kUnitsPerPage) {
    // With five facings a unit has 5 + 5 + 2 = 12 items, exactly one row of kColumns; another
    // count would let the rows drift.
    GalleryPage page{kColumns, UnitSpriteProvider::kFramePixels, {}};
    for (size_t u = from; u < std::min(units.size(), from + kUnitsPerPage); ++u) {
      for (int f = 0; f < UnitSpriteProvider::kFacings; ++f) page.items.push_back({units[u], "Idle", f});
      for (int f = 0; f < UnitSpriteProvider::kFacings; ++f) page.items.push_back({units[u], "Walk", f});
      page.items.push_back({units[u], "Attack", 2});
      page.items.push_back({units[u], "Attack", 4});
    }
    pages.push_back(page);
  }
}

}  // namespace

std::vector<GalleryPage> BuildGalleryPages() {
  std::vector<GalleryPage> pages;
  pages.push_back(AvatarPage());
  AddUnitPages(pages);
  pages.push_back(Stills(PictureSections::Field(), kFieldColumns, kFieldPixels));
  pages.push_back(Stills(PictureSections::Interface(), kColumns, kPixels));
  pages.push_back(Stills(PictureSections::Stories(), kStoryColumns, kStoryPixels));
  return pages;
}

}  // namespace drumfield
