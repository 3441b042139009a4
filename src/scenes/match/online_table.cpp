/*
 * Adds to a bare match table what online play needs: undo handling, dice weighting, a panel per
 * colour, the local player's controls, the XP stars, the reconnecting cover and the popups. The
 * order in AddOnlineTable matters, as the controls and the stars both need the first panel, which
 * is taken as the local player's. The controls are returned inactive, and showing them is left to
 * the caller's side.
 */
#include "scenes/match/online_table.h"

#include <cmath>

#include "match/dice/dice_roll_manipulator.h"
#include "match/match_tuning.h"
#include "match/seat_colors.h"
#include "match/turns/undo_handler.h"
#include "online/seats/multi_player_ui.h"
#include "scenes/common/common_popups.h"
#include "scenes/inventory/screens.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "scenes/match/result_popups.h"
#include "scenes/scenes.h"
#include "screens/match/fx_manager.h"
#include "screens/match/game_play_view.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kStarEntryTime = 2.4f, kStarRise = 90;

StarMovement& AddXpStar(Node& parent) {
    Node& node = parent.AddChild("XpStar");
    auto& effect = node.Add<StarMovement>();
    // The clip below writes the position of the picture inside, so this outer node can be moved
    // separately without the two overwriting each other.
    effect.star = node.AddChild("Star");
    Node& picture = kit::Icon(*effect.star, "Picture", "icons/star", 92).GetNode();
    kit::Label(picture, "Label", "XP", kit::kOutlined.Sized(30)).GetNode().SetPosition({0, 2});
    effect.clip = "Rise";
    // Up with a spring, a moment's hover, and back down to where the flight begins.
    effect.animator = picture.Add<Animator>().AddClip(
        {effect.clip, kStarEntryTime, [](Node& star, float t) {
             // As t goes from 0 to 1, the spring ends at 0.2, the rise at 1/3, and the drop runs
             // from 0.8 to 1, which is 1.92 to 2.4 on the clip's time. Outside those spans the
             // arguments leave 0 to 1, so the formulas count on Ease holding its end values there.
             // The tilt makes two full swings and ends at 0.
             star.SetScale(Ease::OutBack(t * 5)).SetRotation(8 * std::sin(t * 4 * kPi));
             star.SetPosition({0, -kStarRise * (Ease::Out(t * 3) - Ease::In(t * 5 - 4))});
         }});
    effect.speed = 1.8f;
    effect.text = kit::Label(node, "Amount", {}, kit::kOutlined.Sized(52).Colored(kit::kSunny));
    effect.textAnimclip = "Float";
    effect.textAnimator = effect.text->GetNode().SetActive(false).Add<Animator>().AddClip(
        {effect.textAnimclip, 1, [](Node& text, float t) {
             // The text fades only in the last third, as 3t - 2 passes 0 at t = 2/3 and reaches 1
             // at the end.
             text.SetPosition({0, -70 * Ease::Out(t)}).SetAlpha(1 - Ease::In(t * 3 - 2));
         }});
    return effect;
}

void AddGemCounter(GamePlayView& view, Node& controls) {
    Node& row = kit::Row(controls, "Gems", {.spacing = 12}).At(Anchor::TopRight, {-36, 36});
    const kit::AmountParts gems = kit::Amount(kit::AsPill(kit::Row(row, "Pill", {.padding = {20, 8, 32, 8}})),
                                              "Balance", "icons/gem", {}, kit::kOutlined.Sized(44));
    view.gemText = gems.label;
    view.adButton = kit::IconButton(row, "FreeGems", "icons/plus", Tone::Gem,
                                    Bind(view, &GamePlayView::OnAdButtonClick), 96)
                        .button;
}

// It stops taps on the board, but leaves the menu in reach of a player who would rather give up.
Node& AddReconnectingPanel(Node& hud) {
    Node& panel = hud.AddChild("Reconnecting").Fill().SetBlocksTaps(true).SetActive(false);
    panel.Add<Image>(Box{.top = kit::kNight.WithAlpha(0.72f)});
    Node& sign = kit::Column(panel, "Sign", {.spacing = 36});
    kit::Icon(sign, "Picture", "emoji:📡", 150);
    kit::Label(sign, "Label", Term("Reconnecting"), kit::kTitle);
    kit::BusyDots(sign);
    return panel;
}

}  // namespace

Node& AddOnlineTable(const MatchScene& match, bool offersRematch) {
    match.weighting.canManipulate = true;
    auto& undos = AddManager<UndoHandler>(match.table, "UndoHandler");
    undos.undoCostList = MatchTuning::Get().undoCosts;
    // One undo for each listed price: three costs give a count of 3, and an empty list gives 0.
    undos.defaultUndoCount = std::ssize(undos.undoCostList);

    MultiPlayerUI& local = AddOnlinePanel(match);
    for (int panel = 1; panel < kColorCount; ++panel)
        AddOnlinePanel(match);
    Node& controls = match.hud.AddChild("Controls").Fill().SetActive(false);
    AddLocalControls(match, controls, local);
    AddGemCounter(match.view, controls);

    // Order 9 puts the stars over the seat panels at 6 and just under the move choices at 10.
    auto& effects = match.table.AddChild("XpStars").SetSortingOrder(kMoveChoiceOrder - 1).Add<FXManager>();
    effects.xpAnimationTemplate = AddXpStar;
    effects.localProfile = local.profilePic->GetNode();

    // Goes into the hud before the menu, so that the menu button made next lies over this cover
    // and can still be pressed.
    match.view.reconnectingPanel = AddReconnectingPanel(match.hud);
    AddMatchMenu(match);
    AddSpeechPopups(match.popups);
    AddMiniProfile(match.popups);
    AddOnlineResults(match, offersRematch);
    AddSlotOffer(match.popups);
    AddNoAdsPopup(match.popups);
    AddBufferingView(match.popups);
    return controls;
}

}  // namespace Zuvo::Dadova
