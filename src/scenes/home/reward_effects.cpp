/*
 * Builds the node for reward effects on its own sorting layer and gives the effect factory what it
 * works with. The collect and spend effects are handed over as builder functions, so their nodes
 * are made when the factory calls them. The reward collection effect is built right away and
 * handed over as a finished object. The effects get pictures to move, points between start and
 * target, and timing and easing values.
 */
#include "scenes/home/home_scene.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "screens/effects/currency_collect_animation.h"
#include "screens/effects/currency_reduction_animation.h"
#include "screens/effects/fx_item_factory.h"
#include "screens/effects/reward_collection_animation.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kPictures = 5;

// Makes a fixed set of five pictures, without a sprite and inactive. Nothing shows until an effect
// gives them a sprite and turns them on.
std::vector<Ref<Image>> AddPictures(Node& effect, float side) {
    std::vector<Ref<Image>> pictures;
    for (int i = 0; i < kPictures; ++i) {
        pictures.emplace_back(kit::Icon(effect, "Picture", {}, side));
        pictures.back()->GetNode().SetActive(false);
    }
    return pictures;
}

Node& AddPoint(Node& effect, Vec2 anchor) {
    return effect.AddChild("Point").CenterAt(anchor);
}

Node& AddTapBlocker(Node& effect) {
    return effect.AddChild("TapBlocker").Fill().SetBlocksTaps(true);
}

// The four image lists refer to the same five pictures, not to twenty, so a change made through
// one list shows in the others.
CurrencyCollectAnimation& BuildCollect(Node& parent) {
    Node& node = parent.AddChild("Collect").Fill();
    auto& effect = node.Add<CurrencyCollectAnimation>();
    // One effect carries one reward, so the lists can share their pictures.
    effect._imageList = effect._coinImageList = effect._gemImageList = effect._xpImageList =
        AddPictures(node, 112);
    effect._mid1 = AddPoint(node, {0.2f, 0.5f});
    effect._mid2 = AddPoint(node, {0.4f, 0.2f});
    effect._itemCollectDelay = 0.35f;
    effect._itemMoveDelay = 0.06f;
    effect._spredSpeed = 3.4f;
    effect._moveSpeed = 1.9f;
    effect._scaleCurve = Ease::OutBack;
    // Left active, unlike the blocker in AddRewardCollection, because this node comes into being
    // only when the builder is called.
    effect._tapBlockingGO = AddTapBlocker(node);
    effect.spreadUnit = 200;
    return effect;
}

CurrencyReductionAnimation& BuildReduction(Node& parent) {
    Node& node = parent.AddChild("Spend").Fill();
    auto& effect = node.Add<CurrencyReductionAnimation>();
    effect._imageList = AddPictures(node, 88);
    effect._mid1 = AddPoint(node, {0.8f, 0.3f});
    effect._animationTime = 0.36f;
    effect._itemMoveDelay = 0.04f;
    // Pairs of time and scale: a picture starts at 0.8, swells to 1.3 halfway and shrinks to 0.7
    // at the end.
    effect._scaleAnimationCurve = {{0, 0.8f}, {0.5f, 1.3f}, {1, 0.7f}};
    return effect;
}

// Items land on the Collection tab, which a full screen may hide, so its picture shows above everything.
RewardCollectionAnimation& AddRewardCollection(Node& effects) {
    Node& node = effects.AddChild("RewardCollection").Fill();
    auto& effect = node.Add<RewardCollectionAnimation>();
    effect._playButton = kit::Icon(node, "Target", "dice/classic", 140);
    // Centered half a bar height above the bottom edge, level with the middle of the tab bar, and
    // near the right end, where the Collection tab is.
    effect._playButton->GetNode()
        .CenterAt(Anchor::BottomRight, {-112, -kit::kTabBarHeight / 2})
        .SetActive(false);
    effect.SetPlayButtonData();
    // A builder for item pictures, so the effect can make as many as there are rewards instead of
    // using a fixed set.
    effect._rewardImage = [](Node& parent) -> Image& { return kit::Icon(parent, "Item", {}, 160); };
    effect._rewardParent = node;
    effect._mid1Point = AddPoint(node, {0.7f, 0.35f});
    effect._mid2Point = AddPoint(node, {0.95f, 0.6f});
    effect._itemCollectDelay = 0.15f;
    effect._moveSpeed = 1.8f;
    effect._moveCurve = Ease::InOut;
    effect._scaleCurve = Ease::InBack;
    effect._animTime = 0.25f;
    effect._playButtonInAnimationCurve = Ease::OutBack;
    effect._playButtonOutAnimationCurve = Ease::In;
    // This effect is built together with the scene and its blocker fills the screen, so it has to
    // start inactive or it would swallow taps from the beginning.
    effect._tapBlockingGO = AddTapBlocker(node).SetActive(false);
    return effect;
}

}  // namespace

void AddRewardEffects(Node& scene, Node& collectionTab) {
    Node& node = scene.AddChild("Effects").Fill().SetSortingLayer(kit::kEffectsLayer);
    auto& factory = node.Add<FxItemFactory>();
    factory._currencyCollectAnimationTemplate = BuildCollect;
    factory._currencyReductionAnimationTemplate = BuildReduction;
    factory._rewardCollectionAnimationTemplate = AddRewardCollection(node);
    factory._collectionTab = collectionTab;
}

}  // namespace Zuvo::Dadova
