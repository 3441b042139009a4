#pragma once

#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

class IPlayer;

// A small popup over a running match, which a press anywhere else closes.
class QuickPopup : public BaseView {
public:
    void OnEnable() override;
    void OnUpdate() override;

protected:
    // None before the seats stand.
    static IPlayer* GetLocalSeat();

private:
    std::uint64_t _frameShown = 0;
};

class ChatButton : public CustomBehaviour {
public:
    Ref<Text> chatText;

    void SetText(const std::string& phrase);
    void OnButtonClick();
};

// Offers the phrases, and says the chosen one through the local seat.
class ChatPopup : public QuickPopup {
public:
    Template<ChatButton> chatTemplate;
    Ref<Node> chatContainer;

    void SetView();
    void ShowMsg(const std::string& phrase);

    void OnStart() override { SetView(); }
};

class EmoteButton : public CustomBehaviour {
public:
    Ref<Image> emoteImage;

    void SetEmote(const ComponentId& emoteId);
    void OnButtonClick();

private:
    ComponentId _emoteId;
};

// Offers the emotes of the player's deck, and shows the chosen one through the local seat.
class EmotePopup : public QuickPopup {
public:
    std::vector<Ref<EmoteButton>> _emoteButtonList;

    void SetView();
    void ShowEmote(const ComponentId& emoteId);

    void OnStart() override { SetView(); }
};

}  // namespace Zuvo::Dadova
