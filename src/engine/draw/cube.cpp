#include "engine/draw/cube.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <boost/container_hash/hash.hpp>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>
#include <limits>

#include "engine/draw/convex_fill.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite_raster.h"

namespace engine {
namespace {

// The cube spans -1 to 1, with z towards the player. Faces are a little smaller, leaving a bevel.
constexpr float kFaceExtent = 0.91f, kFaceDepth = 0.92f, kCornerRadius = 0.3f, kEdgeRadius = 0.32f;
constexpr int kCornerSteps = 5;
// In degrees. Finer steps look no rounder at the sizes that dice are drawn.
constexpr float kSilhouetteStep = 10;
// Seen slightly from below, so that a die at rest shows a darker lip as our buttons do.
constexpr float kViewTilt = 7;
constexpr float kAmbient = 0.7f;
constexpr Color kBodyShade{0.84f, 0.82f, 0.9f};

glm::mat3 ToMatrix(Vec3 degrees) {
    return glm::eulerAngleZXY(Radians(degrees.z), Radians(degrees.x), Radians(degrees.y));
}

std::vector<Vec2> GetFaceOutline() {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center = Rotate(Vec2(1 - kCornerRadius), corner * 90.f);
        for (int step = 0; step <= kCornerSteps; ++step)
            outline.push_back(center +
                              Rotate({kCornerRadius, 0}, 90.f * corner + 90.f * step / kCornerSteps));
    }
    return outline;
}

// The rounded body is a smaller cube grown by a ball, so in each direction its outline lies one radius
// beyond that cube's farthest corner.
std::vector<Vec2> GetSilhouette(const glm::mat3& view, float halfWidth) {
    std::vector<Vec2> hull;
    for (float degrees = 0.5f; degrees < 360; degrees += kSilhouetteStep) {
        const Vec2 ray = Rotate({1, 0}, degrees);
        const Vec3 corner = glm::sign(glm::transpose(view) * Vec3(ray, 0)) * (1 - kEdgeRadius);
        hull.push_back((Vec2(view * corner) + ray * kEdgeRadius) * halfWidth);
    }
    return hull;
}

// With a rim that fades out over one pixel, since triangles are drawn with hard edges.
void AddBody(const std::vector<Vec2>& hull, Vec2 center, Color color, float pixelsPerUnit,
             std::vector<Vertex>& fan, std::vector<Vertex>& rims) {
    const auto outward = [&](Vec2 point) { return center + point + glm::normalize(point) / pixelsPerUnit; };
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 point = hull[i], next = hull[(i + 1) % hull.size()];
        fan.push_back({center + point, {}, color});
        rims.insert(rims.end(), {{center + point, {}, color},
                                 {center + next, {}, color},
                                 {outward(next), {}, color.WithAlpha(0)},
                                 {outward(point), {}, color.WithAlpha(0)}});
    }
}

}  // namespace

void Cube::SetTexture(Sprite texture) {
    _texture = texture;
    GetNode().Redraw();
}

void Cube::SetTint(Color tint) {
    _tint = tint;
    GetNode().Redraw();
}

// Opposite faces add up to seven.
Vec3 Cube::GetFaceRotation(int face) {
    static const std::vector<Vec3> rotations{{0, 0, 0},   {90, 0, 0},  {0, 90, 0},
                                             {0, 270, 0}, {270, 0, 0}, {0, 180, 0}};
    return rotations.at(static_cast<std::size_t>(face - 1));
}

struct Cube::Mesh {
    Vec3 angles{};
    Rect rect;
    float pixelsPerUnit = 0;
    Color tint;
    std::vector<Vertex> body;
    // Four corners each.
    std::vector<Vertex> rims;
    std::vector<std::vector<Vertex>> faces;
};

Cube::Cube(Sprite texture, Color tint) : _texture(texture), _tint(tint) {}

Cube::~Cube() = default;

const Cube::Mesh& Cube::GetMesh(float pixelsPerUnit) const {
    const Vec3 angles = GetNode().GetEulerAngles();
    const Rect rect = GetNode().GetRect();
    if (_mesh && _mesh->angles == angles && _mesh->rect.min == rect.min && _mesh->rect.size == rect.size &&
        _mesh->pixelsPerUnit == pixelsPerUnit && _mesh->tint == _tint)
        return *_mesh;

    static const std::vector<Vec2> outline = GetFaceOutline();
    _mesh = std::make_unique<Mesh>(Mesh{angles, rect, pixelsPerUnit, _tint});
    const glm::mat3 view = ToMatrix({kViewTilt, 0, 0}) * ToMatrix(angles);
    AddBody(GetSilhouette(view, rect.size.x / 2), rect.GetCenter(), _tint * kBodyShade, pixelsPerUnit,
            _mesh->body, _mesh->rims);
    for (int face = 0; face < 6; ++face) {
        const glm::mat3 frame = view * glm::transpose(ToMatrix(GetFaceRotation(face + 1)));
        if (frame[2].z <= 0.2f)
            continue;
        const float light = kAmbient + (1 - kAmbient) * Clamp01(frame[2].z - 0.3f * frame[2].y);
        std::vector<Vertex>& fan = _mesh->faces.emplace_back();
        for (const Vec2 point : outline) {
            const Vec2 position = Vec2(frame * Vec3(point * kFaceExtent, kFaceDepth)) * (rect.size.x / 2);
            const Vec2 uv = (Vec2{face % 3, face / 3} + 0.5f + point * 0.49f) / Vec2{3, 2};
            fan.push_back({rect.GetCenter() + position, uv, {light, light, light}});
        }
    }
    return *_mesh;
}

// The body and its soft rim as one picture: for the software renderer, one quad costs far less than the
// hundred thin triangles, each blended on its own. A GPU draws the triangles at no cost, and filling and
// uploading a picture in each frame of a tumble would cost it more.
bool Cube::DrawBody(Painter& painter, const Mesh& mesh) const {
    if (!painter.DrawsOnProcessor() || !painter.IsUpright() || mesh.body.empty())
        return false;
    std::vector<Vec2> hull;
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    std::size_t shape = 0;
    for (const Vertex& vertex : mesh.body) {
        const Vec2 pixel = painter.ToPixels(vertex.position);
        hull.push_back(pixel);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
        boost::hash_combine(shape, std::lround(pixel.x * 64));
        boost::hash_combine(shape, std::lround(pixel.y * 64));
    }
    // In steps of a few pixels, so that a tumbling die mostly refills the texture that it has.
    constexpr float kStep = 8;
    const Vec2 from = glm::floor(low) - 1.f;
    const Vec2 size = glm::ceil((glm::ceil(high) + 1.f - from) / kStep) * kStep, to = from + size;
    for (Vec2& point : hull)
        point -= from;
    const Color color = mesh.body.front().color;
    boost::hash_combine(shape, color.ToHex());
    boost::hash_combine(shape, std::lround(color.a * 255));
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    const Texture* texture = painter.GetLatestPaintedTexture(
        {this, nullptr, shape, width, height},
        [&](std::uint32_t* rows, int pitch) { FillConvex(hull, width, height, color, rows, pitch); });
    if (!texture)
        return false;
    const Vec2 min = painter.FromPixels(from), max = painter.FromPixels(to);
    painter.DrawQuad(texture, {glm::min(min, max), glm::abs(max - min)}, kWholeTexture, kWhite, Snap::Edges);
    return true;
}

void Cube::Draw(Painter& painter) const {
    const Mesh& mesh = GetMesh(painter.GetPixelsPerUnit());
    const Texture* texture = GetSpriteTexture(painter, _texture, Vec2{3, 2} * mesh.rect.size.x);
    if (!DrawBody(painter, mesh)) {
        for (std::size_t i = 0; i < mesh.rims.size(); i += 4)
            painter.DrawFan(nullptr, std::span(mesh.rims).subspan(i, 4));
        painter.DrawFan(nullptr, mesh.body);
    }
    for (const std::vector<Vertex>& face : mesh.faces)
        painter.DrawFan(texture, face);
}

}  // namespace engine
