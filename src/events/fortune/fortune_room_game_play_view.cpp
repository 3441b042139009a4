/*
 * Runs the card game round by round: the player picks a card, and a weighted draw decides between
 * a reward and the joker. SetGamePlayView lays the cards out, and the first click starts the run.
 * A reward sets off two tasks side by side: one flies its picture to the row of chips, the other
 * reveals the remaining cards, turns them back and moves to the next round. A joker halts play
 * until Resume lets the same round go on or the player gives up. The run's rewards, mode and round
 * live in the manager behind Room(), while _canChoose blocks clicks in between and _hasJoker
 * remembers a joker met in this round.
 */
#include "events/fortune/fortune_room_game_play_view.h"

#include "core/enum_name.h"
#include "core/wallet/reward_data.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "events/counters.h"
#include "events/fortune/fortune_room_view.h"
#include "events/fortune/hot_congratulations_popup.h"
#include "events/fortune/hot_plate_button.h"
#include "screens/common/open_view.h"
#include "screens/home/home_view.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::FortuneRoom {
namespace {

using namespace Dadova::Analytics;
using std::to_string;

// The first two count from the pick: the picture takes off at 0.3, the other cards open at 0.5,
// and all turn back 1 second later, at 1.5.
constexpr float kFlightDelay = 0.3f;
constexpr float kRevealDelay = 0.5f;
constexpr float kRevealSeconds = 1;
constexpr float kJokerLeaveSeconds = 0.5f;
// What the flying picture shrinks to, which is about the size of a chip's.
constexpr float kLandedScale = 0.4f;

// Each place in turn swaps with any place of the whole row, the joker's included.
void ShuffleItemData(std::vector<ItemData>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        std::swap(items[i], items[Random::Int(0, static_cast<int>(items.size()))]);
}

}  // namespace

void FortuneRoomGamePlayView::Init() {
    _hotProgressBar->Init();
    _jockerContainerView->SetOnAdWatchSuccess(Bind(*this, &FortuneRoomGamePlayView::OnWatchAdSuccess));
}

void FortuneRoomGamePlayView::SetGamePlayView() {
    FortuneRoomManager& room = Room();
    ClearRewards();
    room.collectedRewardList.clear();
    // Settled here for the whole run, so StartRun can clear isPremiumOn without changing the mode
    // being played.
    room.gameMode = room.GetLocalData().isPremiumOn ? HotplateGameMode::Preminum : HotplateGameMode::Free;
    room.isGameStarted = false;
    room.activeLevel = 1;
    _canChoose = true;
    _hasJoker = false;
    _costToContinueIndex = 0;

    SetHeader(HotPlateGameState::None);
    _hotProgressBar->Reset();
    DressRound();
    ShowJockerView(false);
    // Comes after ShowJockerView(false), which turns the reward container and the exit button on;
    // this hides them until the first pick.
    ShowGamePlayView(false);
    ShowView();
    for (const Ref<HotCard>& card : _hotCardList) {
        card->Clear();
        // A joker's card may still be inactive from the last run, as RemoveJockerCard leaves it.
        card->GetNode().SetActive(true);
        card->CardInAnimaiton();
    }
}

void FortuneRoomGamePlayView::OnCardClick(Ref<HotCard> card) {
    // Clicks are dropped during a reveal, at a joker and after the last round, as well as on a
    // card already open.
    if (!_canChoose || card->isCardOpen)
        return;
    // Has to precede the pick: StartRun calls ForgetRun, and the pick then records its reward with
    // KeepWinning.
    if (!Room().isGameStarted)
        StartRun();
    SetSelectedCardData(*card);
}

void FortuneRoomGamePlayView::StartRun() {
    FortuneRoomManager& room = Room();
    room.isGameStarted = true;
    room.ForgetRun();
    InLoading<FortuneRoomAnalyticsHandler>().FortuneRoomStarted(
        NameOf(room.gameMode), to_string(room.GetLocalData().costToRetryIndex));
    room.SetNextFreeTime();
    // Cleared and saved at the first pick, not when the cards are laid out, so looking at the
    // table without playing does not use up a premium run.
    room.GetLocalData().isPremiumOn = false;
    room.SaveLocalData();

    SetHeader(HotPlateGameState::Start);
    InScene<Dadova::HomeView>().SetFortuneRoomNotificationIcon();
    InScene<HotPlateButton>().SetTimerParentSceneObject();
    InScene<FortuneRoomView>().closeButton->SetActive(false);
    Sounds().SwitchMusic(MusicType::HotplateBackground);
}

void FortuneRoomGamePlayView::SetSelectedCardData(HotCard& card) {
    const FortuneRoomManager& room = Room();
    // Stays false until SetNextLevel opens the next round or Resume continues after a joker.
    _canChoose = false;
    ShowGamePlayView(true);
    EnableExitButton(false);

    // The weights of a round add up to 100, as its file was checked for, so the draw always yields an item.
    ItemData item = _hasJoker ? room.activeDataset->GetRandomItemDataExcludeJockerByLevel(room.activeLevel)
                              : *room.activeDataset->GetItemDataByLevel(room.activeLevel);
    card.isCardOpen = true;
    // Leaves before anything is kept or revealed, so a joker adds no reward and the round stays
    // open.
    if (item.itemId == _jokerId)
        return MeetJoker(card);
    item.quantity = room.GetRewardQunatity(item);
    // Won once the card shows it, whatever becomes of the game during the reveal.
    Room().KeepWinning(item);
    // Sets the card's id, which the reveal needs later to leave this item out of the other cards.
    SetRewardCard(card, item);
    StartTask(CardRewardAnimation(card, item));
    StartTask(OpenCardCO(card));
}

void FortuneRoomGamePlayView::SetRewardCard(HotCard& card, const ItemData& item) {
    // A paid run's quantities are already multiplied, so the card reads the roll times the factor: what is
    // paid.
    const int factor = Room().gameMode == HotplateGameMode::Preminum ? Room()._premiumRewardMultiply : 1;
    // With a factor of 3, a quantity of 150 reads "50 x3"; with a factor of 1 it reads "150".
    const std::string text =
        factor == 1 ? to_string(item.quantity) : to_string(item.quantity / factor) + " x" + to_string(factor);
    card.SetCardId(item.itemId);
    card.SetRewardData(GetItemSprite(item.itemId), text);
    card.ShowFrontFlipAnimation();
}

// The card and item are taken by value, because the coroutine outlives the call that started it
// and the caller's item is gone by the first resume.
Task FortuneRoomGamePlayView::CardRewardAnimation(Ref<HotCard> card, ItemData item) {
    co_await Seconds(kFlightDelay);
    const Vec2 start = card->_rewardImage->GetNode().GetWorldPosition();
    const Ref<Node> picture = EngineInstantiate(_cardRewardTemplate, *cardRewardParent)
                                  .SetSprite(GetItemSprite(item.itemId))
                                  .GetNode();
    // The manager's index also picks the chip, so both lists must keep the same order. A negative
    // index means a new item, which flies to the empty place instead.
    const int chip = Room().HasRewardDataExist(item.itemId);
    const Ref<Node> target =
        chip < 0 ? emptyPosition->SetActive(true) : _hotRewardList[chip]->_rewardImage->GetNode();

    // A higher speed means a shorter flight: at 2 the tween gets 0.5. The speed must not be zero.
    for (Tween flight(1 / _rewardAnimationSpeed); flight.Next(); co_await NextFrame()) {
        picture->SetScale(Lerp(1.f, kLandedScale, _cardRewardScale.Evaluate(flight.GetProgress())));
        // The target's position is read in every frame, so the picture still lands on it if the
        // row moves during the flight.
        picture->SetWorldPosition(
            Lerp(start, target->GetWorldPosition(), _cardRewardPosition.Evaluate(flight.GetProgress())));
    }
    picture->Destroy();
    emptyPosition->SetActive(false);
    AddRewardItem(item);
}

// The chips stay in the order of the manager's list.
void FortuneRoomGamePlayView::AddRewardItem(const ItemData& item) {
    const int chip = HasRewardGenerated(item.itemId);
    Room().UpdateRewardData(item);
    // Read after UpdateRewardData, so that the total on the chip takes in this win.
    if (chip >= 0)
        return _hotRewardList[chip]->SetQuantity(to_string(Room().GetTotalQuantity(item)));
    GenerateReward(item.itemId, item.quantity);
    emptyPosition->BringToFront();
    _rewardContainerScrollRect->SetNormalizedPosition(1);
}

Task FortuneRoomGamePlayView::OpenCardCO(Ref<HotCard> picked) {
    co_await Seconds(kRevealDelay);
    RunOpenCardAnimations(*picked);
    co_await Seconds(kRevealSeconds);
    co_await RunCloseCardAnimations();
    // Reset only after the reveal, which reads it to decide whether to show a joker, and before
    // the next round, whose draw may yield one again.
    _hasJoker = false;
    SetNextLevel();
}

void FortuneRoomGamePlayView::RunOpenCardAnimations(const HotCard& picked) {
    const std::vector<Ref<HotCard>> closed = GetCloseCardList();
    // At most as many items as closed cards come back, so closed[i] exists for each. These are for
    // show: nothing here is kept as won.
    std::vector<ItemData> contents = GetOtherCardsItemList(picked, closed.size());
    // The joker comes first in the list, and without this it would turn up on the first closed
    // card each time.
    ShuffleItemData(contents);
    for (std::size_t i = 0; i < contents.size(); ++i) {
        HotCard& card = *closed[i];
        card.isCardOpen = true;
        card.hasJocker = contents[i].itemId == _jokerId;
        contents[i].quantity = Room().GetRewardQunatity(contents[i]);
        card.hasJocker ? card.ShowFrontFlipAnimation() : SetRewardCard(card, contents[i]);
    }
}

std::vector<Ref<HotCard>> FortuneRoomGamePlayView::GetCloseCardList() const {
    std::vector<Ref<HotCard>> closed;
    for (const Ref<HotCard>& card : _hotCardList) {
        // A joker's card that was removed is inactive and takes no part in the reveal.
        if (!card->isCardOpen && card->GetNode().IsActiveSelf())
            closed.push_back(card);
    }
    return closed;
}

std::vector<ItemData> FortuneRoomGamePlayView::GetOtherCardsItemList(const HotCard& picked,
                                                                     std::size_t count) const {
    const HotPlateLevelsSO& dataset = *Room().activeDataset;
    const int round = Room().activeLevel;
    std::vector<ItemData> items = dataset.GetItemListExcludeJocker(round);
    std::erase_if(items, [&](const ItemData& item) { return item.itemId == picked.GetCardId(); });
    Random::Shuffle(items);
    // Put first so that the cut below cannot drop it while a card is left: with 4 closed cards and
    // 6 other items, the joker and 3 items remain. Jackpot rounds have no joker, and one already
    // met this round is not shown twice.
    if (!dataset.IsJackpotRound(round) && !_hasJoker)
        items.insert(items.begin(), {.itemId = _jokerId});
    items.resize(std::min(items.size(), count));
    return items;
}

Task FortuneRoomGamePlayView::RunCloseCardAnimations() {
    for (const Ref<HotCard>& card : _hotCardList) {
        if (card->GetNode().IsActiveSelf())
            card->ShowBackFlipAnimation();
    }
    // The first card's delay stands for all of them; contents are cleared only after it, once the
    // cards have had time to turn.
    co_await Seconds(_hotCardList.front()->_animationDelayTime);
    for (const Ref<HotCard>& card : _hotCardList) {
        card->GetNode().SetActive(true);
        // Read before Clear. MeetJoker gives a card this id, while a joker shown by the reveal is
        // marked by hasJocker alone.
        if (card->GetCardId() == _jokerId)
            card->ReappearJokerCardAnimation();
        card->Clear();
    }
}

void FortuneRoomGamePlayView::SetNextLevel() {
    // After the last round _canChoose stays false and the exit button stays off, so no card can be
    // picked behind the payout.
    if (_hotProgressBar->IsLastLevel()) {
        auto& payout = InScene<HotCongratulationsPopup>();
        payout.collectedRewardDataList = Room().collectedRewardList;
        return payout.ShowView();
    }
    _hotProgressBar->SetNextLevel();
    DressRound();
    EnableExitButton(true);
    _canChoose = true;
}

void FortuneRoomGamePlayView::DressRound() {
    const bool isJackpot = Room().activeDataset->IsJackpotRound(Room().activeLevel);
    for (const Ref<HotCard>& card : _hotCardList)
        isJackpot ? card->SetPremiumCardSprite() : card->SetDefaultCardSprite();
    SetRoundText();
}

void FortuneRoomGamePlayView::SetRoundText() {
    const FortuneRoomManager& room = Room();
    const int nextJackpot = room.GetNextJackpotRound(room.activeLevel);
    // The jackpot round is tested first; otherwise a negative number means that none lies ahead.
    // If the next is round 10, the text gets 10 as its VALUE.
    _localizeText->SetTerm(room.activeDataset->IsJackpotRound(room.activeLevel) ? "No joker card in Jackpot"
                           : nextJackpot < 0                                    ? "No jackpot left"
                                                                                : "Next Lucky Round at :");
    _localizeText->SetParam("VALUE", to_string(nextJackpot));
}

void FortuneRoomGamePlayView::MeetJoker(HotCard& card) {
    InLoading<FortuneRoomAnalyticsHandler>().FortuneRoomEnded(
        _hasJoker ? "True" : "False", NameOf(Room().gameMode), to_string(Room().activeLevel),
        to_string(_costToContinueIndex));
    _hasJoker = card.hasJocker = true;
    // Recorded before the player has chosen what to do; Resume takes it back.
    Room().KeepAtJoker(true);
    card._jokerEffect->SetActive(true);
    card.SetCardId(_jokerId);
    card.ShowFrontFlipAnimation();
    ShowJockerView();
    Sounds().PlaySfx(SFXType::Joker);
}

void FortuneRoomGamePlayView::ShowJockerView() {
    _jockerContainerView->_playOnButtonCostText->SetNumber(GetCostToContinue());
    _jockerContainerView->_watchAdButton->GetNode().SetActive(Room().IsAdOffered());
    ShowJockerView(true);
    // GameOver brings the gem counter above the popups, next to a price in gems.
    SetHeader(HotPlateGameState::GameOver);
}

void FortuneRoomGamePlayView::OnPlayOnButtonClick() {
    PlayClick();
    const int price = GetCostToContinue();
    // A refused debit leaves the joker view as it is, with the price unchanged.
    if (!_jockerContainerView->DebitCurrency(price))
        return;
    InLoading<AnalyticsManager>().NodeBaseSinkResourceEvent(Dadova::kGem, price, ResourceLocation::HotPlate,
                                                            "Continue");
    InLoading<GamePlayAnalyticsHandler>().GemSpend(GemSpendLocation::HotPlateSkipJoker, price);
    Resume();
    // Raised after the payment, so the reports above carry the price actually paid. With prices
    // 10, 20 and 40, the first joker costs 10, the second 20, and the fourth still 40.
    ++_costToContinueIndex;
}

// Continues the round where the joker stopped it. _hasJoker stays true, so the next draw leaves
// the joker out.
void FortuneRoomGamePlayView::Resume() {
    Room().KeepAtJoker(false);
    _canChoose = true;
    SetHeader(HotPlateGameState::Start);
    for (const Ref<HotCard>& card : _hotCardList) {
        if (card->GetCardId() == _jokerId)
            StartTask(RemoveJockerCard(card));
    }
    ShowJockerView(false);
    ShowGamePlayView(true);
}

Task FortuneRoomGamePlayView::RemoveJockerCard(Ref<HotCard> card) {
    card->DisappearJokerCardAnimation();
    co_await Seconds(kJokerLeaveSeconds);
    // Inactive until RunCloseCardAnimations brings it back for the next round, so it can be
    // neither picked nor revealed.
    card->GetNode().SetActive(false);
}

int FortuneRoomGamePlayView::GetCostToContinue() const {
    return Room().GetCostToContinueSO().GetCostByIndex(_costToContinueIndex);
}

void FortuneRoomGamePlayView::OnWatchAdButtonClick() {
    _jockerContainerView->WatchAd();
}

void FortuneRoomGamePlayView::OnGiveUpButtonClick() {
    PlayClick();
    // _hasJoker is still true at a joker, so Giveup can tell this from leaving by the exit button,
    // which passes false.
    _jockerContainerView->Giveup(_hasJoker);
}

void FortuneRoomGamePlayView::OnExitButtonClick() {
    PlayClick();
    _jockerContainerView->Giveup(false);
}

void FortuneRoomGamePlayView::ShowGamePlayView(bool value) {
    _rewardContainerView->SetActive(value);
    _exitButton->GetNode().SetActive(value);
    _defaultContainerView->SetActive(!value);
}

// Showing the joker view hides the reward container and the exit button, and hiding it brings both
// back; its data is reset either way.
void FortuneRoomGamePlayView::ShowJockerView(bool value) {
    _jockerContainerView->ResetPopUpData();
    _jockerContainerView->GetNode().SetActive(value);
    _rewardContainerView->SetActive(!value);
    _exitButton->GetNode().SetActive(!value);
}

void FortuneRoomGamePlayView::EnableExitButton(bool value) {
    _exitButton->SetInteractable(value);
}

void FortuneRoomGamePlayView::SetHeader(HotPlateGameState state) {
    _gameState = state;
    _gameState == HotPlateGameState::GameOver ? Counters::ShowGemsAbove() : Counters::HideAll();
}

}  // namespace Zuvo::FortuneRoom
