/*
 * Builds what the match tutorial lays over a table: invisible catchers for taps, rings and hands,
 * the opening and closing popups, the Skip button and the coach's info cards. A shield blocks the
 * table's own input, so a tap has to go through a catcher, which the view switches on for the step
 * at hand and which reaches one kind of object by its layer. The overlay needs a finished table,
 * because it measures the first player's dice and sets layers on the table's colliders.
 */
#include "scenes/tutorials/tutorial_overlay.h"

#include "engine/core/scenes.h"
#include "engine/input/collider.h"
#include "match/dice/dice.h"
#include "match/pawns/movement_choice_panel_handler.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"
#include "scenes/match/match_scene.h"
#include "scenes/tutorials/coach.h"
#include "screens/match/base_player_ui.h"
#include "screens/match/player_ui_manager.h"

namespace Zuvo::Dadova {
namespace {

// Collider layers: each catcher reaches only its own kind.
enum Layer { kPawns, kDice, kMoveButtons, kCatchers };

// Skip stands over the coach and the dimmed board; the opening and closing popups stand over Skip.
constexpr int kAboveSkip = 2;
// Pawn catchers are round, and their nodes are squares of twice this radius, 112 units.
constexpr float kPawnCatcherRadius = 56;

TouchInputInTutorial& AddCatcher(Node& overlay, std::string name, Vec2 size, Layer reaches,
                                 float radius = 0) {
    Node& node = overlay.AddChild(std::move(name)).Size(size.x, size.y).SetActive(false);
    // The catchers have a layer of their own that is in none of their masks, so a catcher does not
    // find itself or another catcher.
    node.Add<Collider>(radius, kCatchers);
    auto& catcher = node.Add<TouchInputInTutorial>();
    // The mask has one bit per layer: kPawns gives 1, kDice gives 2 and kMoveButtons gives 4.
    catcher.layerMask = 1u << reaches;
    return catcher;
}

void AddRing(Node& catcher, float radius) {
    const Box ring{.radius = radius, .top = kClear, .border = 8, .borderColor = kit::kGem};
    // The inset of -8 equals the border's width, so the ring lies around the catcher and not on
    // it.
    kit::Pulse(kit::Backdrop(catcher, "Ring", ring, -8).GetNode(), kForever);
}

// Returns the catcher it was given, so that one expression can create it, decorate it and store it
// in the view.
TouchInputInTutorial& PointAt(TouchInputInTutorial& catcher, float ringRadius, Vec2 handAnchor) {
    AddRing(catcher.GetNode(), ringRadius);
    AddPointingHand(catcher.GetNode(), handAnchor);
    return catcher;
}

void AddCatchers(GamePlayTutorialView& view, const MatchScene& match) {
    Node& overlay = view.GetNode();
    const Vec2 pawn(2 * kPawnCatcherRadius);
    // Takes the dice of the first player in the list, which must not be empty. The next statement
    // reads its size for the catcher.
    view.diceTransform = match.panels.playerUiList.front()->dice->GetNode();
    view.diceRoll =
        PointAt(AddCatcher(overlay, "DiceCatcher", view.diceTransform->GetSize(), kDice), 44, {0.5f, 0.8f});
    // PointAt is not used here because the view needs the hand itself, in pawnHand, to control it
    // apart from the ring.
    view.pawnTapped = AddCatcher(overlay, "PawnCatcher", pawn, kPawns, kPawnCatcherRadius);
    AddRing(view.pawnTapped->GetNode(), kRound);
    view.pawnHand = AddPointingHand(view.pawnTapped->GetNode(), {0.5f, 0.75f});
    view.movementChoise =
        PointAt(AddCatcher(overlay, "ChoiceCatcher", pawn, kMoveButtons), 30, {0.5f, 0.85f});
    // This catcher and the next have neither ring nor hand. There are two, so that two pawns can
    // be tapped in the same step.
    view.firstPawnTappedWithoutHand =
        AddCatcher(overlay, "FirstPawnCatcher", pawn, kPawns, kPawnCatcherRadius);
    view.secondPawnTappedWithoutHand =
        AddCatcher(overlay, "SecondPawnCatcher", pawn, kPawns, kPawnCatcherRadius);
    view.highlightCell =
        kit::Icon(overlay, "Cell", "match/target", kCellSize * 1.6f).GetNode().SetActive(false);

    // Home is only pointed out: there is nothing on it to tap.
    view.homeHighLighter =
        PointAt(AddCatcher(overlay, "Home", Vec2(5.4f * kCellSize), kPawns), 40, {0.5f, 0.85f});
    // The node keeps its ring and hand, but with the collider off it takes no taps.
    view.homeHighLighter->GetNode().Get<Collider>()->SetEnabled(false);

    // Sets the layers that the masks above refer to. It covers the dice and move buttons now on
    // the table, so one added later would stay out of reach. Pawns keep the layer they have, which
    // must be kPawns for their catchers to find them.
    for (const auto& dice : match.table.GetAllInChildren<Dice>())
        dice->tapArea->layer = kDice;
    for (const auto& button : match.table.GetAllInChildren<MoveAmount>())
        button->GetNode().Get<Collider>()->layer = kMoveButtons;
}

kit::ViewParts<TutorialPopup> AddPopup(Node& overlay, const std::string& name, const std::string& term,
                                       Sprite picture) {
    // The term gives two captions: "Tutorial welcome title" for the heading and "Tutorial welcome"
    // for the text. The popup has no close button, so the player has to choose one of the buttons
    // in its body.
    const auto parts = kit::Dialog<TutorialPopup>(overlay, name, Term(term + " title"), {.closable = false});
    Node& stage = parts.body.AddChild("Picture").Size(260);
    kit::Rays(stage, 420, kit::kGold);
    kit::Icon(stage, "Icon", picture, 160);
    kit::Paragraph(parts.body, "Description", Term(term));
    return parts;
}

void AddPopups(GamePlayTutorialView& view) {
    const auto start = AddPopup(view.GetNode(), "StartPopup", "Tutorial welcome", "emoji:🦉");
    kit::Button(start.body, "Go", Term("Tutorial go"), Tone::Go,
                Bind(start.view, &TutorialPopup::OnButtonClick))
        .node.Size(520, 144);
    // Under its dimmer, as the rest of the table is: there is nothing to skip before the first lesson.
    start.view.GetNode().SetSortingOrder(kAboveSkip);
    view.toutorialStartPopup = start.view;

    const auto done = AddPopup(view.GetNode(), "CompletePopup", "Tutorial done", "emoji:🏆");
    kit::Button(done.body, "Go", Term("Tutorial play"), Tone::Go,
                Bind(done.view, &TutorialPopup::OnButtonClick))
        .node.Size(520, 144);
    kit::Link(done.body, "Replay", Term("Tutorial replay"),
              Bind(view, &GamePlayTutorialView::OnRePlayGamePlayTutotialButtonClick));
    kit::Confetti(done.view.GetNode());
    // Over Skip, which has nothing left to skip once the match is over.
    done.view.GetNode().SetSortingOrder(kAboveSkip);
    view.toutorialCompletePopup = done.view;
}

}  // namespace

GamePlayTutorialView& AddTutorialOverlay(Node& scene, const MatchScene& match) {
    // The table takes no tap of its own, also before the first step and after the last.
    scene.AddChild("Shield").Fill().SetBlocksTaps(true);
    // The shield is a sibling and not a child, so it goes on blocking the table while this overlay
    // is inactive.
    Node& overlay = scene.AddChild("Tutorial").Fill().SetActive(false);
    auto& view = overlay.Add<GamePlayTutorialView>();
    view.colorGradient = {kit::kNight.WithAlpha(0), kit::kNight.WithAlpha(0.35f)};
    // The dark starts at the clear end of the gradient, and the view can fade it up to an alpha of
    // 0.35.
    view.blackBgGO = kit::Backdrop(overlay, "Dark", Box{}).SetColor(view.colorGradient.Evaluate(0));
    AddCatchers(view, match);
    AddPopups(view);

    const kit::ButtonParts skip = kit::Button(overlay, "Skip", Term("Tutorial skip"), Tone::Frame,
                                              Bind(view, &GamePlayTutorialView::OnSkipButtonClick));
    // One below kAboveSkip, so the two popups cover the button while it covers the rest of the
    // overlay.
    skip.node.Size(240, 108).At(Anchor::TopRight, {-32, 28}).SetSortingOrder(kAboveSkip - 1);
    skip.label.SetFontSize(44);
    return view;
}

BaseView& AddTutorialInfo(GamePlayTutorialView& view, const std::string& term, bool hasNextButton) {
    Node& node = view.GetNode().AddChild("Info").Fill().SetActive(false);
    auto& info = node.Add<TutorialInfoView>();
    // Above the board, beside the rival's seat rather than over it, and under Skip.
    constexpr Vec2 kCard{540, 270};
    constexpr float kGap = 16, kMargin = 30;
    // Positions count from the middle of the screen. The card's right edge ends 30 units from the
    // screen's edge: on a canvas 1080 wide, x is 540 - 30 - 270 = 240. Its lower edge ends 16
    // units above the board.
    AddCoachCard(node, Term(term), kCard)
        .SetPosition({GetCanvasSize().x / 2 - kMargin - kCard.x / 2, -kBoardSide / 2 - kGap - kCard.y / 2});
    if (hasNextButton) {
        Node& next = kit::Button(node, "Next", Term("Tutorial next"), Tone::Go,
                                 Bind(view, &GamePlayTutorialView::OnNextButtonClick))
                         .node;
        // The middle of the button lies 120 units below the board. With a height of 144, its upper
        // edge is 48 units clear of it.
        kit::Pulse(next.Size(400, 144).SetPosition({-260, kBoardSide / 2 + 120}), kForever);
        AddPointingHand(next.AddChild("Pointer").Floating().Fill(), {0.8f, 0.5f});
    }
    // Infos are listed in the order of the calls, so the caller decides the sequence.
    view.tutorialViewList.emplace_back(info);
    return info;
}

// Lays the choice catcher over the offered button with this amount. The buttons are told apart by
// their text, so a 6 matches a label that reads exactly "6".
void PointAtMoveButton(GamePlayTutorialView& view, int amount) {
    for (const auto& button : CustomBehaviour::FindObjsFromLibrary<MoveAmount>()) {
        const Node& node = button->GetNode();
        // Inactive buttons are skipped, because one left from another choice could still carry the
        // same number.
        if (!node.IsActiveInHierarchy() || button->amountText->GetText() != std::to_string(amount))
            continue;
        // The catcher gets the view's present step data, its size and its place before it is
        // activated, so it is never live at an old position.
        view.movementChoise->tutorialViewData = view.tutorialData;
        view.movementChoise->GetNode()
            .Size(node.GetSize().x, node.GetSize().y)
            .SetWorldPosition(node.GetWorldPosition())
            .SetActive(true);
        // The first match ends the search. Without a match the catcher is left as it was and the
        // error below is logged.
        return;
    }
    Log::Error("The tutorial asks for a move of " + std::to_string(amount) + ", which is not offered");
}

}  // namespace Zuvo::Dadova
