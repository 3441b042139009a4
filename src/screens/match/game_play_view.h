#pragma once

#include "core/behaviour.h"
#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// The buttons and the backdrop around the board. All but the backdrop may be missing from a scene.
class GamePlayView : public BaseView {
public:
    Ref<Node> testInputView;
    Ref<Node> reconnectingPanel;
    Ref<Node> menuButtonGO;
    Ref<Button> chatGO;
    Ref<Button> emoteGO;
    Ref<Button> adButton;
    Ref<Text> gemText;
    Ref<Image> backGroundImage;

    void ShowReconnectingPanel(bool canShow);
    void ShowMenuButton();
    void SetChatButton();
    // Greys the gem button out once the match's free gems are taken.
    void SetAdButton();

    void OnBackButtonClick();
    void OnMenuButtonClick();
    void OnSettingButtonClick();
    void OnAdButtonClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowGems(int gems);
};

}  // namespace Zuvo::Dadova
