/*
 * Builds the rules dialog of each variant, with two pages of illustrated cards and a footer. The
 * first page holds the shared basics and the second the variant's own rules. One SwipeEffect on
 * the node of the pages refers to both pages, both page dots and the hint, and the footer's button
 * calls the same component, so a page is turned in one place.
 */
#include "scenes/match/rule_popups.h"

#include "scenes/kit/dialog.h"
#include "screens/match/rule_popups.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kPictureWidth = 264, kRuleHeight = 236, kRuleGap = 16;
// This is also the exact size of a Page. Give every page four cards: an omitted one would hold
// null pointers, from which no string can be made.
constexpr int kRulesPerPage = 4;
constexpr float kSwipeRange = 80;

struct RuleCard {
    // A name in assets/art/rules/, and what follows "Rule " in the terms of the heading and the text.
    const char* picture;
    // "Capture" gives the heading "Rule Capture" and the text "Rule Capture Text", so both terms
    // must exist for every card.
    const char* term;
};

using Page = std::array<RuleCard, kRulesPerPage>;

constexpr Page kBasics{
    {{"move_out", "Move Out"}, {"capture", "Capture"}, {"home", "Home"}, {"blockade", "Blockade"}}};

void AddRule(Node& page, const RuleCard& rule) {
    Node& row = kit::AsCard(
        kit::Row(page, "Rule", {.spacing = 20, .padding = {14, 8, 20, 14}}).Size(kFill, kRuleHeight));
    // The picture is not square, so the side given to Icon is 0 and the real size is set on the
    // node.
    kit::Icon(row, "Picture", std::string("rules/") + rule.picture, 0).GetNode().Size(kPictureWidth, 200);
    Node& words = kit::Column(row, "Words", {.spacing = 2, .across = Align::Start}).Size(kFill, kFit);
    const std::string term = std::string("Rule ") + rule.term;
    kit::Label(words, "Heading", Term(term), kit::kStrong.Sized(38));
    kit::Paragraph(words, "Text", Term(term + " Text"),
                   kit::kBody.Sized(30).Colored(kit::kSoftInk).Aligned(TextAlign::Left));
}

// A page fills its parent, so the two pages lie on top of each other and one of them has to be
// inactive.
Node& AddPage(Node& pages, std::string name, const Page& rules) {
    Node& page = kit::Column(pages, std::move(name), {.spacing = kRuleGap}).Fill();
    for (const RuleCard& rule : rules)
        AddRule(page, rule);
    return page;
}

// Returns the bright disc on top and not the dot itself: hiding it leaves the dark dot visible,
// which marks a page that is not shown.
Node& AddPageDot(Node& row) {
    Node& dot = kit::Icon(row, "Dot", kit::Flat(kit::kWell, kRound), 30).GetNode();
    return kit::Icon(dot, "Current", kit::Flat(kit::kFrame, kRound), 30).GetNode();
}

template <class Popup>
void AddRulePopup(Node& popups, std::string name, const char* title, const Page& ownRules) {
    auto [popup, body] = kit::Dialog<Popup>(popups, std::move(name), Term(title), {.width = 1010});
    // Four cards have three gaps between them: 4 * (236 + 16) - 16 = 992. The height must be fixed
    // here because the pages take theirs from this node.
    Node& pages = body.AddChild("Pages").Size(kFill, kRulesPerPage * (kRuleHeight + kRuleGap) - kRuleGap);
    auto& swipe = pages.Add<SwipeEffect>();
    swipe.swipeRange = kSwipeRange;
    swipe.ruleImage = AddPage(pages, "Basics", kBasics);
    swipe.secondPage = AddPage(pages, "Variant", ownRules).SetActive(false);

    Node& footer = body.AddChild("Footer").Size(kFill, 110);
    swipe.swipeText = kit::Label(footer, "Hint", Term("Rule Swipe"), kit::kHeading.Sized(32))
                          .GetNode()
                          .At(Anchor::Left, {8, 0});
    Node& dots = kit::Row(footer, "Dots", {.spacing = 18});
    swipe.selectImage1 = AddPageDot(dots);
    // The second dot starts hidden like the second page; the two must agree when the dialog opens.
    swipe.selectImage2 = AddPageDot(dots).SetActive(false);
    kit::IconButton(footer, "Turn", "icons/next", Tone::Calm, Bind(swipe, &SwipeEffect::TurnPage))
        .node.At(Anchor::Right);
}

}  // namespace

void AddRulePopups(Node& popups) {
    AddRulePopup<ClassicRulePopup>(popups, "ClassicRules", "Rule Classic Title",
                                   {{{"doublet", "Doublet"},
                                     {"safety_classic", "Classic Safety"},
                                     {"exit_classic", "Classic Exit"},
                                     {"penalty_classic", "Classic Penalty"}}});
    AddRulePopup<SpanishRulePopup>(popups, "SpanishRules", "Rule Spanish Title",
                                   {{{"doublet", "Doublet"},
                                     {"safety_spanish", "Spanish Safety"},
                                     {"exit_spanish", "Spanish Exit"},
                                     {"penalty_spanish", "Spanish Penalty"}}});
}

}  // namespace Zuvo::Dadova
