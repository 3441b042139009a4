#pragma once

#include "match/seats/user_data.h"
#include "screens/match/base_player_ui.h"

namespace Zuvo::Dadova {

// The seat panel of online matches: the profile, the countdown, the undo window, the bot switch, and what
// the player says.
class MultiPlayerUI : public BasePlayerUI {
public:
    Ref<Image> _frameImage;
    Ref<Image> _frameMaskImage;
    // The bar with its track, shown while a countdown runs.
    Ref<Node> timeBarView;
    Ref<Image> _timeBar;
    // Beside a long name the bar keeps to the inner end of the tray: how wide it is there, and how far along
    // x its centre moves.
    float besideLongNameWidth = 0, besideLongNameShift = 0;
    Ref<Node> chatBubble;
    Ref<Text> _chatText;
    int _chatShowTime = 0;
    Ref<Node> _emoteView;
    Ref<Node> _emoteContainer;

    // Only the local player's panel has these.
    Ref<Button> undoButton;
    Ref<Image> _undoTimerImage;
    Ref<Toggle> _undoToggle;
    Ref<Node> _undoOffSign;
    Ref<Text> _remainingUndoText;
    Ref<Text> _undoGemText;
    Ref<Toggle> _botToggle;

    void Init(IPlayer& seat, const std::string& userName, const PlayerUISpriteData& playerUISpriteData,
              const UserData* userData) override;
    void ResetPlayerUI() override;
    void OnMyTurn() override;
    void OnTurnEnd() override;
    bool IsUndoAvailable() const override;
    void ActiveBot() override;
    void DeActiveBot() override;
    void StartTimer(int maxTime, double endTime) override;
    void EndTimer() override;
    void PauseTimer() override;
    void ResumeTimer(int maxTime, double endTime) override;
    void StopUndoTimer(bool checkForTurnOver) override;
    void ShowEmote(const ComponentId& emoteId) override;
    // One of the game's phrases is shown in this device's language; anything else as plain text.
    void ShowChat(const std::string& chatString) override;
    void SetDice() override;
    void SetView() override;
    void OnNameGrown(bool isGrown) override;
    Task StartTimerCO(int maxTime, double endTime) override;

    void OnUndoTimerButtonClick();
    void OnUndoToggleClick();
    void OnPlayerProfileClick();
    void OnEmoteButtonClick();
    void OnChatButtonClick();

private:
    bool IsLocal() const;
    void ShowDiceTray(bool isShown);
    void ShowUndoBudget();
    void ShowUndoWindow(bool isOpen);
    Task RunUndoWindow();
    Task HideChatLater();
    Task HideEmoteLater();

    std::optional<UserData> _userData;
    // Where the bar stands as laid out, and its size.
    std::optional<std::pair<Vec2, Vec2>> _timeBarPlace;
    Ref<Node> emote;
    TaskHandle _timer;
    TaskHandle _chatHide;
    TaskHandle _emoteHide;
};

}  // namespace Zuvo::Dadova
