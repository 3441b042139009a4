/*
 * Builds the dice, token and board carousels as dialogs, and gives each view references to the
 * nodes that it works with. AddSlides makes the clipped window, the sliding column and the two
 * arrows for all three, and AddUseButtons adds the two use buttons below them. Dice and tokens
 * share one layout, AddFaceCarousel, while the board has a large picture, a shortage note and a
 * buy button instead. Clicks travel back to the view through Bind.
 */
#include "inventory/collection/item_carousels.h"
#include "scenes/inventory/collection_page.h"
#include "screens/common/swipe.h"

namespace Zuvo::Dadova {

using namespace CollectionSystem;

namespace {

constexpr float kActionWidth = 560;

// Returns the column that slides, between the two arrows.
Node& AddSlides(Node& body, BaseCarouselView& view, float height) {
    kit::GetTitle(body).SetStyle(Capitals(kit::GetTitle(body).GetStyle()));
    // The arrows go into the body and not into this window, so they neither slide with the column
    // nor get cut off by its clipping.
    Node& window = body.AddChild("Window").Size(940, height).SetClips(true);
    view._swipeDetector = window.Add<SwipeDetector>();
    view._swipeDetector->_detectSwipeOnlyAfterRelease = true;
    view._containerGO = kit::Column(window, "Slide", {.spacing = 24}).Fill();

    const auto addArrow = [&](const char* name, const char* icon, Vec2 side,
                              void (BaseCarouselView::*click)()) -> Button& {
        const auto arrow = kit::IconButton(body, name, icon, Tone::Calm, Bind(view, click), 100);
        // The offset points inwards on both sides: +26 where side.x is 0, at the left edge, and
        // -26 at the right one.
        arrow.node.Floating().CenterAt(side, {side.x == 0 ? 26 : -26, -150});
        return arrow.button;
    };
    view._previousButton =
        addArrow("Previous", "icons/back", Anchor::Left, &BaseCarouselView::OnPreviousClick);
    view._nextButton = addArrow("Next", "icons/next", Anchor::Right, &BaseCarouselView::OnNextClick);
    return *view._containerGO;
}

// Makes both buttons at once and returns them in the order use, in use. The std::tie of each
// caller depends on that order.
template <class View>
std::pair<Ref<Node>, Ref<Node>> AddUseButtons(Node& body, View& view) {
    const auto use =
        kit::Button(body, "Use", Term("Collection use"), Tone::Go, Bind(view, &View::OnUseClick));
    const auto inUse = kit::Button(body, "InUse", "icons/check", Term("Collection in use"), Tone::Frame,
                                   Bind(view, &View::OnActiveButtonClick));
    return {use.node.Size(kActionWidth, kit::kButtonHeight),
            inUse.node.Size(kActionWidth, kit::kButtonHeight)};
}

FaceDetails& AddFaceSlot(Node& grid) {
    Node& node = grid.AddChild("Face");
    FaceDetails& slot = node.Add<FaceDetails>();
    slot._notFoundGO = kit::AsWell(node.AddChild("NotFound").Fill());
    slot._foundGO = kit::AsCard(node.AddChild("Found").Fill());
    const LayeredPicture picture = AddLayeredPicture(node, "Picture", 136);
    slot._baseImage = picture.base;
    slot._diceFaceImage = picture.picture;
    // The tick and the spare count share the top right corner. Both hang from Found, so hiding
    // that node hides them too.
    slot._foundCheck = AddTick(*slot._foundGO, "Tick", 56).CenterAt(Anchor::TopRight, {-14, 14});
    Text& spare = kit::Label(*slot._foundGO, "Spare", {}, kit::kOutlined.Sized(40).Colored(kit::kSunny));
    slot._totalFound = spare.GetNode().CenterAt(Anchor::TopRight, {-20, 14});
    return slot;
}

template <class View>
View& AddFaceCarousel(Node& popups, std::string name, int faces, int columns, const char* hint) {
    constexpr float kSlot = 184, kGap = 18, kAbove = 440;
    auto [view, body] = kit::Dialog<View>(popups, std::move(name), "", {.width = 980});
    view._headerText = kit::GetTitle(body);
    // The division is of whole numbers, so `faces` must be a multiple of `columns`, or the last
    // row gets no height and is clipped. Six faces in three columns, for example, give 440 + 2 *
    // (184 + 18) = 844.
    Node& slide = AddSlides(body, view, kAbove + static_cast<float>(faces / columns) * (kSlot + kGap));

    Node& stage = slide.AddChild("Stage").Size(600, 340);
    kit::Rays(stage, 400, kit::kGold);
    const LayeredPicture picture = AddLayeredPicture(stage, "Item", 290);
    view._headerImage = picture.picture;
    view._baseTokenImage = picture.base;
    view._totalCardText = kit::Label(stage, "SpareSets", {}, kit::kOutlined.Sized(60).Colored(kit::kSunny));
    view._totalCardText->GetNode().At(Anchor::BottomRight, {-30, -10});
    kit::Label(slide, "Hint", Term(hint), kit::kHeading.Sized(36));
    Node& grid =
        kit::Grid(slide, "Faces", {.columns = columns, .cell = {kSlot, kSlot}, .spacing = {kGap, kGap}});
    // Slots are appended in the order of the grid, so a slot's index in the list is its face
    // counted from 0.
    for (int face = 0; face < faces; ++face)
        view._facesDetailsList.emplace_back(AddFaceSlot(grid));

    std::tie(view._useButton, view._activeButton) = AddUseButtons(body, view);
    const auto collect = kit::PriceButton(body, "Collect", Term("Collection collect"), "icons/gem",
                                          Tone::Gold, Bind(view, &View::OnCollectButtonClick));
    // The reward is a constant, so its number is written once, here.
    collect.price.SetNumber(CardHandler::kCollectRewardGems);
    view._collectButton = collect.node.Size(kActionWidth, kit::kButtonHeight);
    view._gemImage = collect.currency;
    kit::Pulse(collect.node);
    return view;
}

}  // namespace

BaseCarouselView& AddDiceCarousel(Node& popups) {
    return AddFaceCarousel<BasicDiceCarouselView>(popups, "DiceCarousel", DiceHandler::kFaces, 3,
                                                  "Collection find faces");
}

BaseCarouselView& AddTokenCarousel(Node& popups) {
    return AddFaceCarousel<BasicTokenCarouselView>(popups, "TokenCarousel", TokenHandler::kFaces, 4,
                                                   "Collection find colours");
}

BaseCarouselView& AddBoardCarousel(Node& popups) {
    auto [view, body] = kit::Dialog<BoardCarouselView>(popups, "BoardCarousel", "", {.width = 980});
    view._titleText = kit::GetTitle(body);
    // The height holds the 750 board, the column's gap of 24 and the 40 high note, 814 in all,
    // with 16 to spare.
    Node& slide = AddSlides(body, view, 830);
    view._boardImage = kit::Icon(slide, "Board", {}, 750);
    // The emblem is a child of the board's picture, so it keeps its place on the corner, 36 past
    // the right edge, when the slide moves.
    view._boardMetaImage = kit::Icon(view._boardImage->GetNode(), "Emblem", {}, 160);
    view._boardMetaImage->GetNode().At(Anchor::BottomRight, {36, 10});
    // The text sits in a box of fixed size, so the column keeps its layout whether or not the note
    // has anything to say.
    view._shortText = AddShortageNote(slide.AddChild("Note").Size(800, 40));

    std::tie(view._useButtonGO, view._activeButtonGO) = AddUseButtons(body, view);
    const auto buy = kit::PriceButton(body, "Buy", Term("Collection buy"), {}, Tone::Gold,
                                      Bind(view, &BoardCarouselView::OnPurchaseClick));
    view._purchaseButtonGO = buy.node.Size(kActionWidth, kit::kButtonHeight);
    // Unlike the collect button's reward, the price is not written here: the view gets both its
    // picture and its text.
    view._currencyImage = buy.currency;
    view._currencyText = buy.price;
    return view;
}

}  // namespace Zuvo::Dadova
