/*
 * Sends taps, drags and typed text through the runtime's input and checks which control answers.
 * The tests build their nodes under root, act at a canvas point and read the outcome from tapped
 * or from the control itself. A button appends its name to tapped, so a wrong receiver or a second
 * click shows in the string.
 */
#include "engine/input/collider.h"
#include "engine/input/inspector.h"
#include "engine/stage_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

const Vec2 kMiddle{540, 960};

class InputTest : public StageTest {
protected:
    Button& AddButton(Node& parent, const std::string& name) {
        return parent.AddChild(name).Size(200).Add<Button>([this, name] { tapped += name; });
    }
    // Empties tapped as it returns it, so that an expectation sees the names of its own tap alone.
    std::string TapMiddle() {
        Tap(kMiddle);
        return std::exchange(tapped, "");
    }

    std::string tapped;
};

TEST_F(InputTest, ATapReachesOnlyTheFrontControl) {
    Button& back = AddButton(root, "back");
    Button& front = AddButton(root, "front");
    EXPECT_EQ(TapMiddle(), "front");
    // A disabled button still stands in the way: the tap is lost and not passed on to the one
    // behind.
    front.SetInteractable(false);
    EXPECT_EQ(TapMiddle(), "");
    back.GetNode().SetSortingOrder(1);
    EXPECT_EQ(TapMiddle(), "back");
    Node& blocker = root.AddChild("Blocker").Fill().SetBlocksTaps(true).SetSortingLayer(1);
    EXPECT_EQ(TapMiddle(), "");
    EXPECT_TRUE(ListTappableNodes(runtime).empty());
    blocker.Destroy();
    Drag(kMiddle, {0, 0}, 3);
    EXPECT_EQ(tapped, "") << "released outside";

    back.onClick.Subscribe([&] { back.GetNode().Destroy(); });
    // Both taps come before the next frame, and the first destroys the button, so the second must
    // not click it again.
    for (int i = 0; i < 2; ++i) {
        runtime.GetInput().PointerDown(kMiddle);
        runtime.GetInput().PointerUp(kMiddle);
    }
    Frames(3);
    EXPECT_EQ(tapped, "back");
}

TEST_F(InputTest, ADragScrollsTheViewOfItsAxisAndCancelsTheTap) {
    Node& pages = root.AddChild("Pager").Fill().AddChild("Pages").Size(3000, kFill);
    ScrollView& pager = pages.GetParent()->Add<ScrollView>(pages, Axis::Horizontal);
    Node& rows = pages.AddChild("List").Size(1080, 600).At(Anchor::Left).AddChild("Rows").Size(kFill, 2000);
    ScrollView& list = rows.GetParent()->Add<ScrollView>(rows, Axis::Vertical);
    AddButton(rows, "row").GetNode().Fill();

    Drag(kMiddle, kMiddle - Vec2{0, 200}, 10);
    const float released = list.GetOffset();
    Frames(300);
    EXPECT_GT(list.GetOffset(), released + 100) << "inertia";
    EXPECT_EQ(pager.GetOffset(), 0);
    EXPECT_EQ(tapped, "");
    // This point is outside the 600 units that the list shows of its 2000, so the row must not
    // answer here.
    Tap({540, 200});
    EXPECT_EQ(tapped, "") << "clipped away";

    Drag(kMiddle, kMiddle + Vec2{400, 0}, 10);
    EXPECT_LT(pager.GetOffset(), 0);
    Frames(120);
    EXPECT_EQ(pager.GetOffset(), 0) << "springs back";
    // Drops the request that the movement left, so that one after the next frame could only come
    // from a view that has not settled.
    runtime.TakeDrawRequest();
    Frames();
    EXPECT_FALSE(runtime.TakeDrawRequest());
}

TEST_F(InputTest, TheNearestOfOverlappingCollidersTakesTheTap) {
    for (const int offset : {10, -30}) {
        Collider& collider =
            root.AddChild("Pawn").SetPosition({offset, 0}).Add<Collider>(60.f, offset > 0 ? 1 : 2);
        collider.onTap.Subscribe([this, offset] { tapped += std::to_string(offset); });
    }
    // The middle is 10 from one centre and 30 from the other, both within the radius of 60. The
    // collider added last loses, so distance decides and not order.
    EXPECT_EQ(TapMiddle(), "10");
    EXPECT_EQ(Raycast(kMiddle, 1 << 2)->GetNode().GetPosition().x, -30);
    EXPECT_FALSE(Raycast(kMiddle + Vec2{0, 61}));
}

TEST_F(InputTest, AGroupKeepsExactlyOneToggleOn) {
    ToggleGroup& group = root.Add<ToggleGroup>();
    Toggle& corner = root.AddChild("Corner").Size(100).At(Anchor::TopLeft).Add<Toggle>();
    Toggle& middle = root.AddChild("Middle").Size(100).Add<Toggle>();
    for (Toggle* toggle : {&corner, &middle})
        toggle->SetGroup(group);
    corner.SetOn(true);
    Tap(kMiddle);
    // A second tap on the toggle that is on must not turn it off, or the group would have none.
    Tap(kMiddle);
    EXPECT_FALSE(corner.IsOn());
    EXPECT_TRUE(middle.IsOn());
}

TEST_F(InputTest, AFieldTakesTypingOnlyWhileItHasTheKeyboard) {
    InputField& field = root.AddChild("Field").Size(400, 100).Add<InputField>();
    field.label = field.GetNode().AddChild("Value").Add<Text>();
    field.characterLimit = 4;
    field.onEndEdit.Subscribe([&](const std::string& text) { tapped = text; });
    runtime.GetInput().TypeText("lost");
    Tap(kMiddle);
    // The line break is dropped and the limit counts characters, not bytes: añoño is cut to añoñ,
    // and Backspace leaves año.
    runtime.GetInput().TypeText("a\nñoño");
    runtime.GetInput().PressKey(Key::Backspace);
    Tap({0, 0});
    EXPECT_EQ(tapped, "año");
    EXPECT_EQ(ListVisibleNodes(runtime).front().text, "año");
}

}  // namespace
}  // namespace engine
