#include "engine/draw/painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <boost/container_hash/hash.hpp>
#include <chrono>
#include <cmath>
#include <glm/common.hpp>
#include <limits>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/draw/graphic.h"

namespace engine {
namespace {

constexpr SDL_Color kLetterbox{0x10, 0x08, 0x30, 0xff};
// Textures may take as much memory as this many screenfuls.
constexpr float kScreensOfTextures = 12;
// Of the room for textures, what may be filled ahead of time.
constexpr double kShareForPreloading = 0.75;
// Shadows and outlines reach this far outside a node's rectangle.
constexpr float kOverhang = 40;
// In pixels. Smaller pictures turned by a quarter are turned anew each time, since many of them pulse and a
// texture for each of their sizes would cost more.
constexpr float kSmallestTurnedCache = 160 * 160;
// In pixels. The software renderer's arithmetic overflows on a much larger textured triangle.
constexpr float kLargestTurnedTile = 200;

// Art is rasterised for its size at rest. Only a large growth gets a sharper copy, in steps, so that an
// animation does not rasterise anew in every frame.
float GetSharpness(const Placement& place) {
    const float growth = std::max(Length(place.transform.x), Length(place.transform.y)) / place.zoom;
    return growth > 3 ? 4 : growth > 1.55f ? 2 : 1;
}

bool IsUpright(const Affine& map) {
    return std::abs(map.x.y) < 1e-4f * map.x.x && std::abs(map.y.x) < 1e-4f * map.y.y;
}

// Turned by a multiple of 90 degrees, or mirrored: the sides still run along the pixel grid.
bool IsQuarterTurned(const Affine& map) {
    const float scale = Length(map.x) + Length(map.y);
    const auto isAxis = [&](Vec2 side) {
        return std::abs(side.x) < 1e-4f * scale || std::abs(side.y) < 1e-4f * scale;
    };
    return isAxis(map.x) && isAxis(map.y);
}

std::array<Vertex, 4> GetCorners(const Rect& rect, const Rect& uv, Color color) {
    const Vec2 to = rect.GetMax(), uvTo = uv.GetMax();
    return {{{rect.min, uv.min, color},
             {{to.x, rect.min.y}, {uvTo.x, uv.min.y}, color},
             {to, uvTo, color},
             {{rect.min.x, to.y}, {uv.min.x, uvTo.y}, color}}};
}

// The rectangle of a batch's first two triangles when they make an upright quad, else nothing.
Rect GetFirstQuad(const std::vector<SDL_Vertex>& points, const std::vector<int>& indices) {
    if (indices.size() < 6 || points.size() < 4 || indices[0] != 0 || indices[3] != 0 || indices[5] != 3)
        return {};
    const SDL_FPoint a = points[0].position, c = points[2].position;
    const bool upright = points[1].position.y == a.y && points[1].position.x == c.x &&
                         points[3].position.x == a.x && points[3].position.y == c.y;
    if (!upright)
        return {};
    const Vec2 from{std::min(a.x, c.x), std::min(a.y, c.y)}, to{std::max(a.x, c.x), std::max(a.y, c.y)};
    return {from, to - from};
}

}  // namespace

struct Painter::Batch {
    const Texture* texture = nullptr;
    Blend blend = Blend::Over;
    std::vector<SDL_Vertex> points;
    std::vector<int> indices;
};

Painter::Painter(SDL_Renderer* renderer)
    : _renderer(renderer), _textures(renderer), _batch(std::make_unique<Batch>()) {
    SDL_RendererInfo info{};
    _onProcessor = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Painter::~Painter() {
    if (_ground)
        SDL_DestroyTexture(_ground);
}

void Painter::DropTextures() {
    _textures.Clear();
    if (_ground)
        SDL_DestroyTexture(std::exchange(_ground, nullptr));
    _stillRun.Forget();
}

Viewport::Viewport(Vec2 canvas, Vec2 screen)
    : scale(std::min(screen.x / canvas.x, screen.y / canvas.y)),
      origin(glm::round((screen - canvas * scale) / 2.f)) {}

void Painter::DrawFrame(Node& root, Vec2 screen) {
    _viewport = Viewport(root.GetSize(), screen);
    _clip = {};
    SDL_RenderSetClipRect(_renderer, nullptr);
    _screen = screen;
    _clearPending = true;

    StageWalk::ListDrawn(root, _drawn);
    for (std::size_t i = DrawStillGround(_stillRun.Update(_drawn)); i < _drawn.size(); ++i)
        DrawNode(_drawn[i]);
    Flush();
    ClearUnlessCovered(Blend::Over, {});

    const Vec2 shown = root.GetSize() * _viewport.scale;
    _budget = static_cast<std::size_t>(shown.x * shown.y * sizeof(Bitmap::Pixel) * kScreensOfTextures);
    _textures.EndFrame(_budget);
}

// Copies the picture of the still run, when it holds, and says how much of the frame it stands for.
std::size_t Painter::DrawStillGround(const StillRun::Plan& plan) {
    _groundToPaint = plan.toPaint;
    _groundShown = 0;
    if (plan.shown == 0)
        return 0;
    if (!_ground || _groundSize != _screen) {
        _stillRun.Forget();
        return 0;
    }
    SDL_SetTextureBlendMode(_ground, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer, _ground, nullptr, nullptr);
    _clearPending = false;
    return _groundShown = plan.shown;
}

void Painter::PaintStillGround() {
    const std::size_t length = std::exchange(_groundToPaint, 0);
    if (length == 0 || length > _drawn.size() || !MakeGround())
        return;
    Flush();
    SDL_SetRenderTarget(_renderer, _ground);
    SDL_SetRenderDrawColor(_renderer, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    SDL_RenderClear(_renderer);
    ApplyClip({});
    _clearPending = false;
    for (std::size_t i = 0; i < length; ++i)
        DrawNode(_drawn[i]);
    Flush();
    SDL_SetRenderTarget(_renderer, nullptr);
    ApplyClip({});
    _place = nullptr;
    _stillRun.Painted();
}

bool Painter::MakeGround() {
    if (_ground && _groundSize == _screen)
        return true;
    if (_ground)
        SDL_DestroyTexture(std::exchange(_ground, nullptr));
    _ground = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                static_cast<int>(_screen.x), static_cast<int>(_screen.y));
    _groundSize = _screen;
    return _ground != nullptr;
}

void Painter::QueuePreload(Node& subtree) {
    std::vector<Placement> all;
    StageWalk::ListAll(subtree, all);
    _toPreload.clear();
    _preloaded = 0;
    _preloadSince = _textures.GetFrame();
    for (const Placement& place : all)
        _toPreload.emplace_back(place.node);
}

void Painter::PreloadLater(Node& node) {
    if (std::ranges::none_of(_later, [&](const Ref<Node>& queued) { return queued.Get() == &node; }))
        _later.emplace_back(node);
}

bool Painter::PreloadSome(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    _preloading = true;
    _textures.SetMakingAhead(true);
    // Few, and shown already: what they make is mostly glyphs, which take no room among the textures.
    for (const Ref<Node>& queued : std::exchange(_later, {})) {
        if (Node* node = queued.Get())
            PreloadNode(StageWalk::Place(*node));
    }
    // Made ahead of time only while what this scene has shown and made fills less than its share of the
    // room, and all textures stay well within it, so that it never drives out what is shown. What earlier
    // scenes made ahead and never showed makes way for it.
    if (_preloaded < _toPreload.size())
        _textures.DropMadeAhead(_preloadSince);
    const auto share = static_cast<std::size_t>(static_cast<double>(_budget) * kShareForPreloading);
    const std::size_t held = _textures.GetHeldBytes(), used = _textures.GetBytesUsedSince(_preloadSince);
    const auto hasRoom = [&] {
        const std::size_t now = _textures.GetHeldBytes();
        return used + (now > held ? now - held : 0) < share && now < TextureCache::GetWellUnder(_budget);
    };
    while (_preloaded < _toPreload.size() && hasRoom() &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
        // Nodes may have gone since the list was made, and others moved.
        if (Node* node = _toPreload[_preloaded++].Get())
            PreloadNode(StageWalk::Place(*node));
    }
    _preloading = false;
    _textures.SetMakingAhead(false);
    _place = nullptr;
    if (_preloaded < _toPreload.size() && hasRoom())
        return true;
    _toPreload.clear();
    _preloaded = 0;
    return false;
}

void Painter::Preload(Node& subtree, Vec2 screen) {
    _viewport = Viewport(subtree.GetRuntime().GetRoot().GetSize(), screen);
    const Vec2 shown = subtree.GetRuntime().GetRoot().GetSize() * _viewport.scale;
    _budget = static_cast<std::size_t>(shown.x * shown.y * sizeof(Bitmap::Pixel) * kScreensOfTextures);
    QueuePreload(subtree);
    PreloadSome(std::numeric_limits<double>::infinity());
}

void Painter::PreloadNode(const Placement& place) {
    if (!place.transform.IsInvertible())
        return;
    _place = &place;
    _toPixels = Affine{{_viewport.scale, 0}, {0, _viewport.scale}, _viewport.origin} * place.transform;
    _pixelsPerUnit = _viewport.scale * place.zoom * GetSharpness(place);
    for (const Graphic* graphic : StageWalk::GetGraphics(*place.node)) {
        _additive = false;
        RunContained(graphic, [&] { graphic->Preload(*this); });
    }
}

void Painter::PreloadGrown(float growth, const std::function<void()>& make) {
    if (!_preloading || !_place)
        return;
    const float kept = std::exchange(_pixelsPerUnit, _viewport.scale * _place->zoom * growth);
    make();
    _pixelsPerUnit = kept;
}

void Painter::DrawNode(const Placement& place) {
    if (!place.transform.IsInvertible())
        return;
    _place = &place;
    _toPixels = Affine{{_viewport.scale, 0}, {0, _viewport.scale}, _viewport.origin} * place.transform;
    if (StageWalk::IsCached(*place.node) && DrawCached(place))
        return;
    const Rect bounds = place.transform.Apply(place.node->GetRect()).Expand(kOverhang);
    const bool outside = bounds.Intersect(place.clip).IsEmpty();
    for (const Graphic* graphic : StageWalk::GetGraphics(*place.node)) {
        if (!graphic->IsEnabled() || (outside && graphic->StaysInRect()))
            continue;
        _toPixels = Affine{{_viewport.scale, 0}, {0, _viewport.scale}, _viewport.origin} * place.transform;
        _pixelsPerUnit = _viewport.scale * place.zoom * GetSharpness(place);
        _additive = false;
        SetClip(place.clip);
        RunContained(graphic, [&] { graphic->Draw(*this); });
    }
}

// The node's graphics are drawn once into a texture of its size on the screen, which stands for them until
// one of them changes. It is drawn without blending, so only a node that is wholly opaque is cached.
bool Painter::DrawCached(const Placement& place) {
    // While it grows or shrinks, each size would need a texture of its own.
    const bool atRest =
        std::abs(place.transform.x.x - 1) < 1e-4f && std::abs(place.transform.y.y - 1) < 1e-4f;
    if (place.alpha < 1 || place.grey || !IsUpright() || !atRest)
        return false;
    const Rect rect = place.node->GetRect();
    const Rect pixels = _toPixels.Apply(rect);
    const Vec2 from = glm::round(pixels.min), to = glm::round(pixels.GetMax());
    if (to.x <= from.x || to.y <= from.y)
        return true;
    const TextureKey key{.source = place.node,
                         .content = StageWalk::GetLooks(*place.node),
                         .width = static_cast<int>(to.x - from.x),
                         .height = static_cast<int>(to.y - from.y)};
    const Affine toTexture = Affine{{1, 0}, {0, 1}, -from} * _toPixels;
    const Texture* texture = _textures.GetTarget(key, true, [&](const Texture& target) {
        Flush();
        // The screen, or the picture of the still run.
        SDL_Texture* const drawnOn = SDL_GetRenderTarget(_renderer);
        SDL_SetRenderTarget(_renderer, target.handle);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        _inTarget = true;
        for (const Graphic* graphic : StageWalk::GetGraphics(*place.node)) {
            if (!graphic->IsEnabled())
                continue;
            _toPixels = toTexture;
            _pixelsPerUnit = _viewport.scale * place.zoom * GetSharpness(place);
            _additive = false;
            RunContained(graphic, [&] { graphic->Draw(*this); });
        }
        Flush();
        _inTarget = false;
        SDL_SetRenderTarget(_renderer, drawnOn);
        // The clip was put aside with it.
        ApplyClip({});
    });
    if (!texture)
        return false;
    SetClip(place.clip);
    _additive = false;
    Submit(texture, GetCorners({from, to - from}, kWholeTexture, kWhite), Affine{});
    return true;
}

void Painter::SetClip(const Rect& canvasRect) {
    if (canvasRect.min == _clip.min && canvasRect.size == _clip.size)
        return;
    Flush();
    ApplyClip(canvasRect);
}

void Painter::ApplyClip(const Rect& canvasRect) {
    _clip = canvasRect;
    if (canvasRect.IsEmpty())
        return (void)SDL_RenderSetClipRect(_renderer, nullptr);
    const glm::ivec2 from = glm::round(_viewport.origin + canvasRect.min * _viewport.scale);
    const glm::ivec2 to = glm::round(_viewport.origin + canvasRect.GetMax() * _viewport.scale);
    const SDL_Rect clip{from.x, from.y, std::max(1, to.x - from.x), std::max(1, to.y - from.y)};
    SDL_RenderSetClipRect(_renderer, &clip);
}

bool Painter::IsUpright() const {
    return engine::IsUpright(_toPixels);
}

Painter::Blend Painter::GetBlend(const Texture* texture, std::span<const Vertex> vertices) const {
    if (_additive)
        return Blend::Add;
    if ((texture && !texture->opaque) || _place->alpha < 1)
        return Blend::Over;
    const bool opaque =
        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
    return opaque ? Blend::Copy : Blend::Over;
}

int Painter::ToSdl(Blend blend) {
    return blend == Blend::Add    ? SDL_BLENDMODE_ADD
           : blend == Blend::Copy ? SDL_BLENDMODE_NONE
                                  : SDL_BLENDMODE_BLEND;
}

// Before the first thing is drawn on the screen. A background that covers the whole of it opaquely leaves
// nothing for the clear to show.
void Painter::ClearUnlessCovered(Blend blend, Rect covered) {
    if (!_clearPending || _inTarget)
        return;
    _clearPending = false;
    if (blend == Blend::Copy) {
        const Rect clip{_viewport.origin + _clip.min * _viewport.scale, _clip.size * _viewport.scale};
        covered = covered.Intersect(_clip.IsEmpty() ? covered : clip);
        if (covered.min.x <= 0 && covered.min.y <= 0 && covered.GetMax().x >= _screen.x &&
            covered.GetMax().y >= _screen.y)
            return;
    }
    SDL_SetRenderDrawColor(_renderer, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    SDL_RenderClear(_renderer);
}

const Texture* Painter::GetTexture(TextureKey key, const std::function<Bitmap()>& rasterize) {
    key.grey = _place->grey;
    return _textures.Get(key, rasterize);
}

const Texture* Painter::GetLatestPaintedTexture(TextureKey key, const TextureCache::Paint& paint) {
    key.grey = _place->grey;
    return _textures.GetLatestPainted(key, paint);
}

void Painter::DrawQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color, Snap snap) {
    if (!engine::IsUpright(_toPixels)) {
        if (IsQuarterTurned(_toPixels))
            return DrawQuarterTurnedQuad(texture, rect, uv, color, snap);
        return DrawTurnedQuad(texture, rect, uv, color);
    }
    const Rect pixels = _toPixels.Apply(rect);
    const Vec2 from = glm::round(pixels.min);
    const Vec2 to = glm::round(snap == Snap::Edges ? pixels.GetMax() : from + pixels.size);
    if (to.x > from.x && to.y > from.y)
        Submit(texture, GetCorners({from, to - from}, uv, color), Affine{});
}

// Snapped to whole pixels as an upright quad is, and turned by the renderer's own copy, which moves whole
// pixels: a board turned to another player's side then shows the same lines as the unturned one, with no
// seams.
void Painter::DrawQuarterTurnedQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color,
                                    Snap snap) {
    const Rect pixels = _toPixels.Apply(rect);
    const Vec2 from = glm::round(pixels.min);
    const Vec2 to = glm::round(snap == Snap::Edges ? pixels.GetMax() : from + pixels.size);
    if (to.x <= from.x || to.y <= from.y || _preloading)
        return;
    if (!texture)  // a plain colour looks the same either way up
        return Submit(nullptr, GetCorners({from, to - from}, uv, color), Affine{});

    const Vec2 side = _toPixels.x;
    const double degrees = std::round(std::atan2(side.y, side.x) * 2 / kPi) * 90;
    const bool mirrored = _toPixels.x.x * _toPixels.y.y - _toPixels.x.y * _toPixels.y.x < 0;
    const bool across = std::abs(side.y) > std::abs(side.x);
    const Vec2 size = across ? Vec2{to.y - from.y, to.x - from.x} : to - from;
    const SDL_Rect source{static_cast<int>(std::lround(uv.min.x * texture->size.x)),
                          static_cast<int>(std::lround(uv.min.y * texture->size.y)),
                          static_cast<int>(std::lround(uv.size.x * texture->size.x)),
                          static_cast<int>(std::lround(uv.size.y * texture->size.y))};

    if ((to.x - from.x) * (to.y - from.y) < kSmallestTurnedCache)
        return CopyTurned(texture, source, {(from + to) / 2.f - size / 2.f, size}, degrees, mirrored, color);

    // Turned once into a texture of its own, and from then on drawn upright: the software renderer would
    // otherwise turn every pixel anew in every frame.
    const TextureKey key{.content = boost::hash_value(std::tuple(texture->serial, degrees, mirrored, source.x,
                                                                 source.y, source.w, source.h)),
                         .width = static_cast<int>(to.x - from.x),
                         .height = static_cast<int>(to.y - from.y)};
    const Texture* turned = _textures.GetTarget(key, texture->opaque, [&](const Texture& target) {
        Flush();
        SDL_Texture* const drawnOn = SDL_GetRenderTarget(_renderer);
        SDL_SetRenderTarget(_renderer, target.handle);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        // Copied as it is, alpha and all, to be blended once it is drawn.
        SDL_SetTextureBlendMode(texture->handle, SDL_BLENDMODE_NONE);
        const SDL_FRect inTarget{target.size.x / 2 - size.x / 2, target.size.y / 2 - size.y / 2, size.x,
                                 size.y};
        SDL_RenderCopyExF(_renderer, texture->handle, &source, &inTarget, degrees, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        SDL_SetRenderTarget(_renderer, drawnOn);
        ApplyClip({});
    });
    if (!turned)
        return;
    if (!_inTarget)
        SetClip(_place->clip);
    Submit(turned, GetCorners({from, to - from}, kWholeTexture, color), Affine{});
}

// Straight onto the screen, turned by the renderer each time.
void Painter::CopyTurned(const Texture* texture, const SDL_Rect& source, const Rect& target, double degrees,
                         bool mirrored, Color color) {
    Flush();
    const Color tint = _place->grey ? color.ToGrey() : color;
    const Vertex corner{{}, {}, tint};
    const Blend blend = GetBlend(texture, {&corner, 1});
    ClearUnlessCovered(blend, {});
    SDL_SetTextureColorMod(texture->handle, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture->handle, ToByte(tint.a * _place->alpha));
    SDL_SetTextureBlendMode(texture->handle, static_cast<SDL_BlendMode>(ToSdl(blend)));
    const SDL_FRect to{target.min.x, target.min.y, target.size.x, target.size.y};
    SDL_RenderCopyExF(_renderer, texture->handle, &source, &to, degrees, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture->handle, 0xff, 0xff, 0xff);
    SDL_SetTextureAlphaMod(texture->handle, 0xff);
}

void Painter::DrawTurnedQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    const Vec2 pixels = rect.size * Vec2{Length(_toPixels.x), Length(_toPixels.y)};
    const Vec2 tiles = glm::max(glm::ceil(pixels / kLargestTurnedTile), 1.f);
    for (Vec2 tile{}; tile.y < tiles.y; ++tile.y) {
        for (tile.x = 0; tile.x < tiles.x; ++tile.x) {
            const auto part = [&](const Rect& whole) {
                const Vec2 from = whole.min + whole.size * tile / tiles;
                return Rect{from, whole.min + whole.size * (tile + 1.f) / tiles - from};
            };
            Submit(texture, GetCorners(part(rect), part(uv), color), _toPixels);
        }
    }
}

void Painter::DrawFan(const Texture* texture, std::span<const Vertex> vertices) {
    Submit(texture, vertices, _toPixels);
}

void Painter::Submit(const Texture* texture, std::span<const Vertex> vertices, const Affine& toPixels) {
    if (_preloading)
        return;
    Batch& batch = *_batch;
    // The software renderer finds rectangles among pairs of triangles, so a quad must not follow an odd
    // number of them in one call.
    const bool breaksPairs = vertices.size() == 4 && batch.indices.size() / 3 % 2 == 1;
    const Blend blend = GetBlend(texture, vertices);
    if (texture != batch.texture || blend != batch.blend || breaksPairs)
        Flush();
    batch.texture = texture;
    batch.blend = blend;

    const int first = static_cast<int>(batch.points.size());
    for (const Vertex& vertex : vertices) {
        const Vec2 at = toPixels.Apply(vertex.position);
        const Color color = _place->grey ? vertex.color.ToGrey() : vertex.color;
        batch.points.push_back(
            {{at.x, at.y},
             {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * _place->alpha)},
             {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)}});
    }
    for (int i = first + 2; i < static_cast<int>(batch.points.size()); ++i)
        batch.indices.insert(batch.indices.end(), {first, i - 1, i});
}

void Painter::Flush() {
    Batch& batch = *_batch;
    if (batch.indices.empty())
        return;
    if (_clearPending)
        ClearUnlessCovered(batch.blend, GetFirstQuad(batch.points, batch.indices));
    const auto blend = static_cast<SDL_BlendMode>(ToSdl(batch.blend));
    SDL_Texture* handle = batch.texture ? batch.texture->handle : nullptr;
    handle ? SDL_SetTextureBlendMode(handle, blend) : SDL_SetRenderDrawBlendMode(_renderer, blend);
    SDL_RenderGeometry(_renderer, handle, batch.points.data(), static_cast<int>(batch.points.size()),
                       batch.indices.data(), static_cast<int>(batch.indices.size()));
    batch.points.clear();
    batch.indices.clear();
}

}  // namespace engine
