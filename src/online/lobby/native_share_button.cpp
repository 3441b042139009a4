/*
 * A button press starts a task that builds the invitation from the lobby's room code and the local
 * player's name and hands it to the share sheet. The sheet reports back to OnShareCompleted, which
 * logs the result, sends it to analytics and may show a notice.
 */
#include "online/lobby/native_share_button.h"

#include "core/device.h"
#include "core/lookup.h"
#include "inventory/profile/player_profile_manager.h"
#include "online/lobby/play_with_friends_match_making_popup.h"
#include "online/notices.h"
#include "services/analytics/analytics_manager.h"

namespace Zuvo::Dadova {
namespace {

const std::string kSharedEvent = "Room_Name_Shared";

std::string NameOf(platform::ShareResult result) {
    using enum platform::ShareResult;
    // Any value besides the two named ones reads as Unknown.
    return result == Shared ? "Shared" : result == NotShared ? "NotShared" : "Unknown";
}

}  // namespace

Task NativeShareButton::ShareRoomName() {
    co_await NextFrame();
    const std::string& name = InHome<PlayerProfile::PlayerProfileManager>().playerData.playerName;
    Device().shareSheet.Share(
        {.subject = "Room Code for Play with Friends - " + storeTitle,
         .text = InScene<PlayWithFriendsMatchMakingPopup>().roomCode + " is the Room Code - " + name +
                 " has invited you to play Dadova Game. Get ready to roll the dice! \n"
                 "Don't have the game yet, download here.",
         .url = Constants::APP_URL()},
        Bind(*this, &NativeShareButton::OnShareCompleted));
}

void NativeShareButton::OnShareCompleted(platform::ShareResult result, const std::string& shareTarget) {
    Log::Info("Share result: " + NameOf(result));
    auto& analytics = InLoading<Analytics::AnalyticsManager>();
    analytics.KeyPairValueEvent(kSharedEvent, {{"Share_Result", NameOf(result)}});
    // The result becomes part of the event's name, as in Room_Name_Shared:NotShared.
    analytics.NodeBaseDesignEvent(kSharedEvent + ":" + NameOf(result));
    // The notice depends on the target alone, whatever the result was.
    if (shareTarget == platform::ShareSheet::kClipboardTarget)
        ShowNotice("Invitation copied");
}

}  // namespace Zuvo::Dadova
