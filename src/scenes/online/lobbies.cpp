/*
 * Builds the two waiting rooms of online play: the search for opponents and the lobby for friends
 * with a room code. Both make their seats with AddSeat, which lays an "Empty" cover over each
 * portrait; showing or hiding that cover is enough to switch a seat between waiting and taken,
 * because StandIn hides and shows the portrait in step. The popups receive lists of players, seats
 * and covers and work on those by position. In the search, TeamSeating also rearranges the seats
 * each time the popup is shown.
 */
#include "core/lookup.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/seat_colors.h"
#include "online/lobby/match_making_fx.h"
#include "online/lobby/native_share_button.h"
#include "online/lobby/play_with_friends_match_making_popup.h"
#include "online/lobby/two_and_four_player_matchmaking_popup.h"
#include "scenes/inventory/portrait.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"
#include "scenes/online/online.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kShortestSearch = 20, kSearchLimit = 31;
constexpr float kQuickestFlicker = 0.1f, kSlowestFlicker = 0.22f;
constexpr float kSeatWidth = 330;

// The references point into the node tree, which owns the nodes; this struct is just passed around
// while a popup is built.
struct SeatParts {
    Node& node;
    PlayerImageAndText player;
    // Over the portrait, for as long as nobody sits here.
    Node& cover;
};

// Hides other nodes for as long as its own is shown.
class StandIn : public Component {
public:
    std::vector<Ref<Node>> replaces;

    void OnEnable() override { Show(false); }
    // This also runs when a parent is hidden. The node's own flag is then still set, so the
    // replaced nodes stay hidden and do not show through when the popup opens again. They return
    // when the node itself has been switched off.
    void OnDisable() override { Show(!GetNode().IsActiveSelf()); }

private:
    void Show(bool isShown) {
        for (const Ref<Node>& node : replaces) {
            // An empty reference is skipped.
            if (node)
                node->SetActive(isShown);
        }
    }
};

// The names count from 1, so index 2 is "Seat3". The portrait and its cover share one box of the
// given side.
SeatParts AddSeat(Node& parent, int index, float side, const TextStyle& nameStyle) {
    Node& node =
        kit::Column(parent, "Seat" + std::to_string(index + 1), {.spacing = 4}).Size(kSeatWidth, kFit);
    Node& place = node.AddChild("Place").Size(side);
    const PortraitParts portrait = AddPortrait(place, "Portrait", side);
    kit::PopIn(portrait.node);
    Node& cover = place.AddChild("Empty").Size(side);
    cover.Add<StandIn>().replaces = {portrait.node};
    Text& name = kit::Label(node, "Name", {}, nameStyle);
    name.GetNode().Size(kSeatWidth, 60);
    return {node, {portrait.frame, portrait.mask, portrait.avatar, name}, cover};
}

// Collects the pictures of every avatar and frame for MatchMakingFX to flicker through. It does so
// anew for each cover it is called for.
void AddFlicker(Node& cover, float side) {
    const auto& profiles = InHome<PlayerProfile::PlayerProfileManager>();
    const PortraitParts portrait = AddPortrait(cover, "Faces", side);
    portrait.node.SetAlpha(0.55f);
    auto& fx = cover.Add<MatchMakingFX>();
    fx.minDelay = kQuickestFlicker;
    fx.maxDelay = kSlowestFlicker;
    fx.profileImage = portrait.avatar;
    fx.frameImage = portrait.frame;
    fx.halfFrameImage = portrait.mask;
    for (const std::string& id : profiles.profileDataSO.GetAvatarsDataSO().GetAllAvatarIds())
        fx.profileSprites.push_back(profiles.GetAvatarImage(id));
    // A frame and its mask are added in the same step, so one index fits both lists. Keep them in
    // step, or a frame would be drawn with the mask of another.
    for (const std::string& id : profiles.profileDataSO.GetFrameDataSO().GetAllFrameIds()) {
        fx.frameSprites.push_back(profiles.GetFrameImage(id));
        fx.halfFrameSprites.push_back(profiles.GetFrameMaskImage(id));
    }
}

// The sizes follow the side: for 210 the disc is 178.5 wide and the picture 94.5.
void AddEmptyDisc(Node& parent, float side, Sprite picture) {
    Node& disc = kit::Icon(parent, "Disc", kit::Flat(kit::kWell, kRound), side * 0.85f).GetNode();
    kit::Icon(disc, "Picture", picture, side * 0.45f).SetAlpha(0.6f);
}

// A team match shows two pairs: the partner's seat moves up beside the player's own.
class TeamSeating : public Component {
public:
    // These references are used without a check, so all of them must be set before the popup is
    // first shown.
    Ref<TwoAndFourPlayerMatchmakingPopup> popup;
    Ref<Node> partner, mine, others;

    void OnEnable() override {
        // The mode is read just when the node is enabled, so gameData has to be set before the
        // popup is shown.
        const bool isTeam = popup->gameData.playMode == PlayMode::Team;
        partner->SetParent(isTeam ? *mine : *others);
        // Index 1 is right in both rows: beside the player's own seat in a team match, and
        // otherwise between "Seat2" and "Seat4". Without it the seat would come back at the end of
        // the row after a team match.
        partner->SetSiblingIndex(1);
    }
};

}  // namespace

void AddSearchPopup(Node& popups) {
    using Popup = TwoAndFourPlayerMatchmakingPopup;
    constexpr float kSide = 290;
    auto [popup, body] = kit::Screen<Popup>(popups, "MatchmakingPopup", Term("Finding players"));
    popup.minTime = kShortestSearch;
    popup.maxTime = kSearchLimit;

    Node& terms = kit::AsPill(kit::Row(body, "Terms", {.spacing = 48, .padding = {56, 0}}).Size(kFit, 112));
    popup.modeText = kit::Label(terms, "Rules", {}, kit::kOutlined.Sized(52));
    popup.entryFeeText = kit::Amount(terms, "Fee", "icons/coin", {}, kit::kOutlined.Sized(52)).label;

    kit::Spacer(body);
    Node& mine = kit::Row(body, "Player");
    Node& versus = body.AddChild("Versus").Size(260);
    kit::Rays(versus, 520);
    kit::Label(versus, "Label", Term("Versus"), kit::kTitle.Sized(150).Colored(kit::kSunny));
    Node& others = kit::Row(body, "Opponents", {.spacing = 8});
    // It sits on the popup's own node, so it is enabled, and seats the partner, whenever the popup
    // is shown.
    auto& seating = popup.GetNode().Add<TeamSeating>();
    seating.popup = popup;
    seating.mine = mine;
    seating.others = others;
    for (int index = 0; index < kColorCount; ++index) {
        const SeatParts seat = AddSeat(index == 0 ? mine : others, index, kSide, kit::kOutlined.Sized(44));
        // The third seat is the partner's in a team match; it begins among the opponents.
        if (index == 2)
            seating.partner = seat.node;
        popup.playerProfileList.push_back(seat.player);
        // The player's own seat is taken from the start, so its cover is off and the loop ends
        // early for it.
        seat.cover.SetActive(index > 0);
        if (index == 0)
            continue;
        seat.player.playerNameText->SetTerm("Searching");
        AddFlicker(seat.cover, kSide);
        // The lists start at different seats. With four seats, playerProfileList holds all four,
        // findingPlayerAnimations the last three, so its entry 0 belongs to "Seat2", and
        // playerProfileViewList the last two, which a match of two does not need.
        popup.findingPlayerAnimations.emplace_back(seat.cover);
        if (index > 1)
            popup.playerProfileViewList.emplace_back(seat.node);
    }
    kit::Spacer(body);

    Node& clock = kit::AsPill(kit::Row(body, "Clock").Size(300, 112));
    popup._timerText = kit::Amount(clock, "Time", "icons/clock", {}, kit::kOutlined.Sized(56)).label;
    kit::Spacer(body, 60);
}

void AddFriendsLobby(Node& popups) {
    using Popup = PlayWithFriendsMatchMakingPopup;
    constexpr float kSide = 210;
    auto [popup, body] =
        kit::Dialog<Popup>(popups, "FriendsLobby", Term("Play with friends"), {.ribbon = Tone::Go});

    Node& well = kit::AsWell(kit::Row(body, "Invitation", {.padding = {48, 20, 32, 20}}).Size(kFill, kFit));
    Node& code = kit::Column(well, "Room", {.spacing = 0}).Size(kFill, kFit);
    kit::Label(code, "Heading", Term("Room code"), kit::kHeading);
    popup._roomNameText = kit::Label(code, "Code", {}, kit::kStrong.Sized(132));
    auto& share = well.Add<NativeShareButton>();
    share.storeTitle = "Dadova";
    kit::IconButton(well, "Share", "icons/share", Tone::Calm,
                    Bind(share, &NativeShareButton::OnRoomCodeShareButtonClicked), 140);

    Node& terms = kit::Row(body, "Terms", {.spacing = 56});
    popup._localize = kit::Label(terms, "Rules", {}, kit::kStrong);
    popup.entryFeeText = kit::Amount(terms, "Fee", "icons/coin").label;

    // A cell is as high as its seat: the portrait's 210, the gap of 4 and the name's 60 make 274,
    // which is kSide + 64.
    Node& seats =
        kit::Grid(body, "Seats", {.columns = 2, .cell = {kSeatWidth, kSide + 64}, .spacing = {40, 16}});
    for (int index = 0; index < kColorCount; ++index) {
        const SeatParts seat = AddSeat(seats, index, kSide, kit::kStrong.Sized(42));
        AddEmptyDisc(seat.cover, kSide, {});
        kit::BusyDots(seat.cover).SetScale(0.55f);
        // Here every seat goes into all three lists, the first one included, so one index means
        // the same seat in each, unlike in the search popup.
        popup.playerProfileList.push_back(seat.player);
        popup.playerProfileViewList.emplace_back(seat.node);
        popup.findingPlayerAnimations.emplace_back(seat.cover);
    }
    // The locked place is added after the seats, so it follows them in the grid.
    popup.greySclaeObject = seats.AddChild("NoSeat").SetGrey(true).SetAlpha(0.5f);
    AddEmptyDisc(popup.greySclaeObject->AddChild("Place").Size(kSide).At(Anchor::Top), kSide, "icons/lock");

    popup.statusText = kit::Paragraph(body, "Status", {}, kit::kBody.Sized(38).Colored(kit::kSoftInk));
    // The parts are held in a variable because three of them are needed: the node for the size,
    // the label for the larger letters and the button for the popup.
    const kit::ButtonParts start =
        kit::Button(body, "Start", Term("Start match"), Tone::Go, Bind(popup, &Popup::OnStartButtonClick));
    start.node.Size(560, 148);
    start.label.SetFontSize(64);
    popup._startButton = start.button;
}

}  // namespace Zuvo::Dadova
