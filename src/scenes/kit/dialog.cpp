/*
 * Builds the frames that views live in (popups, full screens), the toast and the curtain for scene
 * changes. A view node starts hidden; a popup then gets a dimmed stage with a panel on it, and a
 * screen gets a header and a body. The panel or body carries a FrameParts component, through which
 * GetTitle and GetCloseButton find the title and the button later. The toast uses the same
 * components, together with the nodes marked by KeepUncovered, to choose a place each time it is
 * shown.
 */
#include "scenes/kit/dialog.h"

#include <optional>

#include "core/shell/pop_up_in_out_animation.h"
#include "engine/core/runtime.h"
#include "engine/input/inspector.h"
#include "scenes/kit/effects.h"
#include "screens/common/toast_massage_view.h"

namespace Zuvo::Dadova::kit {
namespace {

// Used both as the header's height and as the body's top inset, so that the two meet without
// overlapping.
constexpr float kHeaderHeight = 170;
constexpr float kCurtainTime = 0.3f;
// How far a toast keeps from the screen's edges and from what it moves away from, and the step of its search.
constexpr float kToastMargin = 24, kToastStep = 10;
constexpr float kTitleLettering = 48;
constexpr Color kDim = Color::Rgb(0x0c0628);

// The view shown last is the one that the back key closes, so it must also be the one on top.
class RaiseWhenShown : public Component {
public:
    void OnEnable() override { GetNode().BringToFront(); }
};

// Holds nothing: KeepUncovered puts it on a node, and ListCovered finds the node by this type.
class Uncovered : public Component {};

// Sits on the node handed back as the body, even where the title and the button themselves are in
// a separate header.
class FrameParts : public Component {
public:
    Ref<Text> title;
    Ref<engine::Button> close;
};

// A toast shows where it covers no title, no counter and no control that takes taps, as near its usual place
// as it can.
class ToastPlace : public Component {
public:
    void OnEnable() override {
        Node& toast = GetNode();
        // The usual place is taken only on the first showing. Later the node may still stand where
        // the last search moved it, and reading it again would let the toast drift.
        if (!_usual)
            _usual = toast.GetPosition();
        // Goes back before anything is measured, because the shifts below are counted from the
        // usual rectangle.
        toast.SetPosition(*_usual);
        const std::vector<Rect> covered = ListCovered(toast.GetRuntime());
        const Rect usual = toast.GetWorldRect();
        const float screen = toast.GetRuntime().GetRoot().GetSize().y;
        // The unshifted place is scored on its own since the steps may miss it: from a top edge at
        // 330 the shifts run -306, -296 and so on to -6, then 4.
        float best = 0, leastCovered = Covered(usual, covered);
        // Tries places from the top margin down to the last one that leaves the margin free at the
        // bottom. If the toast is too tall for the screen, the loop does not run and the usual
        // place stays.
        for (float shift = kToastMargin - usual.min.y; usual.GetMax().y + shift <= screen - kToastMargin;
             shift += kToastStep) {
            const float area = Covered({usual.min + Vec2{0, shift}, usual.size}, covered);
            // Less cover wins, and equal cover goes to the shorter move. Ties are common at zero,
            // where several places hide nothing.
            if (area < leastCovered || (area == leastCovered && std::abs(shift) < std::abs(best)))
                std::tie(best, leastCovered) = std::pair(shift, area);
        }
        toast.SetPosition(*_usual + Vec2{0, best});
    }

private:
    static std::vector<Rect> ListCovered(engine::Runtime& runtime);
    // How much of each title and control the toast would hide, added up: a sliver of a large picture that
    // takes taps costs less than a whole button.
    static float Covered(const Rect& toast, const std::vector<Rect>& covered) {
        // Adds up shares, not areas: hiding a whole button and a quarter of a picture scores 1.25.
        // The toast is widened by its margin first, so merely coming too close counts as well.
        // Empty rectangles are skipped, which also avoids dividing by zero.
        float hidden = 0;
        for (const Rect& rect : covered) {
            const Rect overlap = toast.Expand(kToastMargin).Intersect(rect);
            if (!overlap.IsEmpty() && !rect.IsEmpty())
                hidden += overlap.size.x * overlap.size.y / (rect.size.x * rect.size.y);
        }
        return hidden;
    }

    std::optional<Vec2> _usual;
};

Text& AddRibbon(Node& panel, Caption title, const DialogOptions& options) {
    // The holder has a fixed width, 700 for a panel of 940, while the plate inside it fits the
    // title. The label must stay a direct child of the plate, because ListCovered takes the
    // title's parent as the area to keep in sight.
    Node& holder =
        Row(panel, "Ribbon", {}).Floating().Size(options.width - 240, 140).CenterAt(Anchor::Top, {0, 8});
    Node& ribbon = Row(holder, "Plate", {.padding = {64, 0, 64, 12}}).Size(kFit, kFill);
    ribbon.Add<Image>(Face(options.ribbon, 46));
    return Label(ribbon, "Title", std::move(title), kTitle.Sized(58));
}

}  // namespace

std::vector<Rect> ToastPlace::ListCovered(engine::Runtime& runtime) {
    std::vector<Rect> covered;
    for (const engine::VisibleNode& control : engine::ListTappableNodes(runtime))
        covered.push_back(control.rect);
    // Takes the title's parent, which is the ribbon's plate in a dialog and the whole header in a
    // screen. A large title is listed again by its lettering below, so it weighs more than once.
    for (const Ref<FrameParts>& frame : runtime.GetRoot().GetAllInChildren<FrameParts>()) {
        if (frame->title && frame->title->GetNode().IsActiveInHierarchy())
            covered.push_back(frame->title->GetNode().GetParent()->GetWorldRect());
    }
    for (const Ref<Uncovered>& counter : runtime.GetRoot().GetAllInChildren<Uncovered>()) {
        if (counter->GetNode().IsActiveInHierarchy())
            covered.push_back(counter->GetNode().GetWorldRect());
    }
    // Lettering this large is a title, such as a page's.
    for (const Ref<Text>& text : runtime.GetRoot().GetAllInChildren<Text>()) {
        if (text->GetNode().IsActiveInHierarchy() && text->GetStyle().size >= kTitleLettering)
            covered.push_back(text->GetNode().GetWorldRect());
    }
    return covered;
}

Node& AddViewNode(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name)).Floating().Fill().SetActive(false);
    node.Add<RaiseWhenShown>();
    return node;
}

Node& AddPopupStage(Node& view, float dimAlpha) {
    auto& transition = view.Add<PopUpInOutAnimation>();
    transition._popUpAnimationDataSO.bgColor = {kDim.WithAlpha(0), kDim.WithAlpha(dimAlpha)};
    // The order of creation is the order of stacking: the dim layer lies under the stage and stops
    // taps meant for what is beneath the popup, and the tap blocker made last lies over the stage.
    transition._blackBG = Backdrop(view, "Dim", Box{});
    transition._blackBG->GetNode().SetBlocksTaps(true);
    Node& stage = view.AddChild("Stage").Fill();
    transition._objects = {stage};
    transition._popUpCanvasGroup = stage;
    transition._tapBlockerImage = Backdrop(view, "TapBlocker", {});
    transition._tapBlockerImage->GetNode().SetBlocksTaps(true);
    return stage;
}

Node& AddDialogPanel(Node& stage, Caption title, Action close, const DialogOptions& options) {
    Node& panel =
        Column(stage, "Panel", {.spacing = kGap, .padding = {72, 120, 72, 80}, .along = Align::Start});
    // The panel blocks taps itself, so a tap on its bare surface does not fall through to the
    // layers behind.
    AsPanel(panel.Size(options.width, options.height).SetPosition({0, 20}).SetBlocksTaps(true));
    FrameParts& parts = panel.Add<FrameParts>();
    parts.title = AddRibbon(panel, std::move(title), options);
    parts.close = CloseButton(panel, std::move(close)).button;
    // The cross is made even when the dialog is not closable and is only hidden, so GetCloseButton
    // works in both cases.
    parts.close->GetNode().Floating().CenterAt(Anchor::TopRight, {-34, 22}).SetActive(options.closable);
    return panel;
}

Node& AddScreenFrame(Node& view, Caption title, Action back) {
    Ground(view);
    Node& header = view.AddChild("Header").Size(kFill, kHeaderHeight).At(Anchor::Top);
    header.Add<Image>(Box{.top = kNight.WithAlpha(0.55f)});
    Node& body = Column(view, "Body", {.spacing = kGap, .padding = 40, .along = Align::Start})
                     .Fill({0, kHeaderHeight, 0, 0});
    FrameParts& parts = body.Add<FrameParts>();
    parts.title = Label(header, "Title", std::move(title), kTitle.Sized(66));
    // The inset is the same on both sides, which keeps the title centred although only the left
    // side has a button.
    parts.title->GetNode().Fill({170, 0});
    parts.close = IconButton(header, "Back", "icons/back", Tone::Frame, std::move(back)).button;
    parts.close->GetNode().At(Anchor::Left, {36, 0});
    return body;
}

Text& GetTitle(Node& body) {
    // Needs a body that carries FrameParts. The stage that Overlay returns has none, so it must
    // not be passed here or to GetCloseButton.
    return *body.Get<FrameParts>()->title;
}

engine::Button& GetCloseButton(Node& body) {
    return *body.Get<FrameParts>()->close;
}

void KeepUncovered(Node& node) {
    node.Add<Uncovered>();
}

Node& AddToast(Node& scene) {
    Node& place = Column(scene, "Toast", {}).Size(980, kFit).SetSortingLayer(kToastLayer).SetActive(false);
    Node& plate = Column(place.CenterAt(Anchor::Top, {0, 330}), "Plate", {.padding = {48, 30}});
    // Goes on the outer node, whose position of 330 below the top is the usual place that the
    // search starts from.
    place.Add<ToastPlace>();
    auto& toast = place.Add<ToastMassageView>();
    toast.bg = plate.Add<Image>(
        Box{.radius = 48, .top = kNight.WithAlpha(0.94f), .border = 5, .borderColor = kFrame, .shadow = 8});
    toast.msgText = Label(plate, "Message", {}, kBody.Colored(kWhite));
    // One after another, the three times add up to 2.4 seconds.
    toast.inAnimationTime = 0.2f;
    toast.waitAfterInAnimation = 1.8f;
    toast.outAnimationTime = 0.4f;
    return place;
}

Node& AddLoader(Node& parent) {
    Node& loader = parent.AddChild("Loader").Fill().SetSortingLayer(kLoaderLayer).SetActive(false);
    Ground(loader.SetBlocksTaps(true));
    Node& column = Column(loader, "Sign", {.spacing = 120});
    Logo(column);
    BusyDots(column);
    // The clip that brings the curtain in fades it up over 0.3 seconds. The other lasts a full
    // second, but its eased value stays at 1 or above until t = 0.7, so the curtain holds first
    // and fades only in the last 0.3 seconds.
    loader.Add<Animator>()
        .AddDefaultClip(
            {"Loading Transition In", kCurtainTime, [](Node& node, float t) { node.SetAlpha(Ease::Out(t)); }})
        .AddClip({"Loading Transition Out", 1,
                  [](Node& node, float t) { node.SetAlpha(Ease::InOut((1 - t) / kCurtainTime)); }});
    return loader;
}

}  // namespace Zuvo::Dadova::kit
