/*
 * Builds the dialogs that end a match, one for each layout of places, and stores each in its own
 * slot of the GameOverHandler. AddResult makes what offline and online dialogs share: the
 * headline, the ranking rows and the confetti. The online path then adds the prize, and both
 * finish with the buttons. Names, portraits and pawn pictures stay empty here; the popup keeps
 * references to them so that they can be filled when the result is known.
 */
#include "scenes/match/result_popups.h"

#include "match/results/game_over_handler.h"
#include "scenes/inventory/portrait.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"
#include "screens/match/winning_popups.h"

namespace Zuvo::Dadova {
namespace {

// The rows pop in one after another: after 0.12, 0.24, 0.36 and 0.48 in a list of four.
constexpr float kRowHeight = 150, kRowDelay = 0.12f;
constexpr const char* kCrowns[] = {"match/crown_gold", "match/crown_silver", "match/crown_bronze"};

struct ResultLayout {
    const char* name;
    // A pointer to a member, so that one loop can fill a different field of the handler for each
    // layout.
    Ref<IResultPopup> GameOverHandler::*slot;
    // The place of each row, from 0; team-mates share one.
    std::vector<int> places;
};

// The table is built on the first call and then shared by the offline and online dialogs.
const std::vector<ResultLayout>& Layouts() {
    static const std::vector<ResultLayout> layouts{
        {"TwoPlayerResult", &GameOverHandler::twoPlayerWinningPopup, {0, 1}},
        {"RankedResult", &GameOverHandler::threePlayerWinningPopup, {0, 1, 2, 3}},
        {"TeamResult", &GameOverHandler::teamWinningPopup, {0, 0, 1, 1}}};
    return layouts;
}

// The place decides the colours, crown and number, while rowIndex decides just the delay. In the
// team layout rows 0 and 1 both have place 0, so both are golden and show a 1, yet they appear one
// after the other.
RankRow AddRankRow(Node& list, int place, int rowIndex) {
    Node& row = kit::Row(list, "Rank", {.spacing = 20, .padding = {24, 0, 32, 6}}).Size(kFill, kRowHeight);
    // Every row has the winner's shape, so that they line up; only the colours differ.
    const bool wins = place == 0;
    row.Add<Image>(Box{.radius = 36,
                       .top = wins ? Color::Rgb(0xfff0a8) : kit::kWell.Darker(0.03f),
                       .bottom = wins ? kit::kSunny : kit::kWell.Lighter(0.12f),
                       .lip = 8,
                       .lipColor = wins ? kit::kGold.Darker(0.1f) : kit::kWell.Darker(0.12f)});
    kit::PopIn(row, kRowDelay * (rowIndex + 1));
    Node& medal = row.AddChild("Place").Size(96);
    Ref<Node> crown;
    // Places 0 to 2 have a crown. For place 3 the reference stays null, so code that uses it must
    // check first.
    if (place < std::ssize(kCrowns))
        crown = kit::Icon(medal, "Crown", kCrowns[place], 96).GetNode();
    // The number is made for every place, in the same square as the crown, and counts from 1:
    // place 0 shows "1".
    Node& number =
        kit::Label(medal, "Number", std::to_string(place + 1), kit::kStrong.Sized(60).Colored(kit::kSoftInk))
            .GetNode();
    const PortraitParts portrait = AddPortrait(row, "Portrait", 132);
    Text& name = kit::Label(row, "Name", {}, kit::kStrong.Aligned(TextAlign::Left));
    name.GetNode().Size(kFill, kFit);
    return {row,
            {portrait.frame, portrait.mask, portrait.avatar, name},
            kit::Icon(row, "Pawn", {}, 80),
            crown,
            number,
            place};
}

template <class Popup>
kit::ViewParts<Popup> AddResult(const MatchScene& match, const ResultLayout& layout) {
    const auto parts = kit::Dialog<Popup>(match.popups, layout.name, Term("Result Title"),
                                          {.closable = false, .ribbon = Tone::Gold});
    Popup& popup = parts.view;
    // The member pointer is applied to the handler, so for "TwoPlayerResult" this assigns
    // gameOver.twoPlayerWinningPopup.
    match.gameOver.*layout.slot = popup;
    popup.headline = kit::Label(parts.body, "Headline", {}, kit::kStrong.Sized(64));
    popup.headline->GetNode().Size(kFill, kFit);
    Node& list = kit::Column(parts.body, "Ranking", {.spacing = 16}).Size(kFill, kFit);
    // Rows are stored in list order, so an index into playerImageAndTextList is a row and not a
    // place: in the team layout, row 2 has place 1.
    for (int row = 0; const int place : layout.places)
        popup.playerImageAndTextList.push_back(AddRankRow(list, place, row++));
    popup.confetti = kit::Confetti(popup.GetNode()).GetNode();
    return parts;
}

// These dialogs are not closable, so the buttons here are the way out of them. Both handlers
// belong to the base class, which lets offline and online popups share this.
void AddChoices(Node& body, BaseWinningPopup& popup, bool offersRematch) {
    Node& choices = kit::Row(body, "Choices").Size(kFill, kFit);
    kit::Button(choices, "Home", Term("Result Home"), Tone::Calm,
                Bind(popup, &BaseWinningPopup::OnHomeButtonClick));
    if (offersRematch)
        kit::Button(choices, "Rematch", Term("Result Rematch"), Tone::Go,
                    Bind(popup, &BaseWinningPopup::OnRematchButtonClick));
}

// The prize and the chest side by side, their captions on one line and what they show centred below them.
void AddPrize(Node& body, OnlineWinningPopup& popup) {
    constexpr float kShown = 136;
    popup.ownResultText = kit::Paragraph(body, "OwnResult", Term("Result No Prize"), kit::kBody.Sized(40));
    // The text was appended below the ranking and is moved up here to stand right under the
    // headline, so AddResult must have set the headline before.
    popup.ownResultText->GetNode().SetSiblingIndex(popup.headline->GetNode().GetSiblingIndex() + 1);
    Node& row = kit::Row(body, "Prize", {.spacing = 60, .across = Align::Start}).Size(kFill, 190);
    Node& coins = kit::Column(row, "Coins", {.spacing = 0});
    popup.rewardCaption = kit::Label(coins, "Caption", {}, kit::kHeading);
    const kit::AmountParts amount = kit::Amount(coins, "Amount", "icons/coin", {}, kit::kStrong.Sized(76));
    amount.node.Size(kFit, kShown);
    popup.rewardAmountText = amount.label;
    Node& chest = kit::Column(row, "Chest", {.spacing = 0});
    // The whole column is kept, so that the chest's caption, rays and picture can be hidden
    // together.
    popup.chestContainer = chest;
    popup.chestCaption = kit::Label(chest, "Caption", Term("Result Winner Chest"), kit::kHeading);
    // The rays and the image are larger than this box and spill over it without widening the
    // column.
    Node& picture = chest.AddChild("Picture").Size(150, kShown);
    popup.chestBG = kit::Rays(picture, 250, kit::kGold).GetNode();
    popup.chestImage = kit::Icon(picture, "Image", {}, 160);
}

}  // namespace

void AddOfflineResults(const MatchScene& match) {
    for (const ResultLayout& layout : Layouts()) {
        auto [popup, body] = AddResult<OfflineWinningPopup>(match, layout);
        // A rematch is always offered offline; online the caller decides.
        AddChoices(body, popup, true);
    }
}

void AddOnlineResults(const MatchScene& match, bool offersRematch) {
    for (const ResultLayout& layout : Layouts()) {
        auto [popup, body] = AddResult<OnlineWinningPopup>(match, layout);
        // The body stacks its children in the order they are added, so the prize has to come
        // before the buttons.
        AddPrize(body, popup);
        AddChoices(body, popup, offersRematch);
    }
}

}  // namespace Zuvo::Dadova
