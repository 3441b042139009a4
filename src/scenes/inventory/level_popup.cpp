/*
 * Builds the level popup: a stage with a star, a progress bar, the reward and a claim button, all
 * wired to one XPRewardPopup. The stage stacks three looks in the same space, while the star
 * stands outside them and so serves each. The claim button calls back into the popup.
 */
#include "inventory/xp/xp_reward_popup.h"
#include "scenes/inventory/pieces.h"

namespace Zuvo::Dadova {

using namespace XPSystem;

namespace {

XPReward& AddReward(Node& body) {
    Node& well = kit::AsWell(
        kit::Column(body, "Reward", {.spacing = 4, .padding = 22, .along = Align::Start}).Size(kFill, 250));
    kit::Label(well, "Heading", Term("Level reward"), kit::kHeading);
    const kit::AmountParts amount = kit::Amount(well, "Amount", {}, {}, kit::kStrong.Sized(100));
    kit::PopIn(amount.node);
    // The component sits on the amount's own node, beside the icon and the label that it is given.
    XPReward& reward = amount.node.Add<XPReward>();
    reward._rewardImage = amount.icon;
    reward._rewardQuantityText = amount.label;
    return reward;
}

}  // namespace

void AddLevelPopup(Node& popups) {
    auto [popup, body] = kit::Dialog<XPRewardPopup>(popups, "LevelPopup", "", {.ribbon = Tone::Calm});
    popup._popupTitleText = kit::GetTitle(body);

    Node& stage = body.AddChild("Stage").Size(kFill, 420);
    // Each look fills the whole stage and starts inactive, so none shows until the popup activates
    // one.
    const auto addLook = [&](const char* name, const char* term, const TextStyle& style) -> Node& {
        Node& look = stage.AddChild(name).Fill().SetActive(false);
        kit::Label(look, "Label", Term(term), style).GetNode().Size(790, 70).At(Anchor::Bottom);
        return look;
    };
    popup._inProgressLook = addLook("InProgress", "Level in progress", kit::kHeading.Sized(38));
    popup._finishedLook = addLook("Finished", "Level top", kit::kHeading.Sized(38));
    popup._reachedLook =
        addLook("Reached", "Level reached", kit::kStrong.Sized(56).Colored(kit::kGo.Darker(0.15f)));
    // Index 0 puts the rays behind the label, which addLook has already added.
    kit::Rays(*popup._reachedLook, 520, kit::kGold).GetNode().SetPosition({0, -44}).SetSiblingIndex(0);
    kit::Sparkles(*popup._reachedLook, 330).SetStartColor(kit::kGold);
    popup._levelCountText = AddLevelStar(stage, 320);
    // AddLevelStar returns the number, so its parent is the star. The star moves by the same -44
    // as the rays, which keeps them concentric and clear of the label at the bottom.
    kit::PopIn(popup._levelCountText->GetNode().GetParent()->SetPosition({0, -44}), 0.1f);

    const FillBarParts bar = AddFillBar(body, "Progress", {796, 76}, Tone::Calm);
    popup._UIPerfectFill = bar.fill;
    popup._startCountText = bar.label;
    popup._xpReward = AddReward(body);
    const auto claim = kit::Button(body, "Claim", Term("Level claim"), Tone::Go,
                                   Bind(popup, &XPRewardPopup::OnClaimButtonClick));
    claim.node.Size(520, kit::kButtonHeight);
    popup._claimButton = claim.button;
}

}  // namespace Zuvo::Dadova
