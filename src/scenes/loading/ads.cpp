/*
 * Sets up rewarded ads on the kept library: a manager with its ad places, and a card that covers
 * the screen while an ad is shown. AddAds fills the manager and then gives the device's ad service
 * a presenter, which passes each viewing on to the card. AddAdCard lays out the card's picture and
 * text and hands AdCardView its countdown parts and the two groups, waiting and earned, that share
 * one spot at the bottom.
 */
#include "core/device.h"
#include "core/enum_name.h"
#include "platform/settings.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"
#include "scenes/loading/loading_scene.h"
#include "services/ads/ad_card_view.h"
#include "services/ads/ad_manager.h"

namespace Zuvo::Dadova {
namespace {

using namespace Plugins;

void AddPitch(Node& card) {
    Node& column = kit::Column(card, "Pitch", {.spacing = 44}).Size(900, kFit).CenterAt({0.5f, 0.44f});
    Node& picture = column.AddChild("Picture").Size(720);
    // Comes before the board, which would otherwise lie behind the rays.
    kit::Rays(picture, 1100, kWhite);
    kit::Icon(picture, "Board", "boards/classic", 560).GetNode().SetRotation(-8);
    const std::pair<const char*, Vec2> friends[] = {{"emoji:🐸", {-300, -230}},
                                                    {"emoji:🐼", {250, -300}},
                                                    {"emoji:🦁", {-250, 300}},
                                                    {"emoji:🦊", {300, 230}}};
    float delay = 0;
    for (const auto& [face, place] : friends) {
        const Box disc{
            .radius = kRound, .top = kit::kPanel, .border = 12, .borderColor = kit::kGold, .shadow = 8};
        Node& seat = kit::Icon(picture, "Friend", disc, 200).GetNode().SetPosition(place);
        kit::Icon(seat, "Face", face, 130);
        // The delay grows before it is used, so the four friends pop in after 0.35, 0.7, 1.05 and
        // 1.4. The face is a child of the disc and moves with it.
        kit::PopIn(seat, delay += 0.35f);
    }
    kit::Paragraph(column, "Headline", Term("Ad headline"), kit::kTitle.Sized(84).Colored(kit::kSunny));
    kit::Paragraph(column, "Text", Term("Ad text"), kit::kOutlined.Sized(46));
}

AdCardView& AddAdCard(Node& kept) {
    // The ad layer is the highest of the kit's layers, so the card also covers toasts and the
    // loader, and taps do not reach what is beneath.
    Node& node = kit::AddViewNode(kept, "AdCard").SetSortingLayer(kit::kAdLayer).SetBlocksTaps(true);
    auto& card = node.Add<AdCardView>();
    kit::Backdrop(node, "Sky", Box{.top = kit::kCalm, .bottom = kit::kGroundTop});
    AddPitch(node);
    Node& tag = kit::AsPill(kit::Row(node, "Tag", {.padding = {32, 12}})).At(Anchor::TopLeft, {40, 60});
    kit::Label(tag, "Label", Term("Ad label"), kit::kNote);
    // Continue below is bound to the same handler, so a change to OnCloseButtonClick affects both
    // ways out.
    kit::CloseButton(node, Bind(card, &AdCardView::OnCloseButtonClick)).node.At(Anchor::TopRight, {-40, 40});

    Node& waiting = kit::Column(node, "Waiting").CenterAt(Anchor::Bottom, {0, -200});
    Node& dial = kit::AsPill(waiting.AddChild("Dial").Size(150));
    // The ring stands 6 units in from the dial and the hub 22, so a gold band 16 wide stays
    // visible. The hub has to come after the ring to cover its middle.
    card.countdownRing =
        kit::Backdrop(dial, "Ring", kit::Flat(kit::kGold, kRound), 6).SetFillMode(FillMode::Radial);
    kit::Backdrop(dial, "Hub", kit::Flat(kit::kInk, kRound), 22);
    card.countdownText = kit::Label(dial, "Seconds", {}, kit::kTitle);
    kit::Label(waiting, "Hint", Term("Ad wait"), kit::kOutlined.Sized(40));
    card.waitingGroup = waiting;

    Node& earned = kit::Column(node, "Earned").CenterAt(Anchor::Bottom, {0, -200});
    kit::Amount(earned, "Note", "icons/check", Term("Ad earned"), kit::kOutlined);
    kit::Button(earned, "Continue", Term("Ad continue"), Tone::Go,
                Bind(card, &AdCardView::OnCloseButtonClick))
        .node.Size(560, kit::kButtonHeight);
    kit::PopIn(earned);
    card.earnedGroup = earned;
    return card;
}

}  // namespace

void AddAds(Node& kept) {
    Node& node = kept.AddChild("Ads");
    auto& ads = node.Add<AdManager>();
    ads.rewardAd = node.Add<RewardAd>();
    ads.appId = Device().settings.adAppId;
    using enum RewardAdPlaceType;
    // Each id is the app id, a slash and the name of the place, so appId must be set before this
    // loop.
    for (const RewardAdPlaceType place : {AD_PASS, HOTPLATE, CHEST_SLOT, CHEST_TIMER, GAMEPLAY})
        ads.rewardAdTypeDatas.push_back({.adPlaceType = place, .adId = ads.appId + "/" + NameOf(place)});

    // The capture builds the card right here, not at the first ad. With an empty reference the
    // presenter returns false and leaves the viewing unmoved.
    Device().ads.SetPresenter([card = Ref<AdCardView>(AddAdCard(kept))](platform::AdViewing viewing) {
        return card && card->Present(std::move(viewing));
    });
}

}  // namespace Zuvo::Dadova
