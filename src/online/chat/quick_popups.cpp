/*
 * Lets the local player send a quick phrase or an emote from a popup. A button passes its content
 * to its popup in the scene, which hands it to the local seat and then hides. A press outside the
 * popup closes it as well.
 */
#include "online/chat/quick_popups.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/collection/item_handlers.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/lookup.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"
#include "online/chat/chat_massage_handler.h"

namespace Zuvo::Dadova {

void QuickPopup::OnEnable() {
    _frameShown = Time::GetFrame();
}

void QuickPopup::OnUpdate() {
    // A quick tap can press and release within the frame in which it opened the popup.
    if (!Input::WasPointerPressed() || Time::GetFrame() == _frameShown)
        return;
    const Ref<Node> selected = Input::GetSelected();
    // A press that leaves nothing selected counts as outside too.
    if (!selected || !selected->IsWithin(GetNode())) {
        HideView();
        GetNode().SetActive(false);
    }
}

// Returns null when no local seat has a panel; the popups then send nothing and just hide.
IPlayer* QuickPopup::GetLocalSeat() {
    for (BasePlayer* seat : SeatList().GetSeats()) {
        if (SeatList().IsLocalPlayer(*seat) && seat->GetPlayerUI())
            return seat;
    }
    return nullptr;
}

void ChatButton::SetText(const std::string& phrase) {
    chatText->SetTerm(phrase);
}

void ChatButton::OnButtonClick() {
    InScene<ChatPopup>().ShowMsg(chatText->GetCaption().text);
}

void ChatPopup::SetView() {
    // Adds to whatever the container holds, so a second call would list each phrase twice.
    for (const std::string& phrase : InHome<ChatMassageHandler>().chatMsgList)
        Instantiate(chatTemplate, *chatContainer).SetText(phrase);
}

void ChatPopup::ShowMsg(const std::string& phrase) {
    if (IPlayer* seat = GetLocalSeat())
        seat->OnChatTapped(phrase);
    HideView();
}

void EmoteButton::SetEmote(const ComponentId& emoteId) {
    _emoteId = emoteId;
    emoteImage->SetSprite(InHome<CollectionSystem::EmoteHandler>().GetEmotesSO().GetEmoteSpriteBy(emoteId));
}

void EmoteButton::OnButtonClick() {
    InScene<EmotePopup>().ShowEmote(_emoteId);
}

void EmotePopup::SetView() {
    const std::vector<ComponentId> deck =
        InHome<PlayerProfile::PlayerProfileManager>().playerData.currentEmotesData->GetListOfemoteId();
    // The number of buttons is fixed. With 4 buttons, a deck of 3 switches the last one off, and a
    // deck of 6 shows its first 4 emotes.
    for (std::size_t slot = 0; slot < _emoteButtonList.size(); ++slot) {
        _emoteButtonList[slot]->GetNode().SetActive(slot < deck.size());
        if (slot < deck.size())
            _emoteButtonList[slot]->SetEmote(deck[slot]);
    }
}

void EmotePopup::ShowEmote(const ComponentId& emoteId) {
    if (IPlayer* seat = GetLocalSeat())
        seat->OnEmoteTapped(emoteId);
    HideView();
}

}  // namespace Zuvo::Dadova
