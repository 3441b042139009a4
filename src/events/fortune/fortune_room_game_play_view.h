#pragma once

#include "engine/math/curve.h"
#include "events/fortune/hot_card.h"
#include "events/fortune/hot_progress_bar.h"
#include "events/fortune/joker_container_view.h"

namespace Zuvo::FortuneRoom {

enum class HotPlateGameState { None, Start, TryAgain, GameOver };

// Plays one run: the picks, the reveals, the joker. The back key never closes it.
class FortuneRoomGamePlayView : public RewardRowView {
public:
    void Init();
    // Prepares a run and shows it. The entry is used up only at the first pick.
    void SetGamePlayView();

    void OnCardClick(Ref<HotCard> card);
    void OnExitButtonClick();
    void OnPlayOnButtonClick();
    void OnWatchAdButtonClick();
    void OnGiveUpButtonClick();
    void OnWatchAdSuccess() { Resume(); }

    // The chips and the exit button, or else the hint.
    void ShowGamePlayView(bool value);
    void ShowJockerView(bool value);
    void EnableExitButton(bool value);
    void SetButtonsInteractable(bool value) { _jockerContainerView->SetButtonsInteractable(value); }
    void SetHeader(HotPlateGameState state);

    void AddInBackList() override {}
    void OnBack() override {}

    // Holds the flying picture.
    Ref<Node> cardRewardParent;
    // The place in the row where a new chip will appear.
    Ref<Node> emptyPosition;
    Ref<HotProgressBar> _hotProgressBar;
    Ref<Node> _defaultContainerView, _rewardContainerView;
    Ref<JokerContainerView> _jockerContainerView;
    Ref<Button> _exitButton;
    Ref<ScrollView> _rewardContainerScrollRect;
    // The round's header.
    Ref<Text> _localizeText;
    ComponentId _jokerId;
    std::vector<Ref<HotCard>> _hotCardList;
    Template<Image> _cardRewardTemplate;
    // Progress a second. The flight has to land before the round closes.
    float _rewardAnimationSpeed = 1.6f;
    Curve _cardRewardPosition = Ease::InBack, _cardRewardScale = Ease::In;

private:
    void StartRun();
    void SetSelectedCardData(HotCard& card);
    void SetRewardCard(HotCard& card, const ItemData& item);
    Task CardRewardAnimation(Ref<HotCard> card, ItemData item);
    void AddRewardItem(const ItemData& item);

    Task OpenCardCO(Ref<HotCard> picked);
    void RunOpenCardAnimations(const HotCard& picked);
    std::vector<Ref<HotCard>> GetCloseCardList() const;
    std::vector<ItemData> GetOtherCardsItemList(const HotCard& picked, std::size_t count) const;
    Task RunCloseCardAnimations();
    void SetNextLevel();
    void DressRound();
    void SetRoundText();

    void MeetJoker(HotCard& card);
    void ShowJockerView();
    void Resume();
    Task RemoveJockerCard(Ref<HotCard> card);
    int GetCostToContinue() const;

    bool _canChoose = true;
    // For the rest of a round in which the joker was picked.
    bool _hasJoker = false;
    HotPlateGameState _gameState = HotPlateGameState::None;
    // Continues paid with gems in this run.
    int _costToContinueIndex = 0;
};

}  // namespace Zuvo::FortuneRoom
