#pragma once

#include <memory>

#include "engine/assets/sprite.h"
#include "engine/draw/graphic.h"

namespace engine {

// A lit cube with rounded corners, as wide as its node and turned by the node's Euler angles.
class Cube : public Graphic {
public:
    explicit Cube(Sprite texture = {}, Color tint = kWhite);
    ~Cube() override;

    // Three faces across and two down, 1 to 6 in reading order.
    Sprite GetTexture() const { return _texture; }
    void SetTexture(Sprite texture);
    // The colour of the body, which shows at the edges and corners.
    Color GetTint() const { return _tint; }
    void SetTint(Color tint);
    // The Euler angles at which face 1 to 6 looks at the player, upright.
    static Vec3 GetFaceRotation(int face);

    void OnCreate() override { GetNode()._solid = true; }
    void Draw(Painter& painter) const override;

private:
    struct Mesh;
    const Mesh& GetMesh(float pixelsPerUnit) const;
    bool DrawBody(Painter& painter, const Mesh& mesh) const;

    Sprite _texture;
    Color _tint;
    // Dice lie still most of the time, so their triangles are kept until they turn.
    mutable std::unique_ptr<Mesh> _mesh;
};

}  // namespace engine
