#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/draw/bitmap.h"
#include "engine/math/vec.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Texture {
    SDL_Texture* handle = nullptr;
    Vec2 size{};
    std::uint64_t lastFrame = 0;
};

// All that decides a texture's pixels.
struct TextureKey {
    const void* source = nullptr;
    const void* mask = nullptr;
    std::size_t content = 0;
    int width = 0;
    int height = 0;
    bool grey = false;

    bool operator==(const TextureKey&) const = default;
};

// Rasterised art and text, kept until newer textures need the room.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    TextureCache(const TextureCache&) = delete;
    ~TextureCache() { Clear(); }

    // Null when `rasterize` gives nothing. Valid until the frame ends.
    const Texture* Get(const TextureKey& key, const std::function<Bitmap()>& rasterize);
    // Drops the longest unused textures until no more than `budget` bytes are held.
    void EndFrame(std::size_t budget);
    void Clear();

private:
    struct Hash {
        std::size_t operator()(const TextureKey& key) const;
    };

    Texture Upload(const Bitmap& bitmap);
    void Release(const Texture& texture);

    SDL_Renderer* _renderer;
    std::unordered_map<TextureKey, Texture, Hash> _textures;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
};

}  // namespace engine
