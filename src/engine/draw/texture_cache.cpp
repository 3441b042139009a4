#include "engine/draw/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <boost/container_hash/hash.hpp>

namespace engine {
namespace {

// The driver's own records count too, or thousands of tiny textures would pile up.
constexpr std::size_t kBytesPerTexture = 2048;

std::size_t GetBytes(const Texture& texture) {
    return static_cast<std::size_t>(texture.size.x * texture.size.y) * sizeof(Bitmap::Pixel) +
           kBytesPerTexture;
}

}  // namespace

std::size_t TextureCache::Hash::operator()(const TextureKey& key) const {
    return boost::hash_value(std::tie(key.source, key.content, key.width, key.height));
}

const Texture* TextureCache::Get(const TextureKey& key, const std::function<Bitmap()>& rasterize) {
    auto entry = _textures.find(key);
    if (entry == _textures.end()) {
        Bitmap bitmap = rasterize();
        if (key.grey)
            bitmap.TurnGrey();
        entry = _textures.emplace(key, Upload(bitmap)).first;
        _bytes += GetBytes(entry->second);
        ++_made;
    }
    return Keep(entry);
}

const Texture* TextureCache::GetLatest(const TextureKey& key, const std::function<Bitmap()>& rasterize) {
    const auto [latest, isFirst] = _latest.try_emplace(key.source, key);
    if (!isFirst && !(latest->second == key)) {
        // Still in use when one source draws twice in a frame.
        if (const auto old = _textures.find(latest->second);
            old != _textures.end() && old->second.lastFrame != _frame) {
            Release(old->second);
            _textures.erase(old);
        }
        latest->second = key;
    }
    return Get(key, rasterize);
}

const Texture* TextureCache::GetTarget(const TextureKey& key,
                                       const std::function<void(const Texture&)>& paint) {
    auto entry = _textures.find(key);
    if (entry == _textures.end()) {
        Texture texture;
        texture.handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           key.width, key.height);
        if (texture.handle) {
            texture.size = {key.width, key.height};
            texture.opaque = true;
            SDL_SetTextureScaleMode(texture.handle, SDL_ScaleModeLinear);
            paint(texture);
        }
        entry = _textures.emplace(key, texture).first;
        _bytes += GetBytes(entry->second);
        ++_made;
    }
    return Keep(entry);
}

const Texture* TextureCache::Keep(Entries::iterator entry) {
    entry->second.lastFrame = _frame;
    return entry->second.handle ? &entry->second : nullptr;
}

Texture TextureCache::Upload(const Bitmap& bitmap) {
    if (bitmap.pixels.empty())
        return {};
    // Every renderer takes this format as it is.
    constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* handle =
        SDL_CreateTexture(_renderer, kFormat, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!handle)
        return {};
    const int pitch = bitmap.width * 4;
    std::vector<Uint32> converted(bitmap.pixels.size());
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch,
                      kFormat, converted.data(), pitch);
    SDL_UpdateTexture(handle, nullptr, converted.data(), pitch);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    const bool opaque =
        std::ranges::all_of(bitmap.pixels, [](const Bitmap::Pixel& pixel) { return pixel.a == 0xff; });
    return {handle, {bitmap.width, bitmap.height}, 0, opaque};
}

void TextureCache::EndFrame(std::size_t budget) {
    if (_bytes > budget) {
        std::vector<decltype(_textures)::iterator> unused;
        for (auto entry = _textures.begin(); entry != _textures.end(); ++entry) {
            if (entry->second.lastFrame != _frame)
                unused.push_back(entry);
        }
        std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastFrame; });
        // Well under the budget, so that this does not run again in the next frame.
        for (std::size_t i = 0; i < unused.size() && _bytes > budget * 7 / 8; ++i) {
            Release(unused[i]->second);
            _textures.erase(unused[i]);
        }
    }
    ++_frame;
}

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
