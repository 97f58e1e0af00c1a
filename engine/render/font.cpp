/*
 * Opens fonts through SDL_ttf, measures text and renders lines of it into textures. Default and
 * Load turn a path into a face handle, and Get returns the font already open for that handle and
 * size or opens it. Those tables are static and never shrink, so an opened font is kept for later
 * callers. Each font also holds its own cache of rendered lines, which RenderLineCached fills by
 * way of RenderLine.
 */
#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/sdl_texture.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

// Initialisation is tried once and its result remembered, so a failure is logged once and later
// calls just return false.
bool EnsureTtf() {
  static bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    PlatformLog::Error(std::string("Text rendering is unavailable: ") + TTF_GetError());
    return false;
  }();
  return ok;
}

std::string FindFontFile(const char* file) {
  const char* dirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF"};
  for (const char* dir : dirs) {
    std::filesystem::path p = std::filesystem::path(dir) / file;
    std::error_code ec;
    // The error_code overload reports an unreadable directory as not found instead of throwing.
    if (std::filesystem::exists(p, ec)) return p.string();
  }
  return {};
}

// Packs to 0xRRGGBBAA, clamping each channel and rounding to the nearest step: 0.5 becomes 128.
// Colours that round alike therefore share one cached line.
uint32_t PackColor(Rgba c) {
  auto b = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}

}  // namespace

struct Font::Impl {
  TTF_Font* font = nullptr;
  struct Key {
    std::string text;
    uint32_t color;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<std::string>()(k.text) ^ (size_t(k.color) * 0x9E3779B97F4A7C15ull); }
  };
  // Most recent first.
  std::list<std::pair<Key, TexturePtr>> lru;
  // Points into `lru`. List iterators survive splices and changes to other nodes, but an entry
  // must leave this map before its node is removed.
  std::unordered_map<Key, std::list<std::pair<Key, TexturePtr>>::iterator, KeyHash> index;
};

Font::Font(std::unique_ptr<Impl> impl, int pixelSize) : impl_(std::move(impl)), pixelSize_(pixelSize) {}

Font::~Font() {
  // The static tables can outlive SDL_ttf, and a font must not be closed once the library has shut
  // down.
  if (impl_ && impl_->font && TTF_WasInit()) TTF_CloseFont(impl_->font);
}

std::string Font::DefaultPath(Style style) {
  return FindFontFile(style == Style::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

namespace {

// Every font file asked for gets a handle the first time, and the fonts
// opened from it are kept by handle and size: finding a font for a text
// compares no paths.
struct Face {
  std::string path;
  // Set when opening fails at one size; no further size is then tried, while sizes already open
  // are still served.
  bool failed = false;
  std::vector<std::shared_ptr<Font>> bySize;  // index: pixel size
};

std::vector<Face>& Faces() {
  static std::vector<Face> faces;
  return faces;
}

}  // namespace

// A handle is the face's index in Faces(). Entries must not be removed or reordered, or handles
// already given out would point to other faces. An empty path gets a handle too, which Default
// checks for.
Font::FaceHandle Font::Intern(const std::string& path) {
  static std::unordered_map<std::string, FaceHandle> handles;
  if (auto it = handles.find(path); it != handles.end()) return it->second;
  const FaceHandle handle = static_cast<FaceHandle>(Faces().size());
  // One slot more than the largest size, so that size 512 is itself a valid index.
  Faces().push_back({path, false, std::vector<std::shared_ptr<Font>>(kMaxPixelSize + 1)});
  handles.emplace(path, handle);
  return handle;
}

std::shared_ptr<Font> Font::Default(int pixelSize, Style style) {
  // The font directories are searched on the first call only, and the result holds for the rest of
  // the process.
  static const FaceHandle faces[2] = {Intern(DefaultPath(Style::Regular)), Intern(DefaultPath(Style::Bold))};
  const FaceHandle face = faces[style == Style::Bold ? 1 : 0];
  if (Faces()[face].path.empty()) {
    static bool reported = false;
    if (!reported) PlatformLog::Error("The DejaVu Sans font is not installed; text is not drawn");
    reported = true;
    return nullptr;
  }
  return Get(face, pixelSize);
}

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelSize) { return Get(Intern(path), pixelSize); }

std::shared_ptr<Font> Font::Get(FaceHandle handle, int pixelSize) {
  if (handle >= Faces().size()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  Face& face = Faces()[handle];
  // This reference points into the face table, so nothing may call Intern while it is in use:
  // growing the table could move the face.
  std::shared_ptr<Font>& slot = face.bySize[static_cast<size_t>(pixelSize)];
  if (slot) return slot;
  if (face.failed || !EnsureTtf()) return nullptr;
  TTF_Font* ttf = TTF_OpenFont(face.path.c_str(), pixelSize);
  if (!ttf) {
    face.failed = true;
    PlatformLog::Error("Cannot open the font " + face.path + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontKerning(ttf, 1);
  auto impl = std::make_unique<Impl>();
  impl->font = ttf;
  // The constructor is private, which rules out make_shared.
  slot.reset(new Font(std::move(impl), pixelSize));
  return slot;
}

int Font::ascent() const { return TTF_FontAscent(impl_->font); }
// SDL_ttf gives the descent as a negative offset from the baseline, hence the sign change.
int Font::descent() const { return -TTF_FontDescent(impl_->font); }
int Font::height() const { return TTF_FontHeight(impl_->font); }
int Font::lineSkip() const { return TTF_FontLineSkip(impl_->font); }

int Font::MeasureWidth(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  // A string_view need not end in a null character, which SDL_ttf expects, so the text is copied.
  std::string text(utf8);
  if (TTF_SizeUTF8(impl_->font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

bool Font::HasGlyph(char32_t c) const { return TTF_GlyphIsProvided32(impl_->font, Uint32(c)) != 0; }

bool Font::GetGlyphMetrics(char32_t c, GlyphMetrics& out) const {
  return TTF_GlyphMetrics32(impl_->font, Uint32(c), &out.minX, &out.maxX, &out.minY, &out.maxY, &out.advance) == 0;
}

TexturePtr Font::RenderLine(std::string_view utf8, Rgba color) const {
  if (utf8.empty()) return nullptr;
  std::string text(utf8);
  uint32_t packed = PackColor(color);
  // Unpacked from the same value that keys the cache, so the rendered colour matches its key
  // exactly.
  SDL_Color c{Uint8(packed >> 24), Uint8(packed >> 16), Uint8(packed >> 8), Uint8(packed)};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(impl_->font, text.c_str(), c);
  if (!surface) return nullptr;
  auto texture = TextureFromSdlSurface(surface, text);
  SDL_FreeSurface(surface);
  return texture;
}

TexturePtr Font::RenderLineCached(std::string_view utf8, Rgba color) const {
  if (utf8.empty()) return nullptr;
  Impl::Key key{std::string(utf8), PackColor(color)};
  if (auto it = impl_->index.find(key); it != impl_->index.end()) {
    // Moves the node to the front without copying it, and the iterator held in the index stays
    // valid.
    impl_->lru.splice(impl_->lru.begin(), impl_->lru, it->second);
    return it->second->second;
  }
  TexturePtr texture = RenderLine(utf8, color);
  // A failed render is stored as null as well, so it is not repeated while its entry lasts.
  impl_->lru.emplace_front(key, texture);
  impl_->index[key] = impl_->lru.begin();
  // The 1025th line pushes out the least recently used one. The index entry goes first because its
  // key is read from the node being dropped; a texture still held elsewhere, such as by a queued
  // quad, lives on.
  if (impl_->lru.size() > kLineCacheCapacity) {
    impl_->index.erase(impl_->lru.back().first);
    impl_->lru.pop_back();
  }
  return texture;
}

}  // namespace engine
