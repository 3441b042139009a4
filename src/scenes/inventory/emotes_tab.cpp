/*
 * Builds the emotes tab: a deck of four slots at the top and, below it, a scrolling list of
 * collected emotes and those for sale. A floating bubble offers to use or buy the tapped card, and
 * a placement panel covers the list while the deck above stays in reach for picking a slot. Slot
 * taps and scrolling go to the tab view, taps beside the cards to the card list, and the bubble
 * and the panel handle their own buttons.
 */
#include "inventory/emotes/emote_card_view.h"
#include "inventory/emotes/emote_widgets.h"
#include "inventory/emotes/emotes_tab_view.h"
#include "scenes/inventory/collection_page.h"

namespace Zuvo::Dadova {

using namespace CollectionSystem;

namespace {

// Sets the columns, the slots and the hints together, so the three stay in step.
constexpr int kDeckSlots = 4;
constexpr float kCardSide = 232, kEmoteSide = 148;
// Smaller in the deck's slots than on the cards: some emoji, the thumbs-up first, reach above the middle of
// their picture.
constexpr float kSlotEmoteSide = 124;

EmoteCard& BuildEmoteCard(Node& area) {
    Node& node = kit::AsCard(area.AddChild("Card"), 36);
    EmoteCard& card = node.Add<EmoteCard>();
    node.Add<Button>();
    card.emoteRect = node.AddChild("Picture").Size(kEmoteSide).SetPosition({0, -34});
    card._emoteImage = card.emoteRect->Add<Image>();
    // Holds the tick and the price, so both can be hidden at once. They share one spot at the
    // foot, so just one of them should show.
    card._footer = node.AddChild("Footer").Fill();
    card._ownedMark = AddTick(*card._footer, "Owned", 56).At(Anchor::Bottom, {0, -22});
    const kit::AmountParts price =
        kit::Amount(*card._footer, "Price", "icons/gem", {}, kit::kStrong.Sized(38));
    card._priceTag = price.node.At(Anchor::Bottom, {0, -22});
    card._priceText = price.label;
    return card;
}

// Returns the hints that point at the slots.
Node& AddDeck(Node& tab, EmotesTabView& view) {
    Node& panel = kit::AsPanel(
        kit::Column(tab, "Deck", {.spacing = 12, .padding = {44, 34, 44, 62}}).Size(kFill, kFit));
    kit::Label(panel, "Heading", Term("Emotes deck"), kit::kHeading);
    // Used for the hints as well, so that each hint falls exactly on its slot.
    const GridStyle style{.columns = kDeckSlots, .cell = {216, 200}, .spacing = {20, 0}};
    Node& slots = kit::Grid(panel, "Slots", style);
    for (int index = 0; index < kDeckSlots; ++index) {
        Node& node = kit::AsWell(slots.AddChild("Slot" + std::to_string(index)));
        EmoteSlot& slot = node.Add<EmoteSlot>();
        // Equals the slot's index in _emoteSlotsList, from 0 to 3, so the id also finds the slot
        // there.
        slot._slotId = index;
        slot.emoteRect = node.AddChild("Picture").Size(kSlotEmoteSide);
        slot._emoteImage = slot.emoteRect->Add<Image>();
        // One handler serves the whole deck; the bound slot tells it which was tapped.
        kit::AsButton(node, Bind(view, &EmotesTabView::OnEmoteSlotClick, Ref(slot)));
        view._emoteSlotsList.emplace_back(slot);
    }
    // Floating keeps the hints out of the slots' own layout, where they would otherwise take a
    // fifth cell.
    Node& hints = kit::Grid(slots, "Hints", style).Floating();
    for (int index = 0; index < kDeckSlots; ++index)
        kit::Pulse(
            kit::Icon(hints, "Hint",
                      Box{.radius = 36, .top = kWhite.WithAlpha(0.1f), .border = 8, .borderColor = kit::kGo},
                      0)
                .GetNode(),
            6);
    return hints;
}

// It lies over the foot of whichever card was tapped.
UseCardOption& AddBubble(Node& parent) {
    // Starts inactive and floats, so it takes no room in the list. It is as wide as a card.
    Node& node =
        parent.AddChild("Bubble").Floating().Size(kCardSide, 104).At(Anchor::Bottom, {0, 8}).SetActive(false);
    UseCardOption& bubble = node.Add<UseCardOption>();
    const auto use = kit::Button(node, "Use", Term("Collection use"), Tone::Go,
                                 Bind(bubble, &UseCardOption::OnUseButttonClick));
    const auto buy = kit::PriceButton(node, "Buy", {}, "icons/gem", Tone::Gold,
                                      Bind(bubble, &UseCardOption::OnPurchaseButtonClick));
    buy.price.SetFontSize(46);
    // Both buttons fill the bubble, so one has to be hidden while the other is offered.
    bubble._useButton = use.node.Fill();
    bubble._purchaseButton = buy.node.Fill();
    bubble._purchaseText = buy.price;
    kit::PopIn(node);
    return bubble;
}

Node& AddArea(Node& list, std::string name, const char* heading) {
    kit::Label(list, name + "Heading", Term(heading), kit::kOutlined.Sized(44));
    return kit::Grid(list, std::move(name), {.columns = 4, .cell = {kCardSide, 260}, .spacing = {22, 22}});
}

EmoteCardView& AddCardList(Node& area, EmotesTabView& view) {
    const kit::ScrollParts list = kit::ScrollList(area, "Cards", {.spacing = 18, .padding = {0, 8, 0, 20}});
    EmoteCardView& cards = list.view.GetNode().Add<EmoteCardView>();
    // The cards are made later from this function; the two areas below start out empty.
    cards._emoteCardTemplate = BuildEmoteCard;
    cards._emoteCollectedTransform = AddArea(list.content, "Collected", "Emotes collected");
    // Stands below its area and is kept by the view, so it can be shown when there are no cards
    // there.
    cards._noneCollectedNote =
        kit::Label(list.content, "NoneCollected", Term("Emotes none spare"), kit::kNote).GetNode();
    cards._emoteNotFoundTransform = AddArea(list.content, "ForSale", "Emotes for sale");
    cards._allFoundNote =
        kit::Label(list.content, "AllFound", Term("Emotes all owned"), kit::kNote).GetNode();
    cards._useCardOption = AddBubble(list.content);
    cards._scrollToSelected = list.view.GetNode().Add<ScrollToSelected>();
    cards._scrollToSelected->margin = 16;
    // Lies behind the cards and catches taps that miss them, which closes the bubble. Without
    // turning off sinks, the whole list would move under such a tap.
    list.content.Add<Button>(Bind(cards, &EmoteCardView::OnHideUseCardOptionClick)).sinks = false;
    // Scrolling closes the bubble too, but by way of the tab view.
    list.view.onScrolled.Subscribe(Bind(view, &EmotesTabView::OnScrollHideUseCardOption));
    return cards;
}

// Fills the area over the list and blocks taps, so the cards beneath cannot be tapped while a slot
// is being chosen. It starts inactive.
SelectedEmoteView& AddPlacement(Node& area) {
    Node& node = kit::Column(area, "Placement", {.spacing = 40, .padding = {40, 0}})
                     .Fill()
                     .SetActive(false)
                     .SetBlocksTaps(true);
    node.Add<Image>(Box{.radius = 12, .top = kit::kGroundBottom, .bottom = kit::kNight});
    SelectedEmoteView& view = node.Add<SelectedEmoteView>();
    kit::Paragraph(node, "Hint", Term("Emotes pick slot"), kit::kOutlined.Sized(52));
    Node& stage = node.AddChild("Stage").Size(360);
    kit::Rays(stage, 520);
    view.emoteRect = kit::AsCard(stage.AddChild("Card").Size(260), 44).AddChild("Picture").Size(160);
    view._emoteImage = view.emoteRect->Add<Image>();
    kit::Button(node, "Cancel", Term("Cancel"), Tone::Danger, Bind(view, &SelectedEmoteView::OnCloseClick));
    return view;
}

}  // namespace

BaseTabView& AddEmotesTab(Node& tab) {
    EmotesTabView& view = tab.Add<EmotesTabView>();
    view._totalUnlockedEmoteText = AddCountHeader(tab, "emoji:😄", "Emotes owned");
    Node& hints = AddDeck(tab, view);
    Node& area = tab.AddChild("Area").Size(kFill, kFill);
    view._emoteCardView = AddCardList(area, view);
    // Added after the card list so that it covers it.
    view._selectedEmoteView = AddPlacement(area);
    // The hints lie in the deck but belong to choosing a slot, so the placement view gets them
    // once both have been built.
    view._selectedEmoteView->slotHints = hints;
    return view;
}

}  // namespace Zuvo::Dadova
