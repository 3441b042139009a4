/*
 * Sets up the events in two independent halves: managers under the kept node, filled mostly from
 * JSON tuning, and popup views under the popups node. Two further functions attach a countdown to
 * an existing button, each pairing a component with a tag that AddCountdownTag builds. Managers
 * are given their data right after they are added, so code that runs while a manager is being
 * added can't count on its fields yet.
 */
#include "scenes/events/events.h"

#include "core/tuning.h"
#include "events/ad_pass/ad_pass_button.h"
#include "events/ad_pass/ad_pass_manager.h"
#include "events/fortune/hot_plate_button.h"
#include "events/leaderboard/bot_data_handler.h"
#include "events/leaderboard/leader_board_event_handler.h"
#include "events/notifications/reminders.h"
#include "events/welcome_back/welcome_back_manager.h"
#include "scenes/events/fortune_parts.h"
#include "scenes/kit/widgets.h"
#include "scenes/scenes.h"

namespace Zuvo::Dadova {
namespace {

void AddLeaderboardManagers(Node& kept) {
    using namespace NewLeaderboard;
    auto& bots = AddManager<BotDataHandler>(kept, "BotDataHandler");
    bots._botDataSO = LoadTuning<BotDataSO>("events/leaderboard_bots.json");
    bots.defaultLeaderBoardPlayerStats = {
        {EventType::Win}, {EventType::Goal}, {EventType::Kill}, {EventType::Gold}};
    // Comes after the bot data and the default stats are assigned; anything else that the handler
    // needs for this call belongs above it.
    bots.GetJson();

    auto& events = AddManager<LeaderBoardEventHandler>(kept, "LeaderBoardEventHandler");
    // The leaderboards themselves are described in code, while their rewards come from a tuning
    // file, so a change to one may need a change to the other.
    events.leaderBoardEventSO = DescribeLeaderboards();
    events.leaderBoardRewardDataSO = LoadTuning<LeaderBoardRewardDataSO>("events/leaderboard_rewards.json");
}

void AddNotificationManager(Node& kept) {
    using namespace Notifications;
    auto& manager = AddManager<NotificationManager>(kept, "NotificationManager");
    Node& node = manager.GetNode();
    manager._scheduledNotificationList =
        LoadTuning<std::vector<NotificationData>>("events/daily_notifications.json");
    // The helper and the reminders are components of the manager's own node, so they live and die
    // with it.
    manager._androidNotificationHelper = node.Add<AndroidNotificationHelper>();
    manager._systemNotifications = {node.Add<AdPassNotification>(), node.Add<ChestNotification>(),
                                    node.Add<FortuneRoomNotification>()};
    // Goes over the whole list, so a reminder added above gets its link back to the manager
    // without further wiring.
    for (const Ref<BaseNotification>& reminder : manager._systemNotifications)
        reminder->_notificationManager = manager;
}

void AddWelcomeBackManager(Node& kept) {
    using namespace WelcomeBack;
    auto& manager = AddManager<WelcomeBackManager>(kept, "WelcomeBackManager");
    manager.welcomRewardSO = LoadTuning<WelcomRewardSO>("events/welcome_back.json");
    // Adds one id for each entry, in tuning order and with duplicates kept. If the list starts
    // empty, the id at position 2 belongs to the entry at position 2.
    for (const WelcomeRewardData& entry : manager.welcomRewardSO.welcomeRewardDataList)
        manager._rewardIds.push_back(entry.rewardId);
}

// Returns the text and not the tag around it; callers reach the tag as the parent of the text's
// node, so the label has to remain a direct child of the tag.
Text& AddCountdownTag(Node& button) {
    Node& tag = button.AddChild("Countdown").Floating().Size(168, 46).CenterAt(Anchor::Bottom, {0, 28});
    tag.Add<Image>(kit::Flat(kit::kNight.WithAlpha(0.85f), kRound));
    return kit::Label(tag, "Time", {}, kit::kNote.Sized(28).Colored(kWhite));
}

}  // namespace

void AddEventManagers(Node& kept) {
    auto& room = AddManager<FortuneRoom::FortuneRoomManager>(kept, "FortuneRoomManager");
    // This is the manager's own member, not the LoadTuning template that the other managers are
    // filled with.
    room.LoadTuning();
    // The gem pouch is in both lists, since it counts as a pouch and as a gem item; the coin pouch
    // is in the first only.
    room._pouchItemIds = {ComponentId::Of(kCoinPouchItem), ComponentId::Of(kGemPouchItem)};
    room._gemItemIds = {ComponentId::Of(kGemItem), ComponentId::Of(kGemPouchItem)};

    AddManager<AdPass::AdPassManager>(kept, "AdPassManager").rewardSO =
        LoadTuning<RewardSO>("events/ad_pass.json");
    AddLeaderboardManagers(kept);
    AddNotificationManager(kept);
    AddWelcomeBackManager(kept);
}

void AddEventViews(Node& popups) {
    AddFortuneRoom(popups);
    AddLeaderboardViews(popups);
    AddAdPassView(popups);
    AddWelcomeBackView(popups);
}

void AddFortuneCountdown(Node& button) {
    auto& countdown = button.Add<FortuneRoom::HotPlateButton>();
    countdown._timerText = AddCountdownTag(button);
    // The whole tag, so that hiding it takes the dark backdrop away along with the time.
    countdown._timerSceneObject = countdown._timerText->GetNode().GetParent();
}

// Wired like the fortune countdown, but the component's fields have no leading underscore here.
void AddAdPassCountdown(Node& button) {
    auto& countdown = button.Add<AdPass::AdPassButton>();
    countdown.timerText = AddCountdownTag(button);
    countdown.timerSceneObject = countdown.timerText->GetNode().GetParent();
}

}  // namespace Zuvo::Dadova
