/*
 * Shows the game's pictures as a slideshow of grid pages, for looking them over in a scene of
 * their own. Update works out the page from the clock and the player's clicks, Show rebuilds the
 * grid when that page changes, and Animate picks the current frame of the animated items on every
 * update. Still pictures are loaded and fitted once in Show. Time is unscaled, so the pages turn
 * at the same rate whatever the game's time scale.
 */
#include "src/scenes/gallery/asset_gallery.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/assets/asset_store.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "src/art/art_asset_provider.h"
#include "src/art/unit_sprite_provider.h"
#include "src/scenes/gallery/gallery_pages.h"

namespace drumfield {
namespace {

constexpr float kPageSeconds = 2.0f;
constexpr float kFramesPerSecond = 20.0f;  // the battle views' animation rate
constexpr float kCellFill = 0.92f;         // share of a cell a picture may cover

class AssetGallery : public engine::Behaviour {
public:
    void Start() override {
        // At least one page is needed: Show(0) indexes the list and Update divides by its size.
        pages_ = BuildGalleryPages();
        engine::Node* cameraNode = engine::Node::Create("Gallery camera", node());
        cameraNode->transform.localPosition = {0, 0, -10};
        camera_ = cameraNode->AddBehaviour<engine::Camera>();
        camera_->backgroundColor = {0.47f, 0.6f, 0.44f, 1};
        Show(0);
    }

    void Update() override {
        if (engine::Input::GetMouseButtonDown() || engine::Input::GetKeyDown("right")) ++turned_;
        // Clicks add to the timed count without restarting the clock. A click at 1.9 s turns from
        // page 0 to page 1, and the timer moves on to page 2 at 2.0 s.
        const int timed = static_cast<int>(engine::Time::unscaledTime() / kPageSeconds) + turned_;
        const int page = timed % static_cast<int>(pages_.size());
        if (page != shown_) Show(page);
        Animate();
    }

private:
    struct Cell {
        engine::SpriteRenderer* renderer = nullptr;
        GalleryItem item;
        int pixels = 0;
        float cell = 1;
    };

    void Show(int index) {
        if (content_) engine::Node::Destroy(content_);
        shown_ = index;
        // The cells hold plain pointers to renderers under the node just destroyed, so they must
        // go before Animate runs again.
        cells_.clear();
        content_ = engine::Node::Create("Gallery page " + std::to_string(index + 1), node());
        const GalleryPage& page = pages_[static_cast<size_t>(index)];
        // Rounds up so a part-filled last row counts: 10 items in 4 columns give (10 + 3) / 4 = 3
        // rows.
        const int rows = static_cast<int>((page.items.size() + page.columns - 1) / page.columns);
        const engine::Int2 screen = camera_->screenSize();
        const float aspect = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 0.5625f;
        // one world unit per cell; the camera frames the whole page
        camera_->orthographicSize = std::max(page.columns / (2 * aspect), rows / 2.0f) * 1.02f;
        for (size_t i = 0; i < page.items.size(); ++i) {
            const int column = static_cast<int>(i) % page.columns, row = static_cast<int>(i) / page.columns;
            engine::Node* item = engine::Node::Create(page.items[i].path, content_);
            // Centres the grid on the origin, row 0 at the top: 4 columns run from x = -1.5 to
            // 1.5, and 3 rows from y = 1 down to -1.
            item->transform.localPosition = {column - (page.columns - 1) / 2.0f, (rows - 1) / 2.0f - row, 0};
            Cell cell;
            cell.renderer = item->AddBehaviour<engine::SpriteRenderer>();
            cell.item = page.items[i];
            cell.pixels = page.pixels;
            if (cell.item.animation.empty()) {
                cell.renderer->sprite = engine::AssetStore::LoadSprite(cell.item.path, {page.pixels, page.pixels});
                Fit(item, cell.renderer->sprite);
            } else {
                item->transform.localPosition.y -= 0.4f;  // frames hang on the unit's feet
            }
            cells_.push_back(cell);
        }
        // Animated cells have no sprite yet; this gives them one at once instead of on the next
        // update.
        Animate();
    }

    static void Fit(engine::Node* item, const engine::SpritePtr& sprite) {
        if (!sprite) return;
        const engine::Vec2 size = sprite->WorldSize();
        const float largest = std::max(size.x, size.y);
        // Scales by the longer side and keeps the proportions: a 1.28 by 0.64 sprite gets about
        // 0.72 and covers 0.92 by 0.46 of its cell.
        const float k = largest > 0 ? kCellFill / largest : 1.0f;
        item->transform.localScale = {k, k, 1};
    }

    void Animate() {
        const int frame = static_cast<int>(engine::Time::unscaledTime() * kFramesPerSecond);
        for (Cell& cell : cells_) {
            if (cell.item.animation.empty()) continue;
            const bool once = cell.item.animation == "Attack";
            // An attack plays through once, then holds its last frame for an equally long pause
            // before it repeats. Other animations loop without a pause.
            const int f = once ? std::min(frame % (UnitSpriteProvider::kFrames * 2), UnitSpriteProvider::kFrames - 1)
                               : frame % UnitSpriteProvider::kFrames;
            const UnitFrameName name{cell.item.path, cell.item.animation, cell.item.facing, f};
            cell.renderer->sprite = engine::AssetStore::LoadSprite(name.ToString());
            // Based on the fixed frame size rather than on each sprite, so the unit keeps one
            // scale throughout its animation. A full frame spans 0.92 * 1.5 = 1.38 cells, more
            // than its own cell.
            const float k = kCellFill / ArtAssetProvider::kFrameWorldSize * 1.5f;
            cell.renderer->node()->transform.localScale = {k, k, 1};
        }
    }

    std::vector<GalleryPage> pages_;
    std::vector<Cell> cells_;
    engine::Camera* camera_ = nullptr;
    engine::Node* content_ = nullptr;
    int shown_ = -1;
    int turned_ = 0;
};

}  // namespace

void RegisterAssetGalleryScene() {
    // Comes before the scene is registered, so the art provider is in place when a page first asks
    // for a sprite.
    RegisterArtProvider();
    engine::SceneManager::Register("Scenes/asset-gallery", [](engine::Scene&) {
        engine::Node::Create("Asset gallery")->AddBehaviour<AssetGallery>();
    });
}

}  // namespace drumfield
