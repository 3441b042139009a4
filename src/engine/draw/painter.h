#pragma once

#include <memory>
#include <span>

#include "engine/draw/stage_walk.h"
#include "engine/draw/still_run.h"
#include "engine/draw/texture_cache.h"
#include "engine/math/color.h"

namespace engine {

struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color color;
};

inline const Rect kWholeTexture{{0, 0}, {1, 1}};

// Upright quads are moved onto whole pixels, to stay sharp. Those that must meet their neighbours have
// every edge moved, although that may stretch them by a pixel.
enum class Snap { Corner, Edges };

// Where the canvas lies in a window: centred, and as large as fits.
struct Viewport {
    float scale = 1;
    Vec2 origin{};

    Viewport() = default;
    Viewport(Vec2 canvas, Vec2 screen);
    Vec2 ToCanvas(Vec2 pixel) const { return (pixel - origin) / scale; }
};

// Draws a tree of nodes with an SDL renderer.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();

    void DrawFrame(Node& root, Vec2 screen);
    // Between frames, with the tree as the last frame drew it: paints what of it has stayed the same for a
    // while into one picture of the screen, which the frames after copy in its place until any of it changes.
    void PaintStillGround();
    // How many of the last frame's nodes came from that picture.
    std::size_t GetStillGroundLength() const { return _groundShown; }
    // Lists every graphic in the subtree, hidden ones too, to have its textures made at the sizes that they
    // have now, and the digits of the counters, so that no frame waits for them when they first show.
    void QueuePreload(Node& subtree);
    // Adds a node to that list, for what it may show next at the sizes that it has now.
    void PreloadLater(Node& node);
    // Works through that list, drawing nothing, for about as long as given; false once it is done.
    bool PreloadSome(double seconds);
    bool HasPreloading() const { return !_later.empty() || _preloaded < _toPreload.size(); }
    // The whole list at once.
    void Preload(Node& subtree, Vec2 screen);
    void DropTextures();
    // How many pictures and texts it has rasterised so far.
    std::uint64_t GetTexturesMade() const { return _textures.GetMadeCount(); }

    // For the graphic that is being drawn, in its node's space. A null texture draws plain colour.
    float GetPixelsPerUnit() const { return _pixelsPerUnit; }
    bool IsPreloading() const { return _preloading; }
    // While preloading: runs `make` with the sharpness of the node grown `growth` times (2 or 4).
    void PreloadGrown(float growth, const std::function<void()>& make);
    const Texture* GetTexture(TextureKey key, const std::function<Bitmap()>& rasterize);
    // For a picture that changes from frame to frame, written by `paint` straight into the texture: the one
    // before it from the same source is let go. See TextureCache::GetLatestPainted.
    const Texture* GetLatestPaintedTexture(TextureKey key, const TextureCache::Paint& paint);
    // Where a point of the node's space falls on the screen, in pixels.
    Vec2 ToPixels(Vec2 point) const { return _toPixels.Apply(point); }
    Vec2 FromPixels(Vec2 pixel) const { return _toPixels.Inverse().Apply(pixel); }
    bool IsUpright() const;
    // SDL's software renderer: it blends one textured quad far faster than many thin triangles, whereas a
    // GPU takes triangles for free and would rather not have a texture filled anew in every frame.
    bool DrawsOnProcessor() const { return _onProcessor; }
    void SetAdditive(bool additive) { _additive = additive; }
    void DrawQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color,
                  Snap snap = Snap::Corner);
    // Triangles from the first vertex to each further pair.
    void DrawFan(const Texture* texture, std::span<const Vertex> vertices);

private:
    std::size_t DrawStillGround(const StillRun::Plan& plan);
    bool MakeGround();
    void DrawNode(const Placement& place);
    void PreloadNode(const Placement& place);
    bool DrawCached(const Placement& place);
    void SetClip(const Rect& canvasRect);
    void ApplyClip(const Rect& canvasRect);
    // Opaque pixels are copied, which the software renderer does many times faster than it blends.
    enum class Blend { Over, Add, Copy };
    static int ToSdl(Blend blend);
    Blend GetBlend(const Texture* texture, std::span<const Vertex> vertices) const;
    void ClearUnlessCovered(Blend blend, Rect covered);
    void DrawQuarterTurnedQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color,
                               Snap snap);
    void CopyTurned(const Texture* texture, const SDL_Rect& source, const Rect& target, double degrees,
                    bool mirrored, Color color);
    void DrawTurnedQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color);
    void Submit(const Texture* texture, std::span<const Vertex> vertices, const Affine& toPixels);
    void Flush();

    // Triangles that share a texture and a blend mode, in drawing order, go to the renderer as one call:
    // its cost is mostly per call.
    struct Batch;

    SDL_Renderer* _renderer;
    TextureCache _textures;
    std::unique_ptr<Batch> _batch;
    std::vector<Placement> _drawn;
    StillRun _stillRun;
    // The picture of the still run, as large as the screen, and how much of the run the next one shows.
    SDL_Texture* _ground = nullptr;
    Vec2 _groundSize{};
    std::size_t _groundToPaint = 0, _groundShown = 0;
    std::vector<Ref<Node>> _toPreload, _later;
    std::size_t _preloaded = 0;
    // The frame that first showed the scene whose textures are being made.
    std::uint64_t _preloadSince = 0;
    Viewport _viewport;
    const Placement* _place = nullptr;
    Affine _toPixels;
    Rect _clip;
    Vec2 _screen{};
    std::size_t _budget = 0;
    float _pixelsPerUnit = 1;
    bool _additive = false;
    bool _onProcessor = false;
    // The screen is cleared before the first thing drawn on it, unless that covers it opaquely.
    bool _clearPending = false;
    // Drawing into a cached node's texture rather than onto the screen.
    bool _inTarget = false;
    // Making textures, and drawing nothing.
    bool _preloading = false;
};

}  // namespace engine
