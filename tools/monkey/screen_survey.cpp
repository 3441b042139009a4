/*
 * Inspects a screen when it shows a kind of control not met before, and collects findings about
 * its texts and tap targets. Look decides whether the screen is new, lets it settle, and passes
 * one snapshot of the tree to both checks. Controls with a collider neither make a screen new nor
 * count as targets.
 */
#include "monkey/screen_survey.h"

#include <fmt/core.h>

#include <regex>

#include "engine/draw/stage_walk.h"
#include "engine/input/collider.h"
#include "engine/ui/text.h"

namespace monkey {

using namespace engine;

namespace {

constexpr float kSmallestText = 27.5f, kSmallestTarget = 95.5f;
// Long enough for a popup to spring in.
constexpr double kSettleTime = 0.9;
// A line's box is taller than its letters.
constexpr float kOverlapAllowed = 8;

// The rows of a list count as one.
std::string GetKind(const std::string& path) {
    // List/Item12/Label and List/Item#3/Label both become List/Item/Label.
    static const std::regex kNumbers("#?[0-9]+");
    return std::regex_replace(path, kNumbers, "");
}

bool IsOnScreen(const Node& node) {
    // The node must have a text. Just the left and right edges are compared, with one unit of
    // tolerance.
    const Rect rect = node.GetWorldTransform().Apply(node.Get<Text>()->GetTextRect());
    return rect.min.x > -1 && rect.GetMax().x < 1081;
}

bool IsScrolled(const Node& node) {
    // Rows of a scrolled list may lie outside the screen without being clipped.
    return node.GetPath().find("/Content/") != std::string::npos;
}

// Labels of one view lie under the same two or three top nodes; a popup may cover what is beneath it.
bool AreNeighbours(const Node& a, const Node& b) {
    const Node* parent = a.GetParent();
    for (int up = 0; parent && up < 3; ++up, parent = parent->GetParent()) {
        // Climbs from a through at most three parents. One that is 1900 or taller is passed over,
        // as it would make neighbours of everything on the screen.
        if (parent->GetSize().y < 1900 && b.IsWithin(*parent))
            return true;
    }
    return false;
}

}  // namespace

void ScreenSurvey::Look(drive::Driver& game) {
    const auto isNew = [&](bool remember) {
        bool found = false;
        for (const VisibleNode& control : ListTappableNodes(game.GetApp().GetRuntime())) {
            if (control.node->Get<Collider>())
                continue;
            const std::string kind = GetKind(control.node->GetPath());
            // No early exit on the first new control: when remembering, all of them have to be
            // inserted.
            found |= remember ? _seenControls.insert(kind).second : !_seenControls.contains(kind);
        }
        return found;
    };
    // The first look does not remember anything. Controls that vanish during the wait therefore
    // stay new, and the second look records what is really there.
    if (!isNew(false))
        return;
    game.Wait(kSettleTime);
    if (!game.IsRunning() || !isNew(true))
        return;

    const std::vector<VisibleNode> tree = game.GetTree();
    CheckLabels(tree);
    CheckTargets(tree);
    if (!_shotFolder.empty())
        game.Shot(fmt::format("{}/{:03}.png", _shotFolder, ++_shots));
}

void ScreenSurvey::CheckLabels(const std::vector<VisibleNode>& tree) {
    std::vector<const VisibleNode*> labels;
    for (const VisibleNode& label : tree) {
        const Ref<Text> text = label.node->Get<Text>();
        if (!text)
            continue;
        const std::string kind = GetKind(label.path);
        if (const float size = text->GetFittedFontSize(); size < kSmallestText)
            _findings.insert(fmt::format("small text: {} \"{}\" at {:.0f}", kind, label.text, size));
        if (!IsScrolled(*label.node) && !IsOnScreen(*label.node))
            _findings.insert("clipped text: " + kind);
        // Compares with earlier labels, so each pair is tested once. A shared area of 20 by 12 is
        // allowed, 20 by 18 is an overlap.
        for (const VisibleNode* other : labels) {
            const Vec2 shared = label.rect.Intersect(other->rect).size;
            if (shared.x > kOverlapAllowed && shared.y > 2 * kOverlapAllowed &&
                AreNeighbours(*label.node, *other->node))
                _findings.insert(fmt::format("overlap: {} and {}", kind, GetKind(other->path)));
        }
        labels.push_back(&label);
    }
}

void ScreenSurvey::CheckTargets(const std::vector<VisibleNode>& tree) {
    for (const VisibleNode& control : tree) {
        // Measures the area that takes taps, which may differ from what is drawn. The shorter side
        // decides: 200 by 90 is too small.
        const Vec2 size = StageWalk::GetTapRect(*control.node).size;
        if (control.tappable && !control.node->Get<Collider>() && std::min(size.x, size.y) < kSmallestTarget)
            _findings.insert(
                fmt::format("small target: {} is {:.0f} by {:.0f}", GetKind(control.path), size.x, size.y));
    }
}

}  // namespace monkey
