/*
 * Supplies the coach's card and the pointing hand that the tutorials place on their screens. Both
 * return the outer node, so the caller can position or hide the whole piece.
 */
#include "scenes/tutorials/coach.h"

#include "scenes/kit/effects.h"
#include "screens/tutorials/tutorial_popups.h"

namespace Zuvo::Dadova {

Node& AddCoachCard(Node& parent, Caption sentence, Vec2 size) {
    constexpr float kLargestCoach = 140, kCoachShare = 0.2f;
    Node& card = kit::Row(parent, "Card", {.spacing = 24, .padding = {30, 18, 30, 28}}).Size(size.x, size.y);
    card.Add<Image>(Box{.radius = 52,
                        .top = kit::kPanel,
                        .bottom = kit::kPanelShade,
                        .border = 10,
                        .borderColor = kit::kFrame,
                        .lip = 10,
                        .lipColor = Lerp(kit::kFrame, kit::kInk, 0.6f),
                        .shadow = 10});
    // The owl takes a fifth of the card's width, up to 140: a card of 1020 would give 204 and gets
    // 140, while one of 540 gets 108.
    kit::Icon(card, "Coach", "emoji:🦉", std::min(kLargestCoach, size.x * kCoachShare));
    kit::Paragraph(card, "Sentence", std::move(sentence), kit::kBody.Sized(40).Aligned(TextAlign::Left))
        .GetNode()
        .Size(kFill, kFill);
    kit::PopIn(card);
    return card;
}

Node& AddPointingHand(Node& parent, Vec2 anchor) {
    Node& place = parent.AddChild("Hand").CenterAt(anchor);
    // The pivot puts the fingertip, at the top of the picture and a little left of its middle, on
    // the anchor.
    auto& bob = kit::Icon(place, "Picture", "icons/hand", 150).GetNode().Pivot({0.38f, 0}).Add<UpDown>();
    bob.speed = 60;
    bob.delta = 26;
    // The picture bobs inside this node, so moving the node does not disturb the bobbing.
    return place;
}

}  // namespace Zuvo::Dadova
