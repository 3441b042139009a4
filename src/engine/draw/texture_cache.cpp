/*
 * Holds SDL textures by key, makes them on a miss and drops the longest unused when a byte budget
 * is passed. Pixels come from a rasterised bitmap, from a painter that writes into a locked
 * texture, or from drawing into a render target. Add counts a new texture's bytes, and Keep stamps
 * an entry with the current frame whenever it is asked for; EndFrame goes by those stamps and then
 * starts the next frame. A failed attempt is stored too, with a null handle, so it is not repeated
 * while its entry lives.
 */
#include "engine/draw/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <boost/container_hash/hash.hpp>

namespace engine {
namespace {

// Every renderer takes this format as it is.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// The driver's own records count too, or thousands of tiny textures would pile up.
constexpr std::size_t kBytesPerTexture = 2048;
// In pixels: a picture up to this size is converted in a buffer that is kept from one to the next.
constexpr std::size_t kLargestReused = 256 * 256;

// A 256 by 256 texture counts as 262,144 + 2,048 bytes, a failed one as 2,048. Add and Release
// must get the same figure, so the size of a held texture must not change.
std::size_t GetBytes(const Texture& texture) {
    return static_cast<std::size_t>(texture.size.x * texture.size.y) * sizeof(Bitmap::Pixel) +
           kBytesPerTexture;
}

}  // namespace

// Mask and grey are left out, so keys that differ only there share a hash and are told apart by
// comparison.
std::size_t TextureCache::Hash::operator()(const TextureKey& key) const {
    return boost::hash_value(std::tie(key.source, key.content, key.width, key.height));
}

const Texture* TextureCache::Get(const TextureKey& key, const std::function<Bitmap()>& rasterize) {
    auto entry = _textures.find(key);
    if (entry == _textures.end()) {
        Bitmap bitmap = rasterize();
        if (key.grey)
            bitmap.TurnGrey();
        Add(key, Upload(bitmap));
        entry = _textures.find(key);
    }
    return Keep(entry);
}

void TextureCache::Add(const TextureKey& key, const Texture& texture) {
    // An existing entry would stay as it is while the bytes were counted again, so callers add
    // only after a lookup has missed.
    Texture& added = _textures.emplace(key, texture).first->second;
    _bytes += GetBytes(added);
    added.serial = ++_made;
}

TextureCache::Entries::iterator TextureCache::TakeSpare(const TextureKey& key) {
    // With keys A, B and C in turn from one source, A is only recorded, B finds no older key yet,
    // and C gets A's texture while B becomes the older one.
    const auto [latest, isFirst] = _latest.try_emplace(key.source, Latest{key, {}});
    if (isFirst || latest->second.newest == key)
        return _textures.end();
    const TextureKey spare = std::exchange(latest->second.older, std::exchange(latest->second.newest, key));
    const auto old = _textures.find(spare);
    // Still in use when one source draws twice in a frame.
    if (old == _textures.end() || old->second.lastFrame == _frame || _textures.contains(key))
        return _textures.end();
    return old;
}

const Texture* TextureCache::GetLatestPainted(const TextureKey& key, const Paint& paint) {
    // Comes before the lookup because it also records the key as the source's newest, even when
    // its texture is already held.
    const auto old = TakeSpare(key);
    if (const auto found = _textures.find(key); found != _textures.end())
        return Keep(found);
    if (old != _textures.end() && old->second.handle && old->second.size == Vec2{key.width, key.height}) {
        // Taking the map node out allows its key to be changed without touching the texture. The
        // byte count stays right because the size is the same.
        auto entry = _textures.extract(old);
        entry.key() = key;
        Write(entry.mapped(), key, paint);
        // The pixels are new, so the serial must differ from the one that stood for the old ones.
        entry.mapped().serial = ++_made;
        return Keep(_textures.insert(std::move(entry)).position);
    }
    if (old != _textures.end()) {
        // A spare of another size cannot be refilled, so its memory is given back before the new
        // texture is made.
        Release(old->second);
        _textures.erase(old);
    }
    Texture texture;
    texture.handle =
        SDL_CreateTexture(_renderer, kFormat, SDL_TEXTUREACCESS_STREAMING, key.width, key.height);
    if (texture.handle) {
        texture.size = {key.width, key.height};
        SDL_SetTextureScaleMode(texture.handle, SDL_ScaleModeLinear);
        Write(texture, key, paint);
    }
    Add(key, texture);
    return Keep(_textures.find(key));
}

void TextureCache::Write(const Texture& texture, const TextureKey& key, const Paint& paint) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.handle, nullptr, &pixels, &pitch) != 0)
        return;
    auto* const rows = static_cast<std::uint32_t*>(pixels);
    // SDL gives the pitch in bytes, and a row may be longer than the picture is wide, so rows are
    // stepped by this and not by the width.
    const int words = pitch / 4;
    paint(rows, words);
    if (key.grey) {
        for (int y = 0; y < key.height; ++y) {
            for (std::uint32_t* word = rows + y * words; word < rows + y * words + key.width; ++word) {
                // The word 0x80336699 splits into red 0x33, green 0x66 and blue 0x99; its alpha of
                // 0x80 is kept by the mask below.
                const Bitmap::Pixel grey = Bitmap::ToGrey({static_cast<std::uint8_t>(*word >> 16),
                                                           static_cast<std::uint8_t>(*word >> 8),
                                                           static_cast<std::uint8_t>(*word), 0});
                *word = (*word & 0xff000000u) | static_cast<std::uint32_t>(grey.r) << 16 |
                        static_cast<std::uint32_t>(grey.g) << 8 | grey.b;
            }
        }
    }
    SDL_UnlockTexture(texture.handle);
}

// `paint` runs only on a miss, so a held key keeps what was first drawn for it.
const Texture* TextureCache::GetTarget(const TextureKey& key, bool opaque,
                                       const std::function<void(const Texture&)>& paint) {
    auto entry = _textures.find(key);
    if (entry == _textures.end()) {
        Texture texture;
        texture.handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           key.width, key.height);
        if (texture.handle) {
            texture.size = {key.width, key.height};
            texture.opaque = opaque;
            SDL_SetTextureScaleMode(texture.handle, SDL_ScaleModeLinear);
            paint(texture);
        }
        Add(key, texture);
        entry = _textures.find(key);
    }
    return Keep(entry);
}

const Texture* TextureCache::Keep(Entries::iterator entry) {
    entry->second.lastFrame = _frame;
    // Once shown, a texture stays marked, even when it is later asked for ahead of time.
    entry->second.shown = entry->second.shown || !_makingAhead;
    return entry->second.handle ? &entry->second : nullptr;
}

Texture TextureCache::Upload(const Bitmap& bitmap) {
    if (bitmap.pixels.empty())
        return {};
    SDL_Texture* handle =
        SDL_CreateTexture(_renderer, kFormat, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!handle)
        return {};
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    Texture texture{handle, {bitmap.width, bitmap.height}};
    Fill(texture, bitmap);
    return texture;
}

void TextureCache::Fill(Texture& texture, const Bitmap& bitmap) {
    const int pitch = bitmap.width * 4;
    std::vector<Uint32> large;
    std::vector<Uint32>& converted = bitmap.pixels.size() <= kLargestReused ? _converted : large;
    // The kept buffer only grows, so its end may hold an older picture; width, height and pitch
    // confine both SDL calls to this one.
    if (converted.size() < bitmap.pixels.size())
        converted.resize(bitmap.pixels.size());
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch,
                      kFormat, converted.data(), pitch);
    SDL_UpdateTexture(texture.handle, nullptr, converted.data(), pitch);
    texture.opaque =
        std::ranges::all_of(bitmap.pixels, [](const Bitmap::Pixel& pixel) { return pixel.a == 0xff; });
}

void TextureCache::EndFrame(std::size_t budget) {
    // With a budget of 80,000,000, dropping begins above that and stops at 70,000,000 or less.
    // Textures used in this frame are exempt, so the total can stay above the budget.
    if (_bytes > budget) {
        std::vector<decltype(_textures)::iterator> unused;
        for (auto entry = _textures.begin(); entry != _textures.end(); ++entry) {
            if (entry->second.lastFrame != _frame)
                unused.push_back(entry);
        }
        std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastFrame; });
        for (std::size_t i = 0; i < unused.size() && _bytes > GetWellUnder(budget); ++i) {
            Release(unused[i]->second);
            // Erasing from an unordered_map leaves iterators to other entries valid, so the
            // collected list can still be walked.
            _textures.erase(unused[i]);
        }
    }
    ++_frame;
}

void TextureCache::DropMadeAhead(std::uint64_t frame) {
    std::erase_if(_textures, [&](const auto& entry) {
        const Texture& texture = entry.second;
        if (texture.shown || texture.lastFrame >= frame)
            return false;
        // Must happen before the entry is erased, since a Texture does not destroy its handle by
        // itself.
        Release(texture);
        return true;
    });
}

std::size_t TextureCache::GetBytesUsedSince(std::uint64_t frame) const {
    std::size_t bytes = 0;
    for (const auto& [key, texture] : _textures) {
        if (texture.lastFrame >= frame)
            bytes += GetBytes(texture);
    }
    return bytes;
}

// The destructor calls this as well, so the cache has to go before its renderer: SDL destroys a
// renderer's textures along with it.
void TextureCache::Clear() {
    for (const auto& [key, texture] : _textures)
        Release(texture);
    _textures.clear();
    _latest.clear();
}

void TextureCache::Release(const Texture& texture) {
    _bytes -= GetBytes(texture);
    if (texture.handle)
        SDL_DestroyTexture(texture.handle);
}

}  // namespace engine
