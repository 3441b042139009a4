/*
 * Small scene components that keep a node alive, fit a world or a background to the canvas, spin a
 * node or run actions on a tap.
 */
#include "core/components/scene_helpers.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"

namespace Zuvo {

void DDOL::OnCreate() {
    // The first copy has registered its id, so a later one destroys its node and returns before it
    // is kept alive.
    if (std::ranges::count(*ids, id) > 0)
        return GetNode().Destroy();
    ids->push_back(id);
    Scenes::KeepAlive(GetNode());
}

void CameraManager::OnStart() {
    const Vec2 canvas = GetCanvasSize();
    // With screenWidth 10 on a 1080 by 1920 canvas, the half-height is 8.89 and the zoom 108, so
    // 10 units fill the width. A minCameraSize of 10 lowers the zoom to 96 and shows 11.25.
    const float halfHeight = std::max(screenWidth * canvas.y / canvas.x / 2, minCameraSize);
    GetNode().SetZoom(canvas.y / 2 / halfHeight).SetWorldPosition({canvas.x / 2, (1 - ratio) * canvas.y});
}

void BGManager::OnUpdate() {
    const Vec2 canvas = GetCanvasSize();
    const float height = worldWidth * canvas.y / canvas.x;
    Node& node = GetNode();
    node.SetScale({node.GetScale().x, height / 2});
    // The centre moves by half the extra height: 24 against an ideal 20 shifts it by 2, so the
    // edge at centre minus half-height stays put.
    node.SetPosition({node.GetPosition().x, idealY + (height - idealWidthRatio) / 2});
}

void Rotate::OnStart() {
    angle = GetNode().GetEulerAngles();
}

void Rotate::OnUpdate() {
    constexpr float kDegreesPerSecond = 100;
    angle.y += kDegreesPerSecond * Time::Delta();
    GetNode().SetEulerAngles(angle);
}

void Rotator::OnUpdate() {
    GetNode().SetEulerAngles(GetNode().GetEulerAngles() + rotation * Time::Delta());
}

void UniversalButton::OnPointerUp(const PointerEvent&) {
    for (const Action& action : _onClicked)
        action();
}

}  // namespace Zuvo
