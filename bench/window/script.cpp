/*
 * Plays through the game's input and reports what is on screen, without ever waiting. A node is
 * picked from the visible ones by its path or its components, and the centre of its rectangle gets
 * a press and a release within one call. The caller is expected to ask again each frame:
 * IsSceneReady and IsResultShown tell it when to move on, and PlayATurn keeps the match going
 * until then.
 */
#include "window/script.h"

#include "core/lookup.h"
#include "core/shell/loading_percentage.h"
#include "core/shell/scene_handler.h"
#include "engine/core/scenes.h"
#include "engine/input/input_dispatcher.h"
#include "engine/input/inspector.h"
#include "match/dice/dice.h"
#include "match/pawns/movement_choice_panel_handler.h"
#include "screens/loading/loading_manager.h"
#include "screens/match/collider_ring.h"
#include "screens/match/winning_popups.h"

namespace bench {
namespace {

using namespace Zuvo;
using namespace Zuvo::Dadova;

// A quick player looks for up to a fifth of a second before the next tap.
constexpr int kLongestThoughtFrames = 12;

bool IsOffer(const engine::Node& node) {
    return node.Get<Dice>() || node.Get<ColliderRing>() || node.Get<MoveAmount>();
}

std::optional<engine::Vec2> FindTappable(engine::Runtime& runtime, std::string_view path) {
    for (const engine::VisibleNode& node : engine::ListVisibleNodes(runtime)) {
        // The first match in list order wins, and a node that is visible but not tappable is
        // passed over.
        if (node.tappable && engine::HasPathEnding(node.path, path))
            return node.rect.GetCenter();
    }
    return std::nullopt;
}

void TapAt(engine::Runtime& runtime, engine::Vec2 point) {
    runtime.GetInput().PointerDown(point);
    runtime.GetInput().PointerUp(point);
}

}  // namespace

bool Script::Tap(std::string_view path) {
    const engine::Runtime::Scope scope(_runtime);
    const std::optional<engine::Vec2> point = FindTappable(_runtime, path);
    if (point)
        TapAt(_runtime, *point);
    return point.has_value();
}

bool Script::IsTappable(std::string_view path) const {
    const engine::Runtime::Scope scope(_runtime);
    return FindTappable(_runtime, path).has_value();
}

void Script::PlayATurn() {
    if (_framesToThink-- > 0)
        return;
    // Gives 0 to 11 calls to sit out: after a 3, three calls return early and the fourth looks for
    // an offer. The new pause is drawn even when nothing is on offer.
    _framesToThink = static_cast<int>(_random() % kLongestThoughtFrames);
    const engine::Runtime::Scope scope(_runtime);
    std::vector<engine::VisibleNode> offers = engine::ListTappableNodes(_runtime);
    std::erase_if(offers, [](const engine::VisibleNode& node) { return !IsOffer(*node.node); });
    // The empty check also guards the remainder, which has no meaning for a size of zero.
    if (!offers.empty())
        TapAt(_runtime, offers[_random() % offers.size()].rect.GetCenter());
}

void Script::PressBack() {
    _runtime.GetInput().PressKey(engine::Key::Back);
}

bool Script::IsSceneReady(std::string_view scene) const {
    const engine::Runtime::Scope scope(_runtime);
    // The name is compared first, so the loading and transition checks run only once the wanted
    // scene is the active one.
    return engine::Scenes::GetActiveName() == scene && InLoading<LoadingManager>().IsDone() &&
           !InLoading<LoadingManager>().panelLoadingPercentageView->GetNode().IsActiveSelf() &&
           !InHome<SceneHandler>().IsInTransition();
}

bool Script::IsResultShown() const {
    const engine::Runtime::Scope scope(_runtime);
    for (const auto& popup : CustomBehaviour::FindObjsFromLibrary<BaseWinningPopup>()) {
        // Finding a popup isn't enough, since one that is inactive doesn't count as a result.
        if (popup->GetNode().IsActiveSelf())
            return true;
    }
    return false;
}

}  // namespace bench
