/*
 * Puts together what the match scenes share: the services with rules, bot and dice weighting, then
 * the table, the hud, the popup layer, the toast and the managers for turns and game over.
 * AddMatchTable has to run first, as the seat, menu and panel builders take the MatchScene it
 * returns. The turn manager gets its seat list later, through AddSeatList. AddMatchServices stands
 * apart and fills a node that outlives single matches.
 */
#include "scenes/match/match_scene.h"

#include <map>

#include "core/shell/back_handler.h"
#include "match/bots/bot.h"
#include "match/captures/kill_handler.h"
#include "match/dice/dice_roll_manipulator.h"
#include "match/dice/dice_roller.h"
#include "match/match_tuning.h"
#include "match/results/game_over_handler.h"
#include "match/results/winning_reward_handler.h"
#include "match/rules/bonus_rules.h"
#include "match/rules/doublet_rules.h"
#include "match/rules/move_out_rules.h"
#include "match/rules/rule_manager.h"
#include "match/turns/game_manager.h"
#include "scenes/kit/dialog.h"
#include "scenes/match/board_nodes.h"
#include "scenes/match/developer_panels.h"
#include "scenes/match/rule_popups.h"
#include "scenes/popups/popups.h"
#include "scenes/scenes.h"
#include "screens/match/ads_handler.h"
#include "screens/match/game_play_view.h"
#include "screens/match/player_ui_manager.h"
#include "screens/popups/quit_popup.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kToastWidth = 880;
const Vec2 kToastPlace{76, 96};

void AddRules(Node& node) {
    auto& manager = node.Add<RuleManager>();
    // The doublet rule is not in the map below, so ruleOrder cannot place it. It is held in the
    // manager's own field and shared with the blockade break rule, which copies that field and so
    // needs it set first.
    manager.doubletRule = node.Add<DoubletRule>();
    auto& penalty = node.Add<DoubletPenaltyRule>();
    penalty.noOfDoubletsForPenalty = MatchTuning::Get().doubletsForPenalty;
    auto& blockadeBreak = node.Add<BlockadeBreakRule>();
    blockadeBreak.doubletRule = manager.doubletRule;
    const std::map<RuleKind, Rule*> rules{{RuleKind::DoubletPenalty, &penalty},
                                          {RuleKind::KillBonus, &node.Add<KillBonusRule>()},
                                          {RuleKind::HomeBonus, &node.Add<HomeBonusRule>()},
                                          {RuleKind::BlockadeBreak, &blockadeBreak},
                                          {RuleKind::MoveOut, &node.Add<MoveOutRule>()},
                                          {RuleKind::MoveOutSum, &node.Add<MoveOutSumRule>()},
                                          {RuleKind::NormalMovement, &node.Add<NormalMovementRule>()}};
    // The tuning decides the order of the list, whatever the order in the map. A kind without a
    // map entry makes at() throw, a kind left out of ruleOrder stays on the node but out of the
    // list, and a kind named twice is listed twice.
    for (const RuleKind kind : MatchTuning::Get().ruleOrder)
        manager.rules.emplace_back(rules.at(kind));
}

void AddBot(Node& node) {
    auto& bot = node.Add<Bot>();
    bot.moveOutHandler = node.Add<BotMoveOutHandler>();
    bot.killHandler = node.Add<BotKillHandler>();
    bot.safetyHandler = node.Add<BotSafetyHandler>();
    bot.riskHandler = node.Add<BotRiskHandler>();
    bot.randomHandler = node.Add<BotRandomHandler>();
}

}  // namespace

MatchScene AddMatchTable(Node& scene, std::string libraryId) {
    Node& services = AddLibrary(scene, std::move(libraryId));
    auto& back = AddManager<BackHandler>(services, "BackHandler");
    AddManager<DiceRoller>(services, "DiceRoller");
    AddManager<KillHandler>(services, "KillHandler");
    AddRules(services.AddChild("Rules"));
    AddBot(services.AddChild("Bot"));
    auto& weighting = AddManager<DiceRollManipulator>(services, "RollWeighting");
    // The rolls are set for each match table, but canManipulate is left alone here; AddOnlineTable
    // turns it on.
    weighting.moveOutRolls = MatchTuning::Get().moveOutRolls;

    Image& backdrop = kit::Backdrop(scene, "Backdrop", {}).SetFit(ImageFit::Cover);
    backdrop.GetNode().SetSortingLayer(kit::kBoardLayer);
    Node& table = scene.AddChild("Table").Size(kBoardSide).SetSortingLayer(kit::kBoardLayer);
    AddBoard(table);
    Node& seats = table.AddChild("Seats");
    AddBoardEffects(table);
    auto& panels = table.AddChild("Panels").Fill().SetSortingOrder(kSeatPanelOrder).Add<PlayerUIManager>();

    Node& hud = scene.AddChild("Hud").Fill();
    auto& view = hud.Add<GamePlayView>();
    view.backGroundImage = backdrop;
    Node& popups = scene.AddChild("Popups").Fill();
    // Clear of the board and the panels, since it speaks at every capture.
    kit::AddToast(scene).Size(kToastWidth, kFit).CenterAt(Anchor::Top, kToastPlace);

    auto& turns = AddManager<TurnManager>(services, "TurnManager");
    auto& gameOver = AddManager<GameOverHandler>(services, "GameOverHandler");
    // These values fill MatchScene's fields by position. The first four are all Node&, so a swap
    // among them would still compile and put seats or popups under the wrong parent.
    return {table, seats, hud, popups, back, view, panels, turns, gameOver, weighting};
}

void AddMatchMenu(const MatchScene& match) {
    GamePlayView& view = match.view;
    view.menuButtonGO = kit::IconButton(match.hud, "Menu", "icons/menu", Tone::Frame,
                                        Bind(view, &GamePlayView::OnMenuButtonClick))
                            .node.At(Anchor::TopLeft, {36, 32});
    // The back handler gets its quit popup only at this point, so a scene that leaves out the menu
    // has to set one itself if it wants it.
    match.back.QuitGamePopup = AddMatchPopups(match.popups);
    AddRulePopups(match.popups);
    AddDeveloperPanels(match);
}

void AddMatchServices(Node& kept) {
    AddManager<GameManager>(kept, "GameManager");
    AddManager<WinningRewardHandler>(kept, "WinningRewardHandler");
    AddManager<BotDifficultyHandler>(kept, "BotDifficultyHandler");
    auto& ads = AddManager<AdsHandler>(kept, "AdsHandler");
    ads.gemPerAd = MatchTuning::Get().gemPerAd;
    ads.maxAdsPerGameCount = MatchTuning::Get().maxAdsPerGame;
}

}  // namespace Zuvo::Dadova
