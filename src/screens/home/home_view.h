#pragma once

#include "core/shell/base_view.h"
#include "screens/home/i_screen.h"

namespace Zuvo::Dadova {

// The middle page of Home, from which every kind of match starts.
class HomeView : public BaseView, public IScreen {
public:
    Ref<Node> adPassExclamationNotificationIcon;
    Ref<Node> _fortuneRoomNotificationIcon;
    Ref<Button> twoFourPlayerButton;
    Ref<Animator> animatorAdPass;
    // The animator's states while ad-pass rewards are left and while none is.
    std::string wobbleAdPassAnimation, idleAdPassAnimation;

    void LoadScreen() override;
    void SetFortuneRoomNotificationIcon();
    void SetAdPassNotificationIcon();

    void OnPlayerProfileButtonClick();
    void OnHotplateButtonClick();
    void OnAdPassButtonClick();
    void OnOfflineButtonClick();
    void OnTwoFourPlayerButtonClick();
    void OnFriendsButtonClick();
    void OnTeamUpButtonClick();
    void OnSettingButtonClick();

    void OnCreate() override { LoadScreen(); }
};

}  // namespace Zuvo::Dadova
