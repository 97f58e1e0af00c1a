#pragma once

namespace drumfield {

// The development scene "asset-gallery": every avatar, each unit in every
// facing step (animated), the field, map and effect pictures, the interface
// skin and the chapter and story pictures, one page at a time. The page
// turns every two seconds, or on a tap or the right arrow key, so a headless
// run stopped at 1, 3, 5 ... seconds captures each page.
void RegisterAssetGalleryScene();

}  // namespace drumfield
