#pragma once
#include <string>
#include <vector>

namespace drumfield {

struct GalleryItem {
  std::string path;       // a still picture, or the unit for an animated one
  std::string animation;  // empty for a still picture
  int facing = 0;
};

struct GalleryPage {
  int columns = 12;
  int pixels = 112;  // raster size of each picture
  std::vector<GalleryItem> items;
};

// The asset gallery's pages in the order they turn: the avatars, the units
// ten to a page, then the field, interface and story pictures.
std::vector<GalleryPage> BuildGalleryPages();

}  // namespace drumfield
