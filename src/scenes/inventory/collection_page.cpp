/*
 * Builds the collection page: a row of tab buttons above four tabs, of which dice and tokens share
 * one layout. Those two and the boards fill a scrolling grid from a card template, so the Build
 * functions here describe a card and the grid component receives them to make cards with.
 * Carousels and info dialogs go under the popups node, outside the page. Tabs start inactive, and
 * their order in the view's list matches that of the buttons.
 */
#include "scenes/inventory/collection_page.h"

#include "inventory/collection/card_views.h"
#include "inventory/collection/cards.h"
#include "inventory/collection/item_carousels.h"
#include "inventory/collection/tab_bar.h"
#include "inventory/collection/tab_views.h"
#include "scenes/inventory/screens.h"

namespace Zuvo::Dadova {

using namespace CollectionSystem;

namespace {

// The progress bar uses this size as well, so it takes exactly the place of a footer.
constexpr float kFooterWidth = 268, kFooterHeight = 56;

// A card's footers lie on the same spot, 28 above its foot. They overlap, so one showing means the
// others have to be hidden.
Node& AddFooter(Node& card, std::string name) {
    return card.AddChild(std::move(name)).Size(kFooterWidth, kFooterHeight).At(Anchor::Bottom, {0, -28});
}

// Returns the footer and not its label, because the cards keep the node to switch it on and off.
Node& AddFooterLabel(Node& footer, const char* term, Color color, const TextStyle& style) {
    footer.Add<Image>(kit::Flat(color, kRound));
    kit::Label(footer, "Label", Term(term), style.Sized(32)).GetNode().Fill({14, 0});
    return footer;
}

// Returns the window in which the item is shown.
Node& DressCard(BaseCard& card, Color window) {
    Node& node = kit::AsCard(card.GetNode(), 36);
    node.Add<Button>();
    // Comes before the art and the texts so that it lies beneath them. The inset of -4 lets its
    // green border reach past the edge of the card.
    card._activeCardGO =
        kit::Backdrop(
            node, "Selected",
            Box{.radius = 40, .top = kWhite, .bottom = kit::kPanel, .border = 10, .borderColor = kit::kGo},
            -4)
            .GetNode();
    // The 150 left free at the bottom holds the footer, from 28 to 84, and above it the name, 50
    // high from 92.
    Node& art = node.AddChild("Art").Span(Anchor::TopLeft, Anchor::BottomRight, {16, 16, 16, 150});
    art.Add<Image>(Box{.radius = 24, .top = window.Lighter(0.55f), .bottom = window});
    card._cardNameText = kit::Label(node, "Name", {}, Capitals(kit::kStrong.Sized(36)));
    card._cardNameText->GetNode().Size(290, 50).At(Anchor::Bottom, {0, -92});
    card._defaultTextColor = kit::kSoftInk;
    card._activeTextColor = kit::kInk;
    card._useTextGO = AddFooterLabel(AddFooter(node, "InUse"), "Collection in use", kit::kGo, kit::kOutlined);
    return art;
}

// Card is the concrete class to create. The rest works through FaceCard, so dice and tokens get
// the same layout from one function.
template <class Card>
BaseCard& BuildFaceCard(Node& grid) {
    FaceCard& card = grid.AddChild("Card").Add<Card>();
    Node& node = card.GetNode();
    card._artwork = DressCard(card, Color::Rgb(0xa893ff));
    const LayeredPicture picture = AddLayeredPicture(*card._artwork, "Item", 196);
    card._cardImage = picture.picture;
    card._baseTokenImage = picture.base;
    card._notFoundGO =
        AddFooterLabel(AddFooter(node, "NotFound"), "Collection not found", kit::kWell, kit::kHeading);

    const FillBarParts bar = AddFillBar(node, "Progress", {kFooterWidth, kFooterHeight}, Tone::Gold);
    // The bar shares its place with the two footers above, so it too must give way when one of
    // them shows.
    card._unlockCardGO = bar.node.At(Anchor::Bottom, {0, -28});
    card._progressText = bar.label;
    card._progressBarImage = bar.image;
    card._uiPerfactFill = bar.fill;
    // The bar starts with the gold fill; this blue one is kept with the card as the alternative.
    card._blueProgressBarFillSprite = FillBarSprite(Tone::Calm);
    card._rewardMark = kit::Icon(node, "Reward", "icons/gems", 96).GetNode().At(Anchor::TopRight, {4, -4});
    kit::Pulse(*card._rewardMark);
    return card;
}

BaseCard& BuildBoardCard(Node& grid) {
    BoardCard& card = grid.AddChild("Card").Add<BoardCard>();
    Node& art = DressCard(card, kit::kFrame);
    card._cardImage = kit::Backdrop(art, "Board", {}, 12);
    card._boardMetaImage = kit::Icon(art, "Emblem", {}, 128);
    card._boardMetaImage->GetNode().At(Anchor::BottomRight, {4, 6});

    // Holds the price as well as the owned label, so switching it off hides both. The label fills
    // the footer and is added later, so while active it covers the price.
    card._purchaseGO = AddFooter(card.GetNode(), "Offer");
    const kit::AmountParts price = kit::Amount(*card._purchaseGO, "Price", {}, {}, kit::kStrong.Sized(40));
    card._currencyImage = price.icon;
    card._currencyText = price.label;
    card._purchasedTextGO = AddFooterLabel(card._purchaseGO->AddChild("Owned").Fill(), "Collection owned",
                                           kit::kCalm, kit::kOutlined);
    return card;
}

// Makes no cards itself. The grid component sits on the scroll view's node and is given what it
// needs for that: the template, the carousel and the content node to put cards in.
template <class Grid>
Grid& AddCardGrid(Node& tab, int columns, Vec2 cell, Template<BaseCard> card, BaseCarouselView& carousel) {
    const kit::ScrollParts list =
        kit::ScrollGrid(tab, "Cards", {.columns = columns, .cell = cell, .spacing = {20, 18}, .padding = 6});
    Grid& grid = list.view.GetNode().Add<Grid>();
    grid._cardTemplate = std::move(card);
    grid._carousel = carousel;
    grid._scrollViewContentTransform = list.content;
    return grid;
}

// Pictures in a row that add up to an item, over the words that say so.
template <class Popup>
Popup& AddInfoPopup(Node& popups, const std::string& kind,
                    const std::vector<std::pair<Sprite, Sprite>>& pictures) {
    // The kind is part of the node's name and of the terms: "Dice" gives DiceInfo, "Collection tab
    // Dice" and "Collection about Dice". A new kind needs texts under both terms.
    auto [popup, body] = kit::Dialog<Popup>(popups, kind + "Info", Term("Collection tab " + kind));
    kit::Icon(body, "Chest", "chests/rare_open", 300);
    Node& row = kit::AsWell(kit::Row(body, "Faces", {.spacing = 12, .padding = 22}));
    // The first sprite of a pair is the layer beneath. Dice faces leave it empty, tokens put the
    // pawn's base there.
    for (const auto& [base, picture] : pictures) {
        const LayeredPicture face = AddLayeredPicture(row, "Face", 112);
        face.base.SetSprite(base);
        face.picture.SetSprite(picture);
    }
    kit::Paragraph(body, "Text", Term("Collection about " + kind));
    kit::Button(body, "OK", Term("OK"), Tone::Go, Bind(popup, &Popup::OnCloseButtonClick));
    return popup;
}

// View, Grid and Card belong together and must be chosen as a set: the view's _cardView has to
// accept the grid, and the card must be a FaceCard.
template <class View, class Grid, class Card>
View& AddFaceTab(Node& tab, BaseCarouselView& carousel, BaseView& info) {
    View& view = tab.Add<View>();
    Node& header = AddTabHeader(tab);
    const LayeredPicture picture = AddLayeredPicture(header, "Selected", 100);
    view._activeImage = picture.picture;
    view._activeBaseImage = picture.base;
    kit::Label(header, "Heading", Term("Collection in use"), kit::kOutlined.Sized(44));
    view._activeText =
        kit::Label(header, "Name", {}, Capitals(kit::kOutlined.Sized(44).Colored(kit::kSunny)));
    // Takes up the free width, pushing the info button to the far end of the header.
    kit::Spacer(header);
    kit::IconButton(header, "Info", "icons/info", Tone::Calm, Bind(view, &View::OnInfoButtonClick), 88);
    view._cardView = AddCardGrid<Grid>(tab, 3, {322, 386}, BuildFaceCard<Card>, carousel);
    view._infoPopup = info;
    return view;
}

BaseTabView& AddDiceTab(Node& tab, Node& popups) {
    std::vector<std::pair<Sprite, Sprite>> faces;
    // Counts from 1 to kFaces inclusive, because the picture names do: the first is dice/ruby_1.
    for (int face = 1; face <= DiceHandler::kFaces; ++face)
        faces.emplace_back(Sprite(), "dice/ruby_" + std::to_string(face));
    // C++ does not fix which of these arguments is evaluated first, so the order of the carousel
    // and the dialog under popups must not matter.
    return AddFaceTab<DiceTabView, BasicDiceCardView, BasicCard>(
        tab, AddDiceCarousel(popups), AddInfoPopup<DiceInfoPopup>(popups, "Dice", faces));
}

BaseTabView& AddTokensTab(Node& tab, Node& popups) {
    std::vector<std::pair<Sprite, Sprite>> colors;
    // One picture for each pawn colour. The sprite's name ends in that colour, darkened by 0.5, so
    // the tokens follow the pawn data with no list of their own.
    for (const PawnSpriteData& pawn : SpriteSO::Load()._pawnSprites)
        colors.emplace_back(pawn.baseSprite, "tokens/star" + pawn.pawnColor.Darker(0.5f).ToHex());
    return AddFaceTab<TokensTabView, BasicTokenCardView, BasicTokenCard>(
        tab, AddTokenCarousel(popups), AddInfoPopup<TokenInfoPopup>(popups, "Tokens", colors));
}

BaseTabView& AddBoardsTab(Node& tab, Node& popups) {
    BoardsTabView& view = tab.Add<BoardsTabView>();
    view._totalUnlockedBoardsText = AddCountHeader(tab, "boards/classic", "Collection boards owned");
    // Two columns of 493 with a gap of 20 come to 1006, the same width as the three columns of 322
    // in the dice and tokens tabs.
    view._boardCardView =
        AddCardGrid<BoardCardView>(tab, 2, {493, 540}, BuildBoardCard, AddBoardCarousel(popups));
    return view;
}

TabBar& AddTabs(Node& column) {
    Node& row = kit::Row(column, "Tabs", {.spacing = 14}).Size(kFill, kFit);
    TabBar& bar = row.Add<TabBar>();
    bar._defaultTextColor = kit::kLilac;
    bar._activeTextColor = kWhite;
    const std::pair<std::string, void (TabBar::*)()> tabs[] = {{"Dice", &TabBar::OnDiceClick},
                                                               {"Tokens", &TabBar::OnTokensClick},
                                                               {"Boards", &TabBar::OnBoardsClick},
                                                               {"Emotes", &TabBar::OnEmotesClick}};
    // The sprite and image lists grow together, so one index stands for the same tab in each of
    // them.
    for (const auto& [name, click] : tabs) {
        // Copied rather than kept as a reference, since the list may move its elements when it
        // grows.
        const Sprite idle = bar._defaultSpriteList.emplace_back(kit::Face(kit::kGroundTop, 32));
        bar._activeSpriteList.push_back(kit::Face(Tone::Gold, 32));
        const auto tab =
            kit::Button(row, name + "Tab", Term("Collection tab " + name), Tone::Gold, Bind(bar, click));
        tab.node.Size(kFill, 116);
        tab.label.SetStyle(kit::kOutlined.Sized(42).Colored(bar._defaultTextColor));
        // Replaces the gold face the button was made with, so the tabs start out idle and none
        // looks selected yet.
        bar._tabsImageList.emplace_back(tab.face.SetSprite(idle));
    }
    return bar;
}

}  // namespace

Node& AddTabHeader(Node& tab) {
    return kit::AsPill(kit::Row(tab, "Header", {.spacing = 18, .padding = {22, 0}}).Size(kFill, 124), 36);
}

Text& AddCountHeader(Node& tab, Sprite icon, const char* term) {
    Node& header = AddTabHeader(tab);
    kit::Icon(header, "Icon", icon, 88);
    kit::Label(header, "Heading", Term(term), kit::kOutlined.Sized(44));
    kit::Spacer(header);
    Text& count = kit::Label(header, "Count", {}, kit::kOutlined.Sized(48).Colored(kit::kSunny));
    // Has no width of its own, but the row's gap of 18 before it keeps the count off the rounded
    // end.
    kit::Spacer(header, 0);
    return count;
}

void AddCollectionPage(Node& page, Node& popups) {
    CollectionsView& view = page.Add<CollectionsView>();
    Node& column = AddPageColumn(page);
    view._tabar = AddTabs(column);
    const auto addTab = [&](const char* name) -> Node& {
        return kit::Column(column, name, {.spacing = 18}).Size(kFill, kFill).SetActive(false);
    };
    // A braced list is evaluated from left to right, so the tabs are created in the order in which
    // they are listed.
    view._tabViewList = {AddDiceTab(addTab("Dice"), popups), AddTokensTab(addTab("Tokens"), popups),
                         AddBoardsTab(addTab("Boards"), popups), AddEmotesTab(addTab("Emotes"))};
}

}  // namespace Zuvo::Dadova
