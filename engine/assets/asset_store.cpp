/*
 * Turns asset names into text, textures, sprites and sound clips. A load cleans up the name, makes
 * sure the folder index fits the current root, looks in its cache, and only then tries a file from
 * the index or, when no file has that name, the providers in turn. The result is cached even when
 * it is null. Indexing comes before the cache lookup because a changed root empties the caches.
 * All of this works on one State held by the current Runtime, so loads, provider changes and root
 * changes affect one another through it.
 */
#include "engine/assets/asset_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/app/application.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/sdl_texture.h"

#ifndef DRUMFIELD_ASSETS_DIR
#define DRUMFIELD_ASSETS_DIR "assets"
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

// Order matters in these three lists: when a name without extension fits several files, the
// earliest entry wins, so hero.json is taken before hero.txt. Entries are lower case because file
// extensions are lowered before the comparison.
const std::vector<std::string> kTextExtensions = {".json", ".txt", ".csv", ".xml"};
const std::vector<std::string> kImageExtensions = {".png", ".svg", ".jpg", ".jpeg"};
const std::vector<std::string> kAudioExtensions = {".wav", ".ogg", ".mp3"};
// The index drops just the last extension, so hero.sprite.json is filed under hero.sprite, where
// this suffix finds it.
constexpr const char* kSpriteMetaSuffix = ".sprite";
constexpr int kMaxImageSide = 8192;
// No picture, sound or text of the game comes near this.
constexpr std::uintmax_t kMaxAssetBytes = 64u * 1024 * 1024;

// The running game's asset store: where it reads, its providers and every
// answer it has given.
struct State {
  fs::path rootOverride;
  fs::path root;  // the root the index was built for
  bool indexed = false;
  // Asset path without extension -> files (relative, with extension).
  std::map<std::string, std::vector<std::string>> byStem;
  std::vector<std::shared_ptr<AssetProvider>> providers;
  std::unordered_map<std::string, std::optional<std::string>> texts;
  std::unordered_map<std::string, SpritePtr> sprites;
  // Holds two kinds of key: LoadTexture's answers under the plain path, and pictures decoded from
  // files under a "file:" prefix.
  std::unordered_map<std::string, TexturePtr> textures;
  std::unordered_map<std::string, AudioClipPtr> clips;
  std::set<std::string> reported;
  size_t fileReads = 0;
};

State& S() { return Runtime::Current().Get<State>(); }

// Keeps the length, which FindFile relies on when it cuts the extension off the original path. The
// cast avoids passing a negative char to tolower, which is undefined.
std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

fs::path ExecutableDir() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path dir(base);
  SDL_free(base);
  return dir;
}

// The folder beside the binary is looked for once per run: every lookup
// asks for the root, and a lookup must not touch the disk.
const fs::path& BesideBinary() {
  static const fs::path found = [] {
    fs::path dir = ExecutableDir();
    if (dir.empty()) return fs::path();
    dir /= "assets";
    std::error_code ec;
    return fs::is_directory(dir, ec) ? dir : fs::path();
  }();
  return found;
}

// Takes the first root that is set: the SetRoot override, the application's override, the folder
// beside the binary, then the build-time one.
const fs::path& ResolveRoot() {
  if (!S().rootOverride.empty()) return S().rootOverride;
  if (!Application::assetsOverride().empty()) return Application::assetsOverride();
  if (!BesideBinary().empty()) return BesideBinary();
  static const fs::path sourceTree(DRUMFIELD_ASSETS_DIR);
  return sourceTree;
}

void ClearAnswers(State& s) {
  s.texts.clear();
  s.sprites.clear();
  s.textures.clear();
  s.clips.clear();
}

void EnsureIndex() {
  State& s = S();
  const fs::path& root = ResolveRoot();
  // Compared as text: comparing paths splits both into parts.
  if (s.indexed && root.native() == s.root.native()) return;
  ClearAnswers(s);
  s.byStem.clear();
  s.root = root;
  // Set before the folder check, so a missing root leaves an empty index and logs its error once
  // instead of on each lookup; providers can still answer.
  s.indexed = true;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    PlatformLog::Error("The asset folder " + root.string() + " does not exist");
    return;
  }
  // An entry that fails is skipped; increment then sets ec afresh, so just a failed step of the
  // walk itself ends the loop early.
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    fs::path rel = fs::relative(it->path(), root, ec);
    if (ec) continue;
    std::string file = rel.generic_string();
    std::string stem = (rel.parent_path() / rel.stem()).generic_string();
    s.byStem[stem].push_back(file);
  }
}

// The file for an asset path: its exact name when it carries a known
// extension, else the first extension of the kind's preference list.
std::optional<std::string> FindFile(const std::string& path, const std::vector<std::string>& extensions) {
  EnsureIndex();
  State& s = S();
  std::string ext = Lower(fs::path(path).extension().string());
  // For Sprites/Hero.PNG the extension .png is recognised and the stem is Sprites/Hero, but the
  // file must match the full path in its exact case. Without a match, the whole text is tried
  // below as a stem.
  if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) {
    std::string stem = path.substr(0, path.size() - ext.size());
    if (auto it = s.byStem.find(stem); it != s.byStem.end()) {
      for (const std::string& f : it->second) {
        if (f == path) return f;
      }
    }
  }
  auto it = s.byStem.find(path);
  if (it == s.byStem.end()) return std::nullopt;
  for (const std::string& want : extensions) {
    for (const std::string& f : it->second) {
      if (Lower(fs::path(f).extension().string()) == want) return f;
    }
  }
  return std::nullopt;
}

// Expects a name from FindFile, which has already set the root it is joined to. Failed reads are
// counted as well.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& relative) {
  State& s = S();
  ++s.fileReads;
  // The folder may be the player's own (--assets): a pipe or a huge file in
  // it is refused rather than waited on or read whole.
  FileContent file = ReadRegularFile(s.root / relative, kMaxAssetBytes);
  if (!file.Ok()) return std::nullopt;
  return std::vector<uint8_t>(file.bytes.begin(), file.bytes.end());
}

// insert tells whether the key is new. Keys carry the kind, so one path missing both as sprite and
// as sound is logged for each.
void ReportOnce(const std::string& key, PlatformLog::Level level, const std::string& text) {
  if (S().reported.insert(key).second) PlatformLog::Write(level, text);
}

void ReportMissing(const char* kind, const std::string& path) {
  ReportOnce(std::string("missing ") + kind + ":" + path, PlatformLog::Level::Info,
             std::string("Asset not found: ") + path + " (" + kind + ")");
}

void ReportCorrupt(const char* kind, const std::string& file, const std::string& why) {
  ReportOnce(std::string("corrupt ") + kind + ":" + file, PlatformLog::Level::Error,
             std::string("Cannot read the ") + kind + " " + file + ": " + why);
}

// Both sides at zero or below mean the natural size and give the bare path. Sprites/Hero at 64 by
// 0 becomes Sprites/Hero@64x0.
std::string SizeKey(const std::string& path, Int2 size) {
  if (size.x <= 0 && size.y <= 0) return path;
  return path + "@" + std::to_string(size.x) + "x" + std::to_string(size.y);
}

TexturePtr DecodeImage(const std::string& file, const std::string& name, Int2 size) {
  auto bytes = ReadFile(file);
  if (!bytes) {
    ReportCorrupt("image", file, "the file cannot be read");
    return nullptr;
  }
  if (bytes->empty()) {
    ReportCorrupt("image", file, "the file is empty");
    return nullptr;
  }
  // SDL reads straight from this memory without copying it, so bytes must live until decoding is
  // over.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
  SDL_Surface* surface = nullptr;
  const bool svg = Lower(fs::path(file).extension().string()) == ".svg";
  if (svg) {
    int w = std::clamp(size.x, 0, kMaxImageSide), h = std::clamp(size.y, 0, kMaxImageSide);
    // With one side 0, SDL_image derives it from the other and keeps the proportions. The SVG
    // loaders leave the stream open, hence the close below; IMG_Load_RW closes it itself because
    // of its 1.
    surface = (w > 0 || h > 0) ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
  } else {
    surface = IMG_Load_RW(rw, 1);
  }
  if (!surface) {
    ReportCorrupt("image", file, IMG_GetError());
    return nullptr;
  }
  if (surface->w <= 0 || surface->h <= 0 || surface->w > kMaxImageSide || surface->h > kMaxImageSide) {
    ReportCorrupt("image", file, "unusable size " + std::to_string(surface->w) + "x" + std::to_string(surface->h));
    SDL_FreeSurface(surface);
    return nullptr;
  }
  TexturePtr texture = TextureFromSdlSurface(surface, name);
  SDL_FreeSurface(surface);
  if (!texture) ReportCorrupt("image", file, SDL_GetError());
  return texture;
}

// Optional sprite settings beside the picture.
struct SpriteMeta {
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  SpriteBorder border;
  Int2 size{};
};

float Number(const nlohmann::json& j, float fallback) {
  if (!j.is_number()) return fallback;
  double v = j.get<double>();
  return std::isfinite(v) ? float(v) : fallback;
}

// Starts from the defaults and replaces each field on its own, so a malformed pivot does not lose
// a good border. No file, or one that cannot be read, leaves the plain defaults.
SpriteMeta ReadSpriteMeta(const std::string& path) {
  SpriteMeta meta;
  auto file = FindFile(path + kSpriteMetaSuffix, {".json"});
  if (!file) return meta;
  auto bytes = ReadFile(*file);
  if (!bytes) return meta;
  // The final false turns exceptions off: bad JSON comes back as a discarded value, which fails
  // the is_object test.
  auto j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!j.is_object()) {
    ReportCorrupt("sprite settings", *file, "not a JSON object");
    return meta;
  }
  if (auto p = j.find("pivot"); p != j.end() && p->is_array() && p->size() == 2) {
    meta.pivot = {Number((*p)[0], 0.5f), Number((*p)[1], 0.5f)};
  }
  if (auto p = j.find("pixelsPerUnit"); p != j.end()) {
    float ppu = Number(*p, meta.pixelsPerUnit);
    if (ppu > 0) meta.pixelsPerUnit = ppu;
  }
  if (auto b = j.find("border"); b != j.end() && b->is_array() && b->size() == 4) {
    auto side = [&](int i) { return std::max(0.0f, Number((*b)[i], 0)); };
    meta.border = {side(0), side(1), side(2), side(3)};
  }
  if (auto sz = j.find("size"); sz != j.end() && sz->is_array() && sz->size() == 2) {
    meta.size = {int(std::clamp(Number((*sz)[0], 0), 0.0f, float(kMaxImageSide))),
                 int(std::clamp(Number((*sz)[1], 0), 0.0f, float(kMaxImageSide)))};
  }
  return meta;
}

// A texture from files only (no providers, no missing report).
TexturePtr FileTexture(const std::string& path, Int2 size) {
  State& s = S();
  // The prefix keeps these entries apart from LoadTexture's own. LoadSprite comes here too, so a
  // sprite and a texture of equal path and draw size share one decoded picture. A failed decode is
  // kept as null and not retried.
  std::string key = "file:" + SizeKey(path, size);
  if (auto it = s.textures.find(key); it != s.textures.end()) return it->second;
  TexturePtr texture;
  if (auto file = FindFile(path, kImageExtensions)) texture = DecodeImage(*file, path, size);
  s.textures[key] = texture;
  return texture;
}

std::string LastComponent(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string AssetStore::NormalizePath(std::string_view path) {
  if (path.empty()) return {};
  if (path.front() == '/' || path.front() == '\\') return {};  // absolute
  std::string out;
  size_t pos = 0;
  // Stays true across skipped parts, so ./C:/x is refused like C:/x, while a colon further in, as
  // in a/b:c, is kept.
  bool first = true;
  while (pos <= path.size()) {
    size_t end = path.find_first_of("/\\", pos);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(pos, end - pos);
    pos = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") return {};
    if (first && part.find(':') != std::string_view::npos) return {};  // a drive letter
    if (!out.empty()) out += '/';
    out += part;
    first = false;
  }
  return out;
}

fs::path AssetStore::Root() {
  EnsureIndex();
  return S().root;
}

// Only marks the index stale; the next lookup clears the old answers and scans the new folder.
void AssetStore::SetRoot(fs::path root) {
  S().rootOverride = std::move(root);
  S().indexed = false;
}

void AssetStore::ClearCache() {
  ClearAnswers(S());
  S().indexed = false;
  S().reported.clear();
}

void AssetStore::Reset() {
  State& s = S();
  s.providers.clear();
  s.rootOverride.clear();
  s.fileReads = 0;
  ClearCache();
}

size_t AssetStore::fileReads() { return S().fileReads; }

void AssetStore::AddProvider(std::shared_ptr<AssetProvider> provider) {
  if (!provider) return;
  S().providers.push_back(std::move(provider));
  ClearAnswers(S());  // absent answers may now be made
  S().reported.clear();
}

void AssetStore::RemoveProvider(const std::shared_ptr<AssetProvider>& provider) {
  std::erase(S().providers, provider);
  ClearAnswers(S());
}

std::optional<std::string> AssetStore::LoadText(std::string_view rawPath) {
  std::string path = NormalizePath(rawPath);
  State& s = S();
  EnsureIndex();
  if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
  std::optional<std::string> text;
  if (!path.empty()) {
    if (auto file = FindFile(path, kTextExtensions)) {
      if (auto bytes = ReadFile(*file)) {
        // Skips a UTF-8 byte order mark. A file of just those three bytes gives an empty string,
        // which still counts as found.
        size_t skip = bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF ? 3 : 0;
        text = std::string(bytes->begin() + long(skip), bytes->end());
      } else {
        ReportCorrupt("text", *file, "the file cannot be read");
      }
    } else {
      // Asked just when no file has the name; an unreadable file does not fall through to here. A
      // provider must not add or remove providers during this call, since that changes the vector
      // being walked.
      for (auto& p : s.providers) {
        if ((text = p->LoadText(path))) break;
      }
    }
  }
  if (!text) ReportMissing("text", std::string(rawPath));
  s.texts[path] = text;
  return text;
}

TexturePtr AssetStore::LoadTexture(std::string_view rawPath, Int2 size) {
  std::string path = NormalizePath(rawPath);
  State& s = S();
  EnsureIndex();
  std::string key = SizeKey(path, size);
  if (auto it = s.textures.find(key); it != s.textures.end()) return it->second;
  TexturePtr texture;
  bool fileExists = false;
  if (!path.empty()) {
    // Remembered apart from the texture: a file that exists but fails to decode was already
    // reported as corrupt, so it is not reported as missing too.
    fileExists = FindFile(path, kImageExtensions).has_value();
    if (fileExists) {
      texture = FileTexture(path, size);
    } else {
      for (auto& p : s.providers) {
        if ((texture = p->LoadTexture(path, size))) break;
      }
    }
  }
  if (!texture && !fileExists) ReportMissing("texture", std::string(rawPath));
  s.textures[key] = texture;
  return texture;
}

SpritePtr AssetStore::LoadSprite(std::string_view rawPath, Int2 size) {
  std::string path = NormalizePath(rawPath);
  State& s = S();
  EnsureIndex();
  std::string key = SizeKey(path, size);
  if (auto it = s.sprites.find(key); it != s.sprites.end()) return it->second;
  SpritePtr sprite;
  bool fileExists = false;
  if (!path.empty()) {
    fileExists = FindFile(path, kImageExtensions).has_value();
    if (fileExists) {
      SpriteMeta meta = ReadSpriteMeta(path);
      // The caller's size wins if either side is set. With "size" [64, 32] in the settings and no
      // request, an SVG is drawn at 64 by 32.
      Int2 drawSize = (size.x > 0 || size.y > 0) ? size : meta.size;
      if (TexturePtr texture = FileTexture(path, drawSize)) {
        sprite = Sprite::FromTexture(texture, LastComponent(path), meta.pixelsPerUnit, meta.pivot);
        // Borders are authored for the picture's own size; keep them in
        // proportion when an SVG was drawn larger or smaller.
        float k = meta.size.x > 0 ? float(texture->width()) / float(meta.size.x) : 1.0f;
        // With a settings width of 100 and a texture 200 wide, k is 2 and a left border of 10
        // becomes 20. The width ratio scales all four sides.
        sprite->border = {meta.border.left * k, meta.border.bottom * k, meta.border.right * k, meta.border.top * k};
      }
    } else {
      for (auto& p : s.providers) {
        if ((sprite = p->LoadSprite(path, size))) break;
      }
    }
  }
  if (!sprite && !fileExists) ReportMissing("sprite", std::string(rawPath));
  s.sprites[key] = sprite;
  return sprite;
}

AudioClipPtr AssetStore::LoadAudio(std::string_view rawPath) {
  std::string path = NormalizePath(rawPath);
  State& s = S();
  EnsureIndex();
  if (auto it = s.clips.find(path); it != s.clips.end()) return it->second;
  AudioClipPtr clip;
  bool fileExists = false;
  if (!path.empty()) {
    if (auto file = FindFile(path, kAudioExtensions)) {
      fileExists = true;
      if (auto bytes = ReadFile(*file)) {
        std::string error;
        clip = AudioClip::FromFile(LastComponent(path), std::move(*bytes), error);
        if (!clip) ReportCorrupt("sound", *file, error);
      } else {
        ReportCorrupt("sound", *file, "the file cannot be read");
      }
    } else {
      for (auto& p : s.providers) {
        if ((clip = p->LoadAudio(path))) break;
      }
    }
  }
  if (!clip && !fileExists) ReportMissing("sound", std::string(rawPath));
  s.clips[path] = clip;
  return clip;
}

std::vector<std::string> AssetStore::List(std::string_view rawFolder, bool recursive) {
  std::string folder = NormalizePath(rawFolder);
  // An empty result from other text means a refused path, which lists nothing; these spellings
  // mean the root and go on.
  if (folder.empty() && !rawFolder.empty() && rawFolder != "/" && rawFolder != "\\" && rawFolder != ".") return {};
  EnsureIndex();
  State& s = S();
  std::vector<std::string> out;
  std::string prefix = folder.empty() ? "" : folder + "/";
  // The map is sorted, so stems sharing the prefix sit together and the first one without it ends
  // the loop. The prefix's slash keeps Sprites from matching SpritesOld/Hero.
  for (auto it = s.byStem.lower_bound(prefix); it != s.byStem.end(); ++it) {
    const std::string& stem = it->first;
    if (stem.compare(0, prefix.size(), prefix) != 0) break;
    std::string rest = stem.substr(prefix.size());
    if (rest.empty() || (!recursive && rest.find('/') != std::string::npos)) continue;
    if (stem.size() > std::strlen(kSpriteMetaSuffix) &&
        stem.compare(stem.size() - std::strlen(kSpriteMetaSuffix), std::string::npos, kSpriteMetaSuffix) == 0) {
      continue;
    }
    out.push_back(stem);
  }
  // Providers append to the same list, so sorting comes after them; unique drops just neighbouring
  // repeats and needs the sorted order.
  for (auto& p : s.providers) p->List(folder, recursive, out);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace engine
