/*
 * Draws one seat's panel in an online match and runs its timed parts as tasks: the countdown bar,
 * the undo window, the chat bubble and the emote. The seat starts, pauses and ends the countdown
 * from outside, while the panel calls back into the seat when its bot is switched or an undo has
 * been paid for. Dice that come to rest can open the undo window, and when that runs out the check
 * for the end of the turn is made again. A task's old run is stopped before a new one starts, so
 * that two never drive the same nodes.
 */
#include "online/seats/multi_player_ui.h"

#include <cmath>

#include "core/wallet/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "inventory/collection/item_handlers.h"
#include "inventory/profile/mini_player_profile_view.h"
#include "inventory/profile/portrait.h"
#include "match/dice/dice.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/seats/base_player_manager.h"
#include "match/turns/undo_handler.h"
#include "online/chat/chat_massage_handler.h"
#include "online/chat/quick_popups.h"
#include "online/notices.h"
#include "online/room_service.h"
#include "screens/match/dice_roll_animation.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kOpenUndoScale = 1.2f;
// Another device's undo comes over the network, so its window is held open a little longer here.
constexpr float kRemoteUndoGrace = 0.9f;
constexpr double kEmoteTime = 2;
// The bar moves in steps this fine, so that most frames of a countdown need no drawing.
constexpr float kTimeBarSteps = 250;
// Keyed by the share of time left, so the lowest key colours the last moments.
const Gradient kTimeBarColors({{0.1f, Color::Rgb(0xf24730)},
                               {0.25f, Color::Rgb(0xffb517)},
                               {0.4f, Color::Rgb(0x1bd755)}});

}  // namespace

void MultiPlayerUI::Init(IPlayer& seat, const std::string& userName,
                         const PlayerUISpriteData& playerUISpriteData, const UserData* userData) {
    BasePlayerUI::Init(seat, userName, playerUISpriteData, userData);
    // A copy is kept because SetView and the profile click read it later. It has to be set before
    // SetView, which does nothing without it.
    _userData = userData ? std::optional(*userData) : std::nullopt;
    ShowUndoBudget();
    ShowUndoWindow(false);
    SetView();
    ShowDiceTray(IsLocal());
    // Hidden first; ActiveBot shows it again, and only on the local player's panel.
    if (_botToggle)
        _botToggle->GetNode().SetActive(false);
    // Unless its bot was switched off, the seat starts under it. The call goes through the seat's
    // OnBotEnable, so it changes who plays and not just the toggle.
    if (!seat.GetDeactiveBot())
        ActiveBot();
    if (ResumedMatch() && MatchSettings().playMode != PlayMode::Team)
        SetRank(SeatList().GetPlayerRank(id.stringId));
}

void MultiPlayerUI::OnNameGrown(bool isGrown) {
    Node& bar = *timeBarView;
    // The laid-out place is recorded on the first call, and both cases are worked out from it, so
    // that shifts never add up. With a centre at x 100 and a shift of 20, growing twice gives 120
    // both times.
    if (!_timeBarPlace)
        _timeBarPlace = {bar.GetPosition(), bar.GetSize()};
    const auto& [position, size] = *_timeBarPlace;
    if (isGrown)
        bar.Size(besideLongNameWidth, size.y).SetPosition(position + Vec2{besideLongNameShift, 0});
    else
        bar.Size(size.x, size.y).SetPosition(position);
}

void MultiPlayerUI::SetView() {
    if (!_userData)
        return;
    const PlayerProfile::PlayerData& profile = _userData->playerData;
    ShowName(profile.playerName);
    PlayerProfile::Portrait{profilePic, _frameImage, _frameMaskImage}.Show(profile);
    diceRollAnimation->SetDiceTexture(
        InHome<CollectionSystem::DiceHandler>().GetDiceSO().GetDiceOrDefault(profile.activeDiceId));
}

void MultiPlayerUI::ResetPlayerUI() {
    BasePlayerUI::ResetPlayerUI();
    EndTimer();
    _emoteView->SetActive(false);
    chatBubble->SetActive(false);
}

void MultiPlayerUI::OnMyTurn() {
    ShowDiceTray(true);
    BasePlayerUI::OnMyTurn();
}

void MultiPlayerUI::OnTurnEnd() {
    BasePlayerUI::OnTurnEnd();
    // Between turns only the local player's tray stays in view.
    ShowDiceTray(IsLocal());
    EndTimer();
}

bool MultiPlayerUI::IsLocal() const {
    return player && SeatList().IsLocalPlayer(*player);
}

void MultiPlayerUI::ShowDiceTray(bool isShown) {
    dice->GetNode().SetActive(isShown);
    diceRollAnimation->GetNode().SetActive(isShown);
}

void MultiPlayerUI::ActiveBot() {
    player->OnBotEnable();
    if (_botToggle) {
        // Set without notifying, so that the toggle's own handler does not take this for a tap.
        _botToggle->SetOnWithoutNotify(true);
        _botToggle->GetNode().SetActive(IsLocal());
    }
}

void MultiPlayerUI::DeActiveBot() {
    if (_botToggle)
        _botToggle->GetNode().SetActive(false);
    player->OnBotDisable();
}

void MultiPlayerUI::StartTimer(int maxTime, double endTime) {
    // The bar must be shown first, since ResumeTimer starts nothing while it is hidden.
    timeBarView->SetActive(true);
    ResumeTimer(maxTime, endTime);
}

void MultiPlayerUI::EndTimer() {
    StopTask(_timer);
    timeBarView->SetActive(false);
}

// The bar stays visible with its last fill, which is also what lets ResumeTimer go on. After
// EndTimer a resume does nothing.
void MultiPlayerUI::PauseTimer() {
    StopTask(_timer);
}

void MultiPlayerUI::ResumeTimer(int maxTime, double endTime) {
    StopTask(_timer);
    if (timeBarView->IsActiveSelf())
        _timer = StartTask(StartTimerCO(maxTime, endTime));
}

Task MultiPlayerUI::StartTimerCO(int maxTime, double endTime) {
    // The time left is read from the shared clock in each pass, so slow frames cannot stretch the
    // countdown.
    for (double left; (left = endTime - Rooms().GetTime()) > 0;) {
        // Rounded up, so the bar is not empty before time is up. With 7.45 of 30 seconds left,
        // 62.08 steps become 63, a share of 0.252.
        const float share = std::ceil(left / maxTime * kTimeBarSteps) / kTimeBarSteps;
        _timeBar->SetFillAmount(share).SetColor(kTimeBarColors.Evaluate(share));
        co_await NextFrame();
    }
    // This only takes the bar down. The seat acts on the deadline in a countdown of its own.
    EndTimer();
}

bool MultiPlayerUI::IsUndoAvailable() const {
    // A panel without the toggle answers false, so for other players' seats this says nothing
    // about their undo.
    return isUndoAvailableThisTurn && _undoToggle && _undoToggle->IsOn() &&
           InScene<UndoHandler>().GetCurrentGameUndoCountPrefs() > 0;
}

void MultiPlayerUI::SetDice() {
    OnDiceAtRest();
    // Closes a window left from an earlier roll without a turn check, as that check comes at the
    // end of this method.
    StopUndoTimer(false);
    // A turn that is resumed after a move comes here too, and is past undoing.
    const auto& roller = InScene<DiceRoller>();
    const bool isUntouched = roller.rollAmounts == roller.totalRollList;
    // Whether another player can still undo is their device's to say, through their seat.
    if (isUntouched && player->CanShowUndoTimer() && (!IsLocal() || IsUndoAvailable()))
        undoTimerCO = StartTask(RunUndoWindow());
    CheckForTurnOver();
}

// Counts frame time, not the shared clock. Running out goes through StopUndoTimer with true, so
// that the turn can be checked once the roll can no longer be taken back.
Task MultiPlayerUI::RunUndoWindow() {
    ShowUndoWindow(true);
    for (float left = Constants::UNDOTIME + (IsLocal() ? 0 : kRemoteUndoGrace); left > 0;
         left -= Time::Delta()) {
        if (_undoTimerImage)
            _undoTimerImage->SetFillAmount(left / Constants::UNDOTIME);
        co_await NextFrame();
    }
    StopUndoTimer(true);
}

void MultiPlayerUI::StopUndoTimer(bool checkForTurnOver) {
    // Read before the task is stopped, after which the window no longer counts as running. A call
    // with no window open therefore never sets off a turn check.
    const bool wasRunning = IsUndoTimerRunning();
    StopTask(undoTimerCO);
    ShowUndoWindow(false);
    if (wasRunning && checkForTurnOver)
        CheckForTurnOver();
}

void MultiPlayerUI::ShowUndoWindow(bool isOpen) {
    // The button stands for the whole undo group: without it, the undo image is not touched
    // either.
    if (!undoButton)
        return;
    undoButton->SetInteractable(isOpen);
    undoButton->GetNode().SetScale(isOpen ? kOpenUndoScale : 1);
    _undoTimerImage->SetFillAmount(isOpen ? 1 : 0).GetNode().SetActive(isOpen);
}

void MultiPlayerUI::ShowUndoBudget() {
    if (!undoButton)
        return;
    const auto& undos = InScene<UndoHandler>();
    const int left = undos.GetCurrentGameUndoCountPrefs();
    _remainingUndoText->SetNumber(left);
    _undoGemText->SetText(left > 0 ? std::to_string(undos.GetCostOfUndo()) : "-");
}

void MultiPlayerUI::OnUndoTimerButtonClick() {
    // A budget that is used up would give undos for nothing.
    if (!IsUndoTimerRunning() || !IsLocal() || !IsUndoAvailable())
        return;
    auto& undos = InScene<UndoHandler>();
    const int cost = undos.GetCostOfUndo();
    // Nothing has been changed yet, so a refusal leaves the window running and the budget whole.
    if (Wallet().GetRewardValue(kGem) < cost)
        return ShowNotice("Not Enough Gems");
    Wallet().SubtractRewardValue(kGem, cost);
    undos.OnUndoUsed(cost);
    ShowUndoBudget();
    // A networked seat checks that the undo is still allowed this turn before it sends it.
    player->OnUndoUsed();
    // Cleared only after the seat has taken the undo, since its own check would fail otherwise,
    // and before the new roll, so that SetDice opens no second window this turn.
    isUndoAvailableThisTurn = false;
    dice->Roll();
}

// Only the signs change here. IsUndoAvailable reads the toggle itself, so switching it off also
// keeps the next window from opening.
void MultiPlayerUI::OnUndoToggleClick() {
    _undoOffSign->SetActive(!_undoToggle->IsOn());
    _undoGemText->GetNode().GetParent()->SetActive(_undoToggle->IsOn());
}

void MultiPlayerUI::OnPlayerProfileClick() {
    if (_userData)
        InScene<PlayerProfile::MiniPlayerProfileView>().ShowView(_userData->playerData);
}

void MultiPlayerUI::OnEmoteButtonClick() {
    InScene<EmotePopup>().ShowView();
}

void MultiPlayerUI::OnChatButtonClick() {
    InScene<ChatPopup>().ShowView();
}

void MultiPlayerUI::ShowChat(const std::string& chatString) {
    if (InHome<ChatMassageHandler>().IsPhrase(chatString))
        _chatText->SetTerm(chatString);
    else
        _chatText->SetPlainText(chatString);
    // The bubble and the emote replace each other, so only the latest of the two is in view.
    _emoteView->SetActive(false);
    chatBubble->SetActive(true);
    // Restarted so that a new message gets its full time. With a _chatShowTime of 4, a message
    // that follows 3 seconds after another stays until second 7.
    StopTask(_chatHide);
    _chatHide = StartTask(HideChatLater());
}

Task MultiPlayerUI::HideChatLater() {
    co_await RealSeconds(_chatShowTime);
    chatBubble->SetActive(false);
}

void MultiPlayerUI::ShowEmote(const ComponentId& emoteId) {
    const auto* details = InHome<CollectionSystem::EmoteHandler>().GetEmotesSO().GetEmoteDetailsBy(emoteId);
    // An unknown id leaves before anything changes, so an emote already playing goes on.
    if (!details)
        return;
    if (emote)
        emote->Destroy();
    chatBubble->SetActive(false);
    _emoteView->SetActive(true);
    Animator& animator = EngineInstantiate(details->emoteAnimationTemplate, *_emoteContainer);
    animator.Play(details->animationString);
    emote = animator.GetNode();
    // HideEmoteLater looks at the current emote when it wakes, so an old run left alive would
    // destroy the new one too early.
    StopTask(_emoteHide);
    _emoteHide = StartTask(HideEmoteLater());
}

Task MultiPlayerUI::HideEmoteLater() {
    co_await RealSeconds(kEmoteTime);
    _emoteView->SetActive(false);
    emote->Destroy();
}

}  // namespace Zuvo::Dadova
