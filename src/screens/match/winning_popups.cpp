/*
 * Shows the result of a match, offline or online. ShowPopup in the base closes what is open, lets
 * the subclass fill the popup through SetPopup and then shows it. SetRows comes first in SetPopup
 * because it loads winningRank, the colours in order of rank, which the later steps read. The
 * online popup also settles the local player's reward before that, leaving _award and _chestType
 * for SetChest and the slot offer. Its ways out leave the room and go home, or load the
 * matchmaking scene for a rematch.
 */
#include "screens/match/winning_popups.h"

#include "core/event_manager.h"
#include "core/shell/back_handler.h"
#include "core/shell/scene_handler.h"
#include "core/sprite_so.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/chests/chest_system_manager.h"
#include "inventory/chests/game_play_slot_purchase_popup.h"
#include "match/feedback.h"
#include "match/lookup.h"
#include "match/results/game_over_handler.h"
#include "match/results/probability_calculator.h"
#include "match/results/winning_reward_handler.h"
#include "match/seats/base_player_manager.h"
#include "match/turns/game_manager.h"
#include "online/connection/connection_manager.h"
#include "online/matchmaking/fake_match_making_handler.h"

namespace Zuvo::Dadova {

namespace {

// How often the opponents stay for another match.
constexpr float kRematchChance = 26;
constexpr float kLostChestAlpha = 0.35f;

}  // namespace

void BaseWinningPopup::ShowPopup() {
    if (const Ref<BackHandler> backHandler = GetBackHandler())
        backHandler->CloseAll();
    SetPopup();
    ShowView();
}

void BaseWinningPopup::OnHomeButtonClick() {
    PlaySound(SFXType::Clicked);
    InHome<SceneHandler>().LoadSceneAsync(Constants::HOME_SCENE);
}

void BaseWinningPopup::SetRows() {
    // Read afresh at each showing; rows beyond the number of ranked colours are hidden.
    winningRank = SeatList().GetWinningRank();
    for (std::size_t rank = 0; rank < playerImageAndTextList.size(); ++rank) {
        const RankRow& row = playerImageAndTextList[rank];
        row.node->SetActive(rank < winningRank.size());
        if (rank < winningRank.size())
            row.pawn->SetSprite(SeatList().GetSpriteSO().GetPawnSpriteData(winningRank[rank])->baseSprite);
        const std::size_t shown = std::min(winningRank.size(), playerImageAndTextList.size());
        // A row is crowned if its place is better than that of the last row shown. With places 1,
        // 2, 3, 4 and three rows shown, the first two get crowns and the third its number. The
        // test for shown > 0 keeps shown - 1 from wrapping around.
        const bool isCrowned = row.crown && shown > 0 && row.place < playerImageAndTextList[shown - 1].place;
        if (row.crown)
            row.crown->SetActive(isCrowned);
        row.number->SetActive(!isCrowned);
    }
}

// Needs at least two ranked colours, as the headline takes both with at(), which throws otherwise.
void OfflineWinningPopup::SetPopup() {
    SetRows();
    const BasePlayerManager& seats = SeatList();
    for (std::size_t rank = 0; rank < std::min(winningRank.size(), playerImageAndTextList.size()); ++rank) {
        const PlayerImageAndText& row = playerImageAndTextList[rank].player;
        row.playerImage->SetSprite(seats.GetSpriteSO().GetPlayerUISpriteData(winningRank[rank])->profile);
        // The seat's disc goes under the picture, where a frame's backing would be, not over it.
        row.frameMaskImage->SetSprite(SeatRingSprite(winningRank[rank]));
        // Cleared because an offline seat has only a picture and a disc.
        row.playerFrameImage->SetSprite({});
        row.playerNameText->SetPlainText(seats.GetPlayerNameById(winningRank[rank]).value_or(""));
    }
    headline->SetTerm(MatchSettings().playMode == PlayMode::Team ? "Result Team Wins" : "Result Colour Wins");
    headline->SetParam("FIRST", Term(winningRank.at(0)));
    headline->SetParam("SECOND", Term(winningRank.at(1)));
}

// Starts again with the game and selection data that GameManager still holds from the last start.
void OfflineWinningPopup::OnRematchButtonClick() {
    PlaySound(SFXType::Clicked);
    auto& starter = InHome<GameManager>();
    starter.LoadOfflineGame(starter.gameData, starter.selectionData);
}

void OnlineWinningPopup::ShowPopup() {
    // Cleared so that an earlier match's chest cannot show up in this result.
    _award.reset();
    _chestType = ChestType::None;
    // The reward is given only if it has not been added yet. Otherwise the popup takes the last
    // won chest from its record, so showing the result again does not pay twice.
    if (!GameOverHandler::GetIsLocalPlayerRewardAddedPrefs())
        GiveReward();
    else if (const auto won = ChestSystem::WonChests::GetLast()) {
        _chestType = won->type;
        _award = won->award;
    }
    BaseWinningPopup::ShowPopup();
    // Comes last, after the base has closed the open popups and shown this one.
    OfferSlotForWaitingChest();
}

// Coins are paid for whatever rank the player reached. The chest type is fetched before the check
// for a win, because SetChest shows the winner's chest to losers too. From there a loser only
// raises the game-lost event, while a winner gets the chest, except in a friendly match, and the
// stats update.
void OnlineWinningPopup::GiveReward() {
    GameOverHandler::PayCoins(GetLocalPlayerReward());
    _chestType = InHome<WinningRewardHandler>().GetChest();
    if (!IsWinningRank(GetLocalPlayerRank()))
        return EventManager::RaiseOnGameLost();
    if (!MatchSettings().isFriendlyMatch)
        _award = GameOverHandler::GiveWinnersChest(_chestType);
    InScene<GameOverHandler>().StatsUpdateCallBack();
}

void OnlineWinningPopup::OfferSlotForWaitingChest() {
    // The friendly check is needed here as well, since ShowPopup can take _award from the last won
    // chest without looking at the kind of match.
    if (_award == ChestSystem::ChestAward::Offered && !MatchSettings().isFriendlyMatch)
        InScene<ChestSystem::GamePlaySlotPurchasePopup>().ShowView(_chestType);
}

void OnlineWinningPopup::SetPopup() {
    SetRows();
    SetPlayerUI();
    SetPlayerReward();
    SetOwnResult();
    SetChest();
    const bool hasWon = IsWinningRank(GetLocalPlayerRank());
    headline->SetTerm(hasWon ? "Result You Win" : "Result Good Game");
    confetti->SetActive(hasWon);
}

void OnlineWinningPopup::SetPlayerUI() {
    const std::vector<UserData>& records = SeatList().GetUserDatas();
    for (std::size_t rank = 0; rank < std::min(winningRank.size(), playerImageAndTextList.size()); ++rank) {
        // Players are matched by colour, as the records need not be in rank order. A colour
        // without a record leaves its row's portrait and name as they were.
        const auto record = std::ranges::find(records, winningRank[rank], &UserData::colorID);
        if (record != records.end())
            playerImageAndTextList[rank].player.Show(record->playerData);
    }
}

// In team and two-player matches the amount is the first rank's prize for everybody, and the
// caption tells whether it is the player's own. In other modes it is the prize for the player's
// own rank, so rank 2 shows the reward of rank 2.
void OnlineWinningPopup::SetPlayerReward() {
    const PlayMode mode = MatchSettings().playMode;
    const bool showsWinnersPrize = mode == PlayMode::Team || mode == PlayMode::TwoPlayer;
    const bool isOwnPrize = !showsWinnersPrize || IsWinningRank(GetLocalPlayerRank());
    rewardCaption->SetTerm(isOwnPrize ? "Result Your Prize" : "Result Winner Prize");
    rewardAmountText->SetNumber(
        InScene<GameOverHandler>().GetLocalPlayerReward(showsWinnersPrize ? 0 : GetLocalPlayerRank()));
}

// A player who won nothing hears so before the winner's prize and chest; a prize of their own says itself.
void OnlineWinningPopup::SetOwnResult() {
    const bool hasWon = IsWinningRank(GetLocalPlayerRank());
    ownResultText->GetNode().SetActive(!hasWon && GetLocalPlayerReward() == 0);
}

void OnlineWinningPopup::SetChest() {
    chestContainer->SetActive(!MatchSettings().isFriendlyMatch);
    if (MatchSettings().isFriendlyMatch)
        return;
    // Still None if the reward was added earlier but no won chest is on record. The type fetched
    // here is only for display; no chest is given.
    if (_chestType == ChestType::None)
        _chestType = InHome<WinningRewardHandler>().GetChest();
    // A won chest that four full slots could not hold is not promised.
    const bool isLost = _award == ChestSystem::ChestAward::Lost;
    if (chestCaption)
        chestCaption->SetTerm(isLost ? "Result Chest Lost" : "Result Winner Chest");
    // Only the first rank gets the backing, not a teammate who also won.
    if (chestBG)
        chestBG->SetActive(GetLocalPlayerRank() == 0 && !isLost);
    chestImage->SetSprite(InHome<ChestSystem::ChestSystemManager>().GetChestSpriteBy(_chestType));
    // Set in both cases, so that the image does not stay faded after an earlier lost chest.
    chestImage->GetNode().SetAlpha(isLost ? kLostChestAlpha : 1);
}

// Ranks start at 0; -1 means that there is no local player, and the callers pass it on unchanged.
int OnlineWinningPopup::GetLocalPlayerRank() const {
    const std::optional<ComponentId> local = SeatList().GetLocalPlayerId();
    return local ? SeatList().GetPlayerRank(local->stringId) : -1;
}

int OnlineWinningPopup::GetLocalPlayerReward() const {
    return InScene<GameOverHandler>().GetLocalPlayerReward(GetLocalPlayerRank());
}

void OnlineWinningPopup::OnHomeButtonClick() {
    PlaySound(SFXType::Clicked);
    // The redirect runs once the home scene has loaded.
    GoHome(RedirectToChest);
}

void OnlineWinningPopup::OnRematchButtonClick() {
    PlaySound(SFXType::Clicked);
    // Coins equal to the fee are enough: with a fee of 100, a player with 100 goes on and one with
    // 99 is sent home. The toasts here are passed as load callbacks, so they appear in the home
    // scene and not in the one being left.
    if (Wallet().GetRewardValue(kCoin) < MatchSettings().entryFee)
        return GoHome([] { ShowToast("Not Enough Coins"); });
    if (!IsChanceMet(kRematchChance)) {
        return GoHome([] {
            ShowToast("All Players Left");
            RedirectToChest();
        });
    }
    Connection().SetIsPlayerReConnectingPrefs(true);
    InHome<SceneHandler>().LoadSceneAsync(Constants::FAKEGAMEPLAY_SCENE, {}, OnSceneLoaded);
}

// Runs after the scene change and is passed without an object, so it works through the shared
// services and not through this popup. The handler and isRematch are set before JoinRoom, so that
// they are in place when joining starts.
void OnlineWinningPopup::OnSceneLoaded() {
    auto& connection = Connection();
    auto& matchMaking = InHome<FakeMatchMakingHandler>();
    connection.SetCurrentMatchMakingHandler(matchMaking);
    connection.isRematch = true;
    matchMaking.JoinRoom(MatchSettings());
}

void OnlineWinningPopup::GoHome(Action onLoadComplete) {
    // The room is left before the scene changes, which the base version of the home button does
    // not do.
    Connection().LeaveRoom();
    InHome<SceneHandler>().LoadSceneAsync(Constants::HOME_SCENE, std::move(onLoadComplete));
}

void OnlineWinningPopup::RedirectToChest() {
    InHome<ChestSystem::ChestSystemManager>().RedirectToNewchest();
}

}  // namespace Zuvo::Dadova
