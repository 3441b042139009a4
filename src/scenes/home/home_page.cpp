/*
 * Builds the Home page: a header with the profile badge and two event buttons, the logo, and a
 * menu with one wide play button above three mode buttons. Taps are bound to HomeView methods, and
 * the helpers store in the view the nodes it needs later, such as the notification dots and the
 * play button. The two event tiles are reached again through their dots, so a dot has to stay a
 * direct child of its tile.
 */
#include <cmath>

#include "core/sprite_so.h"
#include "scenes/events/events.h"
#include "scenes/home/home_scene.h"
#include "scenes/inventory/screens.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "screens/home/home_view.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kMenuWidth = 964;

// Leaves the new tile without a size, so the caller has to set one.
Node& AddTile(Node& parent, std::string name, Tone tone, float radius, Action action) {
    Node& tile = parent.AddChild(std::move(name));
    tile.Add<Image>(kit::Face(tone, radius));
    kit::AsButton(tile, std::move(action));
    return tile;
}

// Returns its dot.
Node& AddEventButton(Node& row, const std::string& name, Sprite icon, Tone tone, Action action) {
    Node& tile = AddTile(row, name, tone, 40, std::move(action)).Size(164, 164);
    kit::Icon(tile, "Icon", icon, 92).GetNode().At(Anchor::Top, {0, 12});
    // The name is also part of the text key: "Fortune" looks up "Home Fortune". Renaming a button
    // therefore needs a matching term.
    kit::Label(tile, "Label", Term("Home " + name), kit::kOutlined.Sized(32))
        .GetNode()
        .Size(152, 40)
        .At(Anchor::Bottom, {0, -16});
    return *kit::Badge(tile, "Dot").GetNode().GetParent();
}

void AddHeader(Node& column, HomeView& view) {
    Node& row = kit::Row(column, "Header", {.spacing = 22}).Size(1020, 200);
    Node& badge = AddProfileBadge(row);
    kit::AsButton(badge, Bind(view, &HomeView::OnPlayerProfileButtonClick));
    kit::Spacer(row);
    view._fortuneRoomNotificationIcon =
        AddEventButton(row, "Fortune", "emoji:🃏", Tone::Gem, Bind(view, &HomeView::OnHotplateButtonClick));
    view.adPassExclamationNotificationIcon =
        AddEventButton(row, "Gifts", "emoji:🎁", Tone::Orange, Bind(view, &HomeView::OnAdPassButtonClick));

    // The parent of a dot is its tile, so the countdown is attached to the whole button and not to
    // the dot.
    AddFortuneCountdown(*view._fortuneRoomNotificationIcon->GetParent());
    AddAdPassCountdown(*view.adPassExclamationNotificationIcon->GetParent());

    // These have to equal the clip names registered below, since clips are told apart by name.
    view.wobbleAdPassAnimation = "Wobble";
    view.idleAdPassAnimation = "Idle";
    const auto wobble = [](Node& node, float t) {
        // The sine makes five full swings while t runs from 0 to 1. The arch scales them and
        // reaches the end of its range at t = 0.5, where the sine is zero as well (sin 5π).
        node.SetRotation(7 * std::sin(t * 10 * kPi) * Ease::Arch(t * 2));
    };
    // Idle sets the rotation back to 0, so a wobble that was cut short does not leave the tile
    // tilted.
    view.animatorAdPass = view.adPassExclamationNotificationIcon->GetParent()
                              ->Add<Animator>()
                              .AddClip({"Wobble", 1.2f, wobble, 2})
                              .AddClip({"Idle", 0, [](Node& node, float) { node.SetRotation(0); }});
}

void AddPlayButton(Node& menu, HomeView& view) {
    Node& tile = AddTile(menu, "Play", Tone::Gold, 56, Bind(view, &HomeView::OnTwoFourPlayerButtonClick))
                     .Size(kMenuWidth, 304);
    // The button component is there because AddTile has already made the tile a button.
    view.twoFourPlayerButton = tile.Get<Button>();
    Node& pawns =
        kit::Grid(tile, "Pawns", {.columns = 2, .cell = {124, 124}}).CenterAt(Anchor::Left, {196, -4});
    // One pawn for each entry in the sprite data. With two columns, four entries make two rows and
    // a fifth would start a third.
    for (const PawnSpriteData& pawn : SpriteSO::Load()._pawnSprites)
        kit::Backdrop(kit::Icon(pawns, "Pawn", pawn.baseSprite, 0).GetNode(), "Mark", pawn.themeSprite);
    Node& words =
        kit::Column(tile, "Words", {.spacing = -10}).Size(560, kFit).CenterAt(Anchor::Right, {-330, -12});
    kit::Label(words, "Label", Term("Home Play"), kit::kOutlined.Sized(124));
    kit::Label(words, "Note", Term("Home Play note"), kit::kOutlined.Sized(44));
}

void AddModeButton(Node& row, const std::string& name, Sprite icon, Tone tone, Action action) {
    Node& tile = AddTile(row, name, tone, 48, std::move(action)).Size(kFill, 352);
    kit::Icon(tile, "Icon", icon, 160).GetNode().SetPosition({0, -42});
    kit::Label(tile, "Label", Term("Home " + name), kit::kOutlined.Sized(43))
        .GetNode()
        .Size(278, 64)
        .At(Anchor::Bottom, {0, -42});
}

}  // namespace

void AddHomePage(Node& page) {
    HomeView& view = page.Add<HomeView>();
    // The top and bottom insets keep the content clear of the two bars, which lie over the page.
    Node& column =
        kit::Column(page, "Content", {}).Fill({0, kit::kTopBarHeight + 16, 0, kit::kTabBarHeight + 40});
    AddHeader(column, view);
    kit::Spacer(column);
    kit::Logo(column);
    kit::Spacer(column);

    Node& menu = kit::Column(column, "Menu", {.spacing = 44});
    AddPlayButton(menu, view);
    Node& modes = kit::Row(menu, "Modes").Size(kMenuWidth, kFit);
    AddModeButton(modes, "TeamUp", "emoji:🤝", Tone::Calm, Bind(view, &HomeView::OnTeamUpButtonClick));
    AddModeButton(modes, "Friends", "emoji:💌", Tone::Go, Bind(view, &HomeView::OnFriendsButtonClick));
    AddModeButton(modes, "PassAndPlay", "emoji:📱", Tone::Danger, Bind(view, &HomeView::OnOfflineButtonClick));
    kit::Spacer(column).Weight(1.3f);
}

}  // namespace Zuvo::Dadova
