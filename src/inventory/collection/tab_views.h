#pragma once

#include "inventory/collection/collections_view.h"

namespace Zuvo::CollectionSystem {

class BoardCardView;
class FaceCardView;

// Each explains how its kind of item is found.
class DiceInfoPopup : public Dadova::BaseView {};
class TokenInfoPopup : public Dadova::BaseView {};

// The dice or the token in use, over the grid of them all.
class FaceTabView : public BaseTabView {
public:
    Ref<Image> _activeImage;
    Ref<Image> _activeBaseImage;
    Ref<Text> _activeText;
    Ref<FaceCardView> _cardView;
    Ref<Dadova::BaseView> _infoPopup;

    void Init() override;
    void ShowView() override;
    void SetActiveCard();
    void OnInfoButtonClick();
};

class DiceTabView : public FaceTabView {};
class TokensTabView : public FaceTabView {};

class BoardsTabView : public BaseTabView {
public:
    Ref<Text> _totalUnlockedBoardsText;
    Ref<BoardCardView> _boardCardView;

    void ShowView() override;
    void SetTotalUnlockedBoardsText();
    void OnStart() override;
};

// "3 / 5": how many of these items the player owns.
std::string GetOwnedText(const std::vector<std::string>& ids);

}  // namespace Zuvo::CollectionSystem
