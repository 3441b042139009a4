/*
 * Builds the profile screen and the popups that belong to it. The header's avatar and frame double
 * as previews: AddHeader returns them, and each item page hands one to its selection panel. The
 * screen's view also keeps a list of elements to refresh, which the header starts and the purchase
 * popup extends, so the header must come first. Item pages receive a function that builds one
 * tile, while the country picker makes its rows at once.
 */
#include "core/tuning.h"
#include "inventory/profile/country_pop_up.h"
#include "inventory/profile/item_purchase.h"
#include "inventory/profile/item_selection.h"
#include "inventory/profile/player_name_edit_view.h"
#include "inventory/profile/player_profile_view.h"
#include "inventory/profile/profile_catalogues.h"
#include "inventory/profile/ui_elements.h"
#include "scenes/inventory/portrait.h"
#include "scenes/inventory/profile_cards.h"
#include "scenes/inventory/screens.h"

namespace Zuvo::Dadova {

using namespace PlayerProfile;

namespace {

AvatarImageView& AsAvatarView(Image& avatar) {
    AvatarImageView& view = avatar.GetNode().Add<AvatarImageView>();
    view._avatarImageView = avatar;
    return view;
}

// The component goes on the portrait's root because it drives two images, the frame and its mask.
// The avatar between them is left to its own view.
FrameImageView& AsFrameView(const PortraitParts& portrait) {
    FrameImageView& view = portrait.node.Add<FrameImageView>();
    view._frameImage = portrait.frame;
    view._frameMaskImage = portrait.mask;
    return view;
}

// The two pictures in the header's portrait, typed by their base class so that AddItemPage can
// take either one.
struct Previews {
    BaseImageView& avatar;
    BaseImageView& frame;
};

Previews AddHeader(Node& body, PlayerProfileView& view) {
    Node& row = kit::Row(body, "Header", {.spacing = 20}).Size(kFill, kFit);
    const PortraitParts portrait = AddPortrait(row, "Portrait", 296);
    const Previews previews{AsAvatarView(*portrait.avatar), AsFrameView(portrait)};

    Node& words = kit::Column(row, "Words", {.spacing = 6, .across = Align::Start}).Size(kFill, kFit);
    Text& name = kit::Label(words, "Name", {}, kit::kTitle.Sized(72));
    NameText& nameText = name.GetNode().Add<NameText>();
    nameText._nameText = name;
    // This assignment replaces the whole list. AddPurchasePopup appends to it later, and running
    // that first would lose its entry.
    view.uIElements = {previews.avatar, previews.frame, nameText};
    view._levelTitleText = kit::Label(words, "Title", {}, kit::kNote.Sized(42));

    Node& level = kit::Row(words, "Rank", {.spacing = 6});
    view._starCountText = AddLevelStar(level, 116);
    const FillBarParts bar = AddFillBar(level, "Progress", {540, 64}, Tone::Calm);
    view._UIPerfectFill = bar.fill;
    view._progressValueText = bar.label;
    return previews;
}

void AddNameAndCountry(Node& page, PlayerProfileView& view) {
    Node& row = kit::Row(page, "Identity", {.spacing = 18}).Size(kFill, kFit);
    InputField& field = kit::InputBox(row, "NameField", Term("Profile name placeholder"));
    // The right inset of 96 keeps typed text off the pencil, which takes 60 plus a margin of 24.
    field.label->GetNode().Fill({28, 0, 96, 0});
    kit::Icon(field.GetNode(), "Pencil", "icons/pencil", 60).GetNode().At(Anchor::Right, {-24, 0});
    PlayerNameEditView& editor = field.GetNode().Add<PlayerNameEditView>();
    editor._playerNameInputField = field;
    // The edit is applied before the refresh, so the elements are updated after the editor has
    // handled the new name. The lambda holds both components by reference, so they have to outlive
    // the subscription.
    field.onEndEdit.Subscribe(Guard(view, [&view, &editor](const std::string&) {
        editor.OnApplyButtonClick();
        view.UpdateUIElements();
    }));

    const auto country = kit::IconButton(row, "Country", {}, Tone::Frame,
                                         Bind(view, &PlayerProfileView::OnCountryButtonClick), 116);
    country.node.Size(170, 122);
    country.icon.GetNode().Size(96);
    // The view keeps the button's picture here, not the button, despite the field's name.
    view._countrybutton = country.icon;
}

Node& AddDetailsPage(Node& panel, PlayerProfileView& view) {
    Node& page = kit::Column(panel, "Details", {.spacing = 32, .padding = {0, 10}, .along = Align::Start})
                     .Size(kFill, kFill);
    AddNameAndCountry(page, view);
    PlayerDetailsView& details = page.Add<PlayerDetailsView>();
    // A tall screen gives its height to the tiles, which then stack their picture above their words.
    constexpr float kShortTile = 212, kStackedTile = 260;
    // Eight statistics in two columns make four rows, so the tiles take four fifths of the extra
    // height. An extra of 200 gives 252 and tiles in a row; from 240 on, the height reaches 260
    // and they stack. The choice is made once, while the page is built.
    const float tileHeight = kShortTile + kit::TallScreenExtra() / 5;
    const bool isStacked = tileHeight >= kStackedTile;
    Node& grid = AddStatisticsGrid(page, {437, tileHeight});
    details._gamesWon = AddStatistic(grid, "GamesWon", "emoji:🏆", isStacked);
    details._winRate = AddStatistic(grid, "WinRate", "emoji:🎯", isStacked);
    details._totalEarning = AddStatistic(grid, "TotalEarnings", "icons/coins", isStacked);
    details._currentGold = AddStatistic(grid, "currentGold", "icons/coin", isStacked);
    details._2PlayerWins = AddStatistic(grid, "TwoPlayerWins", "emoji:⚔️", isStacked);
    details._4PlayerWins = AddStatistic(grid, "FourPlayerWins", "emoji:👑", isStacked);
    details._teamWins = AddStatistic(grid, "TeamWins", "emoji:🤝", isStacked);
    details._winStreak = AddStatistic(grid, "WinStreak", "emoji:🔥", isStacked);
    return page;
}

// The picture goes on the node that this returns.
Node& DressTile(ItemSelectorButton& tile) {
    Node& node = kit::AsWell(tile.GetNode());
    kit::AsButton(node, Bind(tile, &ItemSelectorButton::OnItemSelectorButtonClick));
    const Box highlight{.radius = 36,
                        .top = kWhite,
                        .bottom = kit::kSunny.Lighter(0.5f),
                        .border = 8,
                        .borderColor = kit::kGold};
    tile._selectedImageGO = kit::Backdrop(node, "Selected", highlight).GetNode();
    Node& picture = node.AddChild("Picture").SetPosition({0, -14});

    // The lock and the price share this node, so hiding it removes both from the tile.
    tile._lockedImageGO = node.AddChild("Locked").Fill();
    kit::Icon(*tile._lockedImageGO, "Lock", "icons/lock", 52).GetNode().At(Anchor::TopRight, {-8, 8});
    const kit::AmountParts price =
        kit::Amount(*tile._lockedImageGO, "Price", {}, {}, kit::kOutlined.Sized(30));
    kit::AsPill(price.node.Size(164, 50).At(Anchor::Bottom, {0, -10}));
    tile._currencyImage = price.icon;
    tile._priceText = price.label;
    return picture;
}

ItemSelectorButton& BuildAvatarTile(Node& grid) {
    // The component has to be on the node before DressTile runs, since DressTile binds the click
    // to it and fills its fields.
    auto& tile = grid.AddChild("Tile").Add<AvatarSelectorButton>();
    tile._imageView = AsAvatarView(kit::Icon(DressTile(tile), "Avatar", {}, 144));
    return tile;
}

ItemSelectorButton& BuildFrameTile(Node& grid) {
    auto& tile = grid.AddChild("Tile").Add<FrameSelectorButton>();
    tile._imageView = AsFrameView(AddPortrait(DressTile(tile), "Frame", 236));
    return tile;
}

// Makes a scrolling page of items for one kind, avatars or frames. Tiles sits on the scrolled
// content and holds the tile builder; Panel sits on the scroll view and links those tiles to the
// header's preview. The page is returned inactive, so the details page is the one that shows at
// first.
template <class Panel, class Tiles>
Node& AddItemPage(Node& parent, std::string name, const GridStyle& style, Template<ItemSelectorButton> tile,
                  BaseImageView& preview) {
    const kit::ScrollParts list = kit::ScrollGrid(parent, std::move(name), style);
    Tiles& tiles = list.content.Add<Tiles>();
    tiles._selectorButton = std::move(tile);
    Panel& panel = list.view.GetNode().Add<Panel>();
    panel._availableItemView = tiles;
    panel._imageView = preview;
    return panel.GetNode().SetActive(false);
}

void AddPurchasePopup(Node& popups, PlayerProfileView& screen) {
    auto [popup, body] =
        kit::Dialog<ItemPurchaseView>(popups, "ItemPurchase", Term("Profile buy title"), {.width = 800});
    screen.itemPurchaseView = popup;
    Node& stage = body.AddChild("Stage").Size(kFill, 340);
    kit::Rays(stage, 540, kit::kGold);
    // A whole portrait is used, so the popup has an avatar, a frame and a mask to show either kind
    // of item with.
    popup._currentItemImage = AddPortrait(stage, "Item", 296);
    Text& validity = kit::Label(body, "Validity", {}, kit::kHeading);
    ValidityText& element = validity.GetNode().Add<ValidityText>();
    element._validityText = validity;
    // The validity text joins the screen's own list, so it is refreshed along with the header
    // though it stands in this popup.
    screen.uIElements.emplace_back(element);
    popup._shortText = AddShortageNote(body);

    const auto buy = kit::Button(body, "Buy", {}, Tone::Go);
    CurrencyPurchaseButton& button = buy.node.Size(480, kit::kButtonHeight).Add<CurrencyPurchaseButton>();
    // The button is made without an action because its handler belongs to a component that is
    // added to the button's own node. The click can be bound only after that.
    buy.button.onClick.Subscribe(Bind(button, &BasePurchaseButton::OnPurchaseButtonClick));
    button.purchaseType = PurchaseType::Currency;
    button._currencyAmountText = buy.label;
    button._currencyImage = kit::Icon(buy.content, "Currency", {}, 68);
    popup.currencyPurchaseButton = button;

    popup.applyButton = kit::Button(body, "Apply", Term("Profile apply"), Tone::Calm,
                                    Bind(popup, &ItemPurchaseView::OnApplyButtonClick))
                            .node.Size(480, kit::kButtonHeight);
    // The sparkles hang from the Apply button, so they come and go with it. The shift of -330
    // lifts them from the button towards the item on the stage.
    Particles& sparkles = kit::Sparkles(*popup.applyButton, 340);
    sparkles.SetStartColor(kit::kGold);
    sparkles.GetNode().SetPosition({0, -330});
}

CountryDetailsView& AddCountryRow(Node& list) {
    Node& node =
        kit::AsCard(kit::Row(list, "Country", {.spacing = 24, .padding = {28, 0, 28, 8}}).Size(kFill, 116));
    CountryDetailsView& row = node.Add<CountryDetailsView>();
    kit::AsButton(node, Bind(row, &CountryDetailsView::OnButtonClick_Country)).sinks = false;
    row._countryFlag = kit::Icon(node, "Flag", {}, 88);
    row._countryName = kit::Label(node, "Name", {}, kit::kStrong.Sized(42).Aligned(TextAlign::Left));
    // The name takes all the width that is left, which pushes the tick to the right end of the
    // row.
    row._countryName->GetNode().Size(kFill, 60);
    row.activeMark = AddTick(node, "Picked", 68);
    return row;
}

void AddCountryPicker(Node& popups) {
    auto [popup, body] =
        kit::Dialog<CountryPopUp>(popups, "CountryPicker", Term("Profile country"), {.height = 1500});
    const kit::ScrollParts list = kit::ScrollList(body, "List");
    kit::AsWell(list.view.GetNode());
    popup.list = list.view;
    // The catalogue is read just for its length: one row is built per country, in the same order
    // of indices. The rows get neither flag nor name here, and an empty catalogue gives an empty
    // list.
    popup.countryDetailsViewList.resize(
        LoadTuning<CountrySO>("catalogues/countries.json").countryDetailsList.size());
    for (Ref<CountryDetailsView>& row : popup.countryDetailsViewList)
        row = AddCountryRow(list.content);
}

}  // namespace

// The order matters here. The header supplies the previews for the item pages, the tab row is
// added before the pages to stand above them, and the tabs come after the pages that they point
// to.
void AddProfilePopups(Node& popups) {
    auto [view, body] = kit::Screen<PlayerProfileView>(popups, "ProfileScreen", Term("Profile tab Profile"));
    const Previews previews = AddHeader(body, view);
    Node& panel = kit::AsPanel(
        kit::Column(body, "Panel", {.spacing = 24, .padding = {54, 54, 54, 60}}).Size(kFill, kFill));
    Node& tabs = kit::Row(panel, "Tabs", {.spacing = 18}).Size(kFill, kFit);
    Node& details = AddDetailsPage(panel, view);
    // Both item grids come out 891 wide: 4 * 210 + 3 * 17 here and 3 * 285 + 2 * 18 for the
    // frames. Changing a column count means working out cell and spacing again.
    Node& avatars = AddItemPage<AvatarSelectionView, AvailableAvatarsView>(
        panel, "Avatars", {.columns = 4, .cell = {210, 246}, .spacing = {17, 17}}, BuildAvatarTile,
        previews.avatar);
    Node& frames = AddItemPage<FrameSelectionView, AvailableFramesView>(
        panel, "Frames", {.columns = 3, .cell = {285, 330}, .spacing = {18, 18}}, BuildFrameTile,
        previews.frame);
    view._profileTab = AddTab(tabs, "Profile", details, Bind(view, &PlayerProfileView::OnProfileTabClick));
    view._avatarTab = AddTab(tabs, "Avatar", avatars, Bind(view, &PlayerProfileView::OnAvatarTabClick));
    view._frameTab = AddTab(tabs, "Frame", frames, Bind(view, &PlayerProfileView::OnFrameTabClick));

    AddPurchasePopup(popups, view);
    AddCountryPicker(popups);
    AddLevelPopup(popups);
    AddMiniProfile(popups);
}

}  // namespace Zuvo::Dadova
