/*
 * Builds the dialog that sets up a match on one device: number of players, team switch, rules,
 * four seats and a start button. The controls report to the view, while each seat has its own
 * PlayerSelectionUI for its name and color. The view's color list has to be loaded before the
 * seats are added, because a seat's picker makes one pawn for each color in it. All four seats are
 * built at once and the first two start active, which matches the preselected count of two.
 */
#include "scenes/home/home_scene.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"
#include "screens/home/offline_play_selection_view.h"
#include "screens/home/player_selection_ui.h"

namespace Zuvo::Dadova {
namespace {

using View = OfflinePlaySelectionView;

constexpr int kSeats = 4, kLongestName = 12;
constexpr float kPawnSide = 112;

Toggle& AddCount(Node& row, View& view, int count) {
    Toggle& toggle = kit::Choice(row, std::to_string(count), std::to_string(count)).toggle;
    // Set before the handler is subscribed, so the default choice does not call OnPlayerModeChange
    // at a time when the seats are not built yet.
    toggle.SetOn(count == 2);
    // A change to off is ignored: going from 2 to 4 gives one call, with 4. The count is captured
    // by copy because the parameter is gone by the time the toggle changes.
    toggle.onValueChanged.Subscribe(Guard(view, [&view, count](bool isOn) {
        if (isOn)
            view.OnPlayerModeChange(count);
    }));
    return toggle;
}

void AddCounts(Node& body, View& view) {
    Node& row = kit::Row(body, "Players", {.spacing = 18}).Size(kFill, kFit);
    kit::Label(row, "Heading", Term("Players"), kit::kHeading.Aligned(TextAlign::Left))
        .GetNode()
        .Size(230, kFit);
    view._twoPlayerToggle = AddCount(row, view, 2);
    view._threePlayerToggle = AddCount(row, view, 3);
    view._fourPlayerToggle = AddCount(row, view, 4);

    Node& team = kit::Row(body, "Teams").Size(kFill, kFit);
    kit::Label(team, "Heading", Term("Two against two"), kit::kHeading.Aligned(TextAlign::Left))
        .GetNode()
        .Size(kFill, kFit);
    view._teamUpToggle = kit::Switch(team, "TeamUp").toggle;
    view._teamUpToggle->onValueChanged.Subscribe(Guard(view, [&view](bool) { view.OnChangeTeamUpValue(); }));
}

// The term serves as node name and text key, and with "Info" added it names the info button:
// "Classic" gives "ClassicInfo". Unlike AddCount, this listens to clicks and not to value changes.
Toggle& AddVariant(Node& row, const std::string& term, Action chosen, Action explain) {
    const kit::ChoiceParts choice = kit::Choice(row, term, Term(term));
    choice.toggle.onClick.Subscribe(std::move(chosen));
    kit::InfoButton(choice.node, term + "Info", std::move(explain));
    return choice.toggle;
}

void AddVariants(Node& body, View& view) {
    kit::Label(body, "RulesHeading", Term("Rules"), kit::kHeading);
    Node& row = kit::Row(body, "Rules").Size(kFill, kFit);
    view._classicToggle = AddVariant(row, "Classic", Bind(view, &View::OnClassicButtonClick),
                                     Bind(view, &View::OnClassicInfoButtonClick));
    AddVariant(row, "Spanish", Bind(view, &View::OnSpanishButtonClick),
               Bind(view, &View::OnSpanishInfoButtonClick));
    view._classicToggle->SetOn(true);
}

// It opens over the name field.
Node& AddColorPicker(Node& row, PlayerSelectionUI& seat, const std::vector<PawnSpriteData>& colors) {
    // Floats over the row and starts hidden. The left inset is 112 + 12 = 124, which leaves the
    // pawn uncovered. The name field begins at 112 + 20 = 132, so the picker covers it with 8 to
    // spare, the same margin as on the other sides.
    Node& picker = kit::Row(row, "Picker", {.spacing = 36})
                       .Floating()
                       .Fill({kPawnSide + 12, -8, -8, -8})
                       .SetActive(false);
    // Blocks taps so that one landing between two pawns does not reach the name field underneath.
    picker.SetBlocksTaps(true).Add<Image>(
        Box{.radius = 36, .top = kit::kInk, .border = 5, .borderColor = kit::kFrame});
    for (int color = 0; color < static_cast<int>(colors.size()); ++color) {
        Node& pawn =
            kit::Icon(picker, colors[color].colorId.stringId, colors[color].baseSprite, kPawnSide).GetNode();
        kit::Backdrop(pawn, "Mark", colors[color].themeSprite);
        // Passes the position in the color list, not the color's id, so that list has to keep its
        // order once the pickers are built.
        kit::AsButton(pawn, Bind(seat, &PlayerSelectionUI::OnColorButtonClick, color));
        // Staggers the pawns: the first gets 0, the fourth 0.09.
        kit::PopIn(pawn, 0.03f * static_cast<float>(color));
    }
    return picker;
}

void AddSeat(Node& seats, View& view, int index) {
    const std::string number = std::to_string(index + 1);
    // Numbers shown to players start at 1 while the index starts at 0, so index 0 becomes "Seat1".
    // Indexes 0 and 1 start active.
    Node& row = kit::Row(seats, "Seat" + number, {.spacing = 20}).Size(kFill, kPawnSide).SetActive(index < 2);
    auto& seat = row.Add<PlayerSelectionUI>();
    seat.index = index;
    // The pawn and its mark have no sprite yet; the seat keeps both images so that a color can be
    // put in later.
    seat.baseColor = kit::Icon(row, "Color", {}, kPawnSide);
    Node& pawn = seat.baseColor->GetNode();
    seat.themeColor = kit::Backdrop(pawn, "Mark", {});
    kit::Icon(pawn, "Edit", "icons/pencil", 44).GetNode().At(Anchor::BottomRight, {6, 2});
    kit::AsButton(pawn, Bind(seat, &PlayerSelectionUI::OnColorSelectionButtonClick));
    seat.playerName = kit::InputBox(row, "Name", Term("Player number"), kit::kStrong.Sized(46));
    seat.playerName->placeholder->SetParam("VALUE_1", number);
    seat.playerName->characterLimit = kLongestName;
    seat.colorSelection = AddColorPicker(row, seat, view._pawnColors);
    // Both lists gain one entry per seat in the same order, so an index finds the same player in
    // either.
    view.playerSelectionUIList.emplace_back(seat);
    view._userNameInputFieldTexts.push_back(seat.playerName);
}

}  // namespace

void AddOfflineSetUp(Node& popups) {
    auto [view, body] = kit::Dialog<View>(popups, "OfflinePlaySelectionView", Term("Home PassAndPlay"));
    // From a fixed top, so that the choices stay under the finger when seats come and go.
    body.Pivot(Anchor::Top).SetPosition({0, -720});
    // The ids are appended in the order of _pawnColors, so a position in one list matches the same
    // color in the other.
    view._pawnColors = SpriteSO::Load()._pawnSprites;
    for (const PawnSpriteData& color : view._pawnColors)
        view.playerIdList.push_back(color.colorId.stringId);

    AddCounts(body, view);
    AddVariants(body, view);
    Node& seats = kit::AsWell(kit::Column(body, "Seats", {.spacing = 18, .padding = 22}).Size(kFill, kFit));
    for (int index = 0; index < kSeats; ++index)
        AddSeat(seats, view, index);
    const kit::ButtonParts start =
        kit::Button(body, "Start", Term("Start match"), Tone::Go, Bind(view, &View::OnStartButtonClick));
    start.node.Size(560, 148);
    start.label.SetFontSize(68);
}

}  // namespace Zuvo::Dadova
