/*
 * Builds the ad pass dialog: a countdown, a grid with one card for each reward in the tuning file,
 * and a claim area with two alternative buttons. Each card yields an AddPassReward and a Stage,
 * which the view keeps side by side in `rewardContainers`, in the order of the rewards. The cards
 * start without reward picture or quantity. AddEventManagers gives the manager its rewards from
 * the same file, which keeps the number of cards in step with them.
 */
#include "core/tuning.h"
#include "events/ad_pass/ad_pass_view.h"
#include "scenes/events/events.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"
#include "screens/effects/reward_so.h"

namespace Zuvo::Dadova {
namespace {

using namespace AdPass;

Stage& AddStage(Node& step, bool isFree) {
    auto& stage = step.Add<Stage>();
    stage.glow =
        kit::Backdrop(
            step, "Current",
            Box{.radius = 34, .top = kit::kSunny.Lighter(0.7f), .border = 9, .borderColor = kit::kGold})
            .GetNode();
    stage.glow2 = kit::Backdrop(step, "Used", kit::Flat(kit::kGo.Lighter(0.78f), 32)).GetNode();

    const auto addTag = [&](const char* name, Color color) -> Node& {
        return step.AddChild(name)
            .Size(176, 58)
            .At(Anchor::Bottom, {0, -22})
            .Add<Image>(kit::Flat(color, kRound))
            .GetNode();
    };
    // The free step gets a green tag with a word on it, the others a calm one with a video icon.
    stage.pendingStage = addTag("Pending", isFree ? kit::kGo : kit::kCalm);
    if (isFree)
        kit::Label(*stage.pendingStage, "Label", Term("Free"), kit::kOutlined.Sized(34));
    else
        kit::Icon(*stage.pendingStage, "Video", "icons/video", 48);
    // Sits at the same anchor and offset as the pending tag, so the two overlap unless just one of
    // them is shown.
    stage.usedStage = kit::Label(step, "Done", Term("Ad pass claimed"),
                                 kit::kHeading.Sized(32).Colored(kit::kGo.Darker(0.35f)))
                          .GetNode()
                          .Size(216, 58)
                          .At(Anchor::Bottom, {0, -22});
    return stage;
}

// `index` counts from 0 and the node names from 1, so index 0 makes "Step1", the only free step.
RewardContainer AddStep(Node& track, int index) {
    Node& step = kit::AsCard(track.AddChild("Step" + std::to_string(index + 1)));
    Stage& stage = AddStage(step, index == 0);
    auto& reward = step.Add<AddPassReward>();
    reward.effect = kit::Icon(step, "Halo", kit::Flat(kit::kSunny.WithAlpha(0.25f), kRound), 150)
                        .GetNode()
                        .SetPosition({0, -68});
    // Shares its centre with the halo, which is 150 across to the picture's 120 and so shows a rim
    // of 15 around it.
    reward.rewardImage = kit::Icon(step, "Picture", {}, 120);
    reward.rewardImage->GetNode().SetPosition({0, -68});
    reward.quantityText = kit::Label(step, "Quantity", {}, kit::kStrong);
    reward.quantityText->GetNode().SetPosition({0, 38});
    reward.tick = kit::Icon(step, "Tick", kit::Flat(kit::kGo, kRound), 130).GetNode().SetPosition({0, -36});
    kit::Icon(*reward.tick, "Icon", "icons/check", 84);
    kit::PopIn(*reward.tick);
    return {reward, stage};
}

}  // namespace

void AddAdPassView(Node& popups) {
    auto [view, body] =
        kit::Dialog<AdPassView>(popups, "AdPass", Term("Ad pass title"), {.ribbon = Tone::Orange});
    view.caption = kit::Paragraph(body, "Caption", Term("Ad pass caption")).GetNode();
    view.timerText = kit::Paragraph(body, "Countdown", Term("Ad pass reset"));
    view.resetCountdown = view.timerText->GetNode();

    // A full row is 3 * 248 + 2 * 24 = 792 wide. Seven rewards would make two full rows and a
    // third with a single centred card.
    Node& track = kit::Grid(body, "Track",
                            {.columns = 3, .cell = {248, 320}, .spacing = {24, 24}, .centerLastRow = true});
    const std::size_t steps = LoadTuning<RewardSO>("events/ad_pass.json").rewards.size();
    for (std::size_t i = 0; i < steps; ++i)
        view.rewardContainers.push_back(AddStep(track, static_cast<int>(i)));

    // Both buttons fill this holder and so cover each other; one at a time is meant to be visible.
    // The badge and the pulse belong to the holder, so they serve whichever button is shown.
    Node& holder = body.AddChild("Claim").Size(620, kit::kButtonHeight);
    // Both buttons share this action, so the handler is not told which of them was tapped.
    const Action claim = Bind(view, &AdPassView::OnWatchAdButtonClick);
    view.freeButton = kit::Button(holder, "Free", Term("Collect"), Tone::Go, claim).node.Size(kFill, kFill);
    view.watchButton =
        kit::Button(holder, "Watch", "icons/video", Term("Ad pass watch"), Tone::Calm, claim).button;
    view.watchButton->GetNode().Size(kFill, kFill);
    // What Badge returns lies inside the mark, so the parent is kept in order to switch the mark
    // as a whole.
    view.notificationMark = kit::Badge(holder, "Dot").GetNode().GetParent();
    view.animator = kit::Pulse(holder, 2);
    // Relies on Pulse having left at least one clip in the animator, as front() of an empty list
    // is undefined.
    view.wobbleAnimation = view.animator->GetClips().front().name;
}

}  // namespace Zuvo::Dadova
