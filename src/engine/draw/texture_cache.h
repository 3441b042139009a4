#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/math/vec.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Texture {
    SDL_Texture* handle = nullptr;
    Vec2 size{};
    std::uint64_t lastFrame = 0;
    // Every pixel fully covers what lies beneath, so it may be drawn without blending.
    bool opaque = false;
    // Tells this texture from any other that this cache has made.
    std::uint64_t serial = 0;
    // Drawn in a frame, not only made ahead of time.
    bool shown = false;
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
    // Rows of 32-bit pixels, alpha in the top byte and then red, green and blue, `pitch` words apart.
    using Paint = std::function<void(std::uint32_t* rows, int pitch)>;
    // For a picture that changes from frame to frame, such as a tumbling die's outline, that is never wholly
    // opaque: the texture made before for the same source is refilled or dropped at once, rather than left
    // to age. `paint` writes every pixel of it straight into the texture: with no picture in between,
    // nothing to convert and nothing to copy.
    const Texture* GetLatestPainted(const TextureKey& key, const Paint& paint);
    // A texture that the renderer draws into: `paint` fills it while it is the target. Null when the
    // renderer has no such textures.
    const Texture* GetTarget(const TextureKey& key, bool opaque,
                             const std::function<void(const Texture&)>& paint);
    // Over `budget`, drops the longest unused textures until no more than GetWellUnder(budget) bytes are
    // held, so that this does not run again in the next frame.
    void EndFrame(std::size_t budget);
    static std::size_t GetWellUnder(std::size_t budget) { return budget * 7 / 8; }
    // While on, what is asked for is made ahead of time rather than shown.
    void SetMakingAhead(bool makingAhead) { _makingAhead = makingAhead; }
    // Drops what was made ahead of time, never shown and not asked for since `frame`: an earlier scene's
    // hidden parts, which it makes again when it shows.
    void DropMadeAhead(std::uint64_t frame);
    // The frame that is being drawn, or the next one between frames.
    std::uint64_t GetFrame() const { return _frame; }
    // Of the textures drawn or made since `frame`.
    std::size_t GetBytesUsedSince(std::uint64_t frame) const;
    void Clear();
    // How many textures have been made so far.
    std::uint64_t GetMadeCount() const { return _made; }
    std::size_t GetHeldBytes() const { return _bytes; }

private:
    struct Hash {
        std::size_t operator()(const TextureKey& key) const;
    };

    using Entries = std::unordered_map<TextureKey, Texture, Hash>;

    const Texture* Keep(Entries::iterator entry);
    // The texture of `source` that the frame before last drew, to be refilled for `key`, or the end.
    Entries::iterator TakeSpare(const TextureKey& key);
    void Add(const TextureKey& key, const Texture& texture);
    void Write(const Texture& texture, const TextureKey& key, const Paint& paint);
    Texture Upload(const Bitmap& bitmap);
    void Fill(Texture& texture, const Bitmap& bitmap);
    void Release(const Texture& texture);

    SDL_Renderer* _renderer;
    Entries _textures;
    // For each changing source, its newest texture and the one before, which is refilled next: a texture that
    // the last frame drew may still be in the renderer's hands, and refilling it would wait for it.
    struct Latest {
        TextureKey newest, older;
    };
    std::unordered_map<const void*, Latest> _latest;
    // Small pictures are converted here rather than in a new buffer.
    std::vector<std::uint32_t> _converted;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
    std::uint64_t _made = 0;
    bool _makingAhead = false;
};

}  // namespace engine
