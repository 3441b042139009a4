/*
 * Builds two chest dialogs under a popups node and hands their components the labels, images and
 * buttons they work with. kit::Dialog gives back the component together with the body node, which
 * is then filled piece by piece. What depends on the chest, such as its picture and the amounts,
 * starts empty and is reached later through the component's fields. Taps are bound straight to the
 * component's methods.
 */
#include "inventory/chests/game_play_slot_purchase_popup.h"
#include "inventory/chests/info_popup.h"
#include "scenes/inventory/pieces.h"
#include "scenes/inventory/screens.h"

namespace Zuvo::Dadova {

using namespace ChestSystem;

namespace {

// The stage is a little lower than the picture, which is moved up to suit. With a side of 400 the
// stage is 360 high, the rays get 580 and the picture sits 24 above the middle, as y grows
// downwards.
Image& AddShiningChest(Node& body, float side) {
    Node& stage = body.AddChild("Stage").Size(kFill, side * 0.9f);
    kit::Rays(stage, side * 1.45f, kit::kGold);
    Image& chest = kit::Icon(stage, "Chest", {}, side);
    kit::PopIn(chest.GetNode().SetPosition({0, -side * 0.06f}), 0.1f);
    return chest;
}

// Returns the quantity label alone, since the name and pictures are settled here while the amount
// starts empty. A base sprite goes under the picture, as for tokens.
Text& AddLootCell(Node& grid, const std::string& term, Sprite picture, Sprite base = {}) {
    Node& cell =
        kit::AsWell(kit::Row(grid, term, {.spacing = 14, .padding = {18, 0}, .along = Align::Start}));
    const LayeredPicture icon = AddLayeredPicture(cell, "Icon", 92);
    icon.base.SetSprite(base);
    icon.picture.SetSprite(picture);
    Node& words = kit::Column(cell, "Words", {.spacing = -6, .across = Align::Start}).Size(kFill, kFit);
    kit::Label(words, "Name", Term(term), kit::kHeading.Sized(30));
    return kit::Label(words, "Quantity", {}, kit::kStrong.Sized(40));
}

}  // namespace

void AddChestInfoPopup(Node& popups, int gemsPerHour) {
    auto [popup, body] = kit::Dialog<InfoPopup>(popups, "ChestInfo", Term("Common"), {.width = 980});
    popup._unlockCostInSeconds = gemsPerHour;
    popup._chestTypeText = kit::GetTitle(body);
    popup._chestImage = AddShiningChest(body, 400);
    popup._chestTimer = kit::Amount(body, "Time", "icons/clock").label;

    // In the order of the loot tables' entries.
    Node& loot = kit::Grid(body, "Loot", {.columns = 2, .cell = {408, 128}, .spacing = {20, 20}});
    // By position, 0 is coins, 1 gems, 2 dice faces and 3 token colours. Moving a cell without its
    // entry would put an amount under the wrong name.
    popup._rewardQuantityText = {AddLootCell(loot, "Coin", "icons/coins"),
                                 AddLootCell(loot, "Gem", "icons/gems"),
                                 AddLootCell(loot, "Dice faces", "dice/galaxy"),
                                 AddLootCell(loot, "Token colours", "tokens/star#0b4a8a", "match/pawn_blue")};

    const auto gems = kit::PriceButton(body, "OpenNow", Term("Chest open now"), "icons/gem", Tone::Go,
                                       Bind(popup, &InfoPopup::UnlockChestUsingGems));
    gems.node.Size(kFill, kit::kButtonHeight);
    popup._requiredGemsToUnlock = gems.price;
    popup._openWithGemsButton = gems.button;
    const auto ad = kit::Button(body, "WatchAd", "icons/video", {}, Tone::Calm,
                                Bind(popup, &InfoPopup::OnWatchAdButtonClick));
    ad.node.Size(kFill, kit::kButtonHeight);
    popup._watchButton = ad.button;
    // This label is the button's own caption and starts empty, so the button can show a time.
    popup._watchAdTimeText = ad.label;
}

void AddSlotOffer(Node& popups) {
    using Offer = GamePlaySlotPurchasePopup;
    auto [popup, body] = kit::Dialog<Offer>(popups, "SlotOffer", Term("Slot offer title"));
    popup._chestImage = AddShiningChest(body, 400);
    kit::Paragraph(body, "Offer", Term("Slot offer"));
    popup._discriptionText = kit::Paragraph(body, "Warning", {}, kit::kBody.Sized(36).Colored(kit::kDanger));
    kit::Button(body, "WatchAd", "icons/video", Term("Slot offer accept"), Tone::Go,
                Bind(popup, &Offer::OnWatchAdButtonClick))
        .node.Size(kFill, kit::kButtonHeight);
}

}  // namespace Zuvo::Dadova
