/*
 * Builds the tappable controls and the text field from nodes, images and labels. A builder adds
 * its nodes to the given parent, puts the look and the behaviour on them, and returns references
 * to the parts, so the caller can resize or restyle them afterwards. Buttons and toggles get their
 * behaviour through AddControl, which also wires the click sound. Larger controls are made from
 * smaller ones: a price button is a button with more in its row, and a stepper is two icon buttons
 * around an amount. The references point into the node tree and are good only while those nodes
 * exist.
 */
#include "scenes/kit/controls.h"

#include "core/audio/sound_manager.h"

namespace Zuvo::Dadova::kit {
namespace {

// kSmallestTarget is the least side of a tap area: IconButton makes up the difference with a
// margin, and Link uses it as its height.
constexpr float kButtonWidth = 360, kChoiceHeight = 120, kSmallestTarget = 96;
// Captions sit in the middle of the face, which ends above the lip.
constexpr float kLip = 12;

void Click() {
    Sounds().ClickUnlessSounded();
}

template <class T>
T& AddControl(Node& node, Action action = {}) {
    T& control = node.Add<T>();
    // The action is subscribed before Click, so that a sound it plays has already started when
    // ClickUnlessSounded checks for one. An empty action is left out, and the control then only
    // clicks.
    if (action)
        control.onClick.Subscribe(std::move(action));
    control.onClick.Subscribe(Click);
    return control;
}

// `lip` is the space kept free below the caption: a raised face passes kLip to centre the words
// above its edge, and a flat one passes 0.
Node& AddLook(Node& control, std::string name, Sprite face, Caption caption, const TextStyle& style,
              float lip) {
    Node& look = Backdrop(control, std::move(name), face).GetNode();
    Label(look, "Label", std::move(caption), style).GetNode().Fill({16, 0, 16, lip});
    return look;
}

Node& AddSwitchLook(Node& control, std::string name, Color track, Vec2 side) {
    Node& look = Backdrop(control, std::move(name),
                          Box{.radius = kRound, .top = track.Darker(0.14f), .bottom = track}, {0, 10})
                     .GetNode();
    const Box knob{.radius = kRound,
                   .top = kWhite,
                   .bottom = kPanelShade,
                   .lip = 5,
                   .lipColor = kWell.Darker(0.15f),
                   .shadow = 3};
    // The offset points inwards from whichever end the knob sits at: 7 to the right from the left
    // end, 7 to the left from the right end.
    Icon(look, "Knob", knob, 64).GetNode().At(side, {side == Anchor::Left ? 7 : -7, -1});
    return look;
}

}  // namespace

engine::Button& AsButton(Node& node, Action action) {
    return AddControl<engine::Button>(node, std::move(action));
}

ButtonParts Button(Node& parent, std::string name, Caption caption, Tone tone, Action action) {
    // The bottom padding equals the lip, so the row centres its contents on the face and not on
    // the full height. This row is also returned as `content`, so whatever is added to it later
    // lines up with the caption.
    Node& node = Row(parent, std::move(name), {.spacing = 14, .padding = {30, 0, 30, kLip}})
                     .Size(kButtonWidth, kButtonHeight);
    Image& face = node.Add<Image>(Face(tone, 40));
    return {node, AsButton(node, std::move(action)), face,
            Label(node, "Label", std::move(caption), kOutlined.Sized(52)), node};
}

ButtonParts Button(Node& parent, std::string name, Sprite icon, Caption caption, Tone tone, Action action) {
    const ButtonParts parts = Button(parent, std::move(name), std::move(caption), tone, std::move(action));
    // The icon is created after the label, so it has to be moved to index 0 to stand before the
    // caption.
    Icon(parts.content, "Icon", icon, 72).GetNode().SetSiblingIndex(0);
    return parts;
}

void TwoButtons(Node& parent, Answer left, Answer right) {
    Node& row = Row(parent, "Choices", {.spacing = kGap, .padding = {0, 12, 0, 0}}).Size(kFill, kFit);
    // Both buttons trade their fixed width of 360 for kFill, so they share the row.
    for (Answer* answer : {&left, &right})
        Button(row, answer->name, answer->caption, answer->tone, answer->action)
            .node.Size(kFill, kButtonHeight);
}

PriceButtonParts PriceButton(Node& parent, std::string name, Caption caption, Sprite currency, Tone tone,
                             Action action) {
    // Must be read before the caption is moved into Button, because a moved-from string has no
    // dependable contents.
    const bool hasCaption = !caption.text.empty();
    const ButtonParts parts = Button(parent, std::move(name), std::move(caption), tone, std::move(action));
    // Without a caption the label is hidden, not removed, so the `label` reference in the returned
    // parts still points at a node.
    parts.label.GetNode().SetActive(hasCaption);
    Image& icon = Icon(parts.content, "Currency", currency, 64);
    return {parts, icon, Label(parts.content, "Price", {}, kOutlined.Sized(52))};
}

IconButtonParts IconButton(Node& parent, std::string name, Sprite icon, Tone tone, Action action,
                           float side) {
    Node& node = parent.AddChild(std::move(name)).Size(side, side + kLip / 2);
    // Small buttons get a margin that brings the tap area up to 96: a side of 60 gets 18 on each
    // side. A side of 114 would give -9, which the max turns into 0.
    node.SetTapMargin(std::max(0.f, (kSmallestTarget - side) / 2));
    Image& face = node.Add<Image>(Face(tone, side * 0.3f));
    Image& image = Icon(node, "Icon", icon, side * 0.6f);
    // Moves the picture up by 5, since the lip takes up the bottom of the face.
    image.GetNode().SetPosition({0, -kLip / 2 + 1});
    return {node, AsButton(node, std::move(action)), face, image};
}

IconButtonParts CloseButton(Node& parent, Action action) {
    const IconButtonParts parts =
        IconButton(parent, "Close", "icons/close", Tone::Danger, std::move(action), 104);
    // Restyles what IconButton made: the face becomes round, the height grows from 110 to 116 to
    // show the full lip, and the margin of 12 replaces the 0 that a side of 104 was given.
    parts.face.SetSprite(Face(Tone::Danger, kRound));
    parts.node.Size(104, 104 + kLip).SetTapMargin(12);
    parts.icon.GetNode().Size(56);
    return parts;
}

engine::Button& InfoButton(Node& parent, std::string name, Action action) {
    const Box disc{.radius = kRound,
                   .top = kFrame.Lighter(0.2f),
                   .bottom = kFrame,
                   .border = 5,
                   .borderColor = kWhite,
                   .shadow = 4};
    // The disc is 68 wide, and the tap margin of 14 on each side below brings it to the smallest
    // target of 96.
    Node& node = Icon(parent, std::move(name), disc, 68).GetNode();
    Backdrop(node, "Icon", "icons/info", 12);
    return AsButton(node.Floating().CenterAt(Anchor::TopRight, {-18, 4}).SetTapMargin(14), std::move(action));
}

engine::Button& Link(Node& parent, std::string name, Caption caption, Action action) {
    Node& node =
        Label(parent, std::move(name), std::move(caption), kHeading.Colored(kCalm.Darker(0.15f))).GetNode();
    return AsButton(node.Size(kFit, kSmallestTarget), std::move(action));
}

ChoiceParts Choice(Node& row, std::string name, Caption caption, Tone tone) {
    Node& node = row.AddChild(std::move(name)).Size(kFill, kChoiceHeight);
    // The caption is passed on without a move because both looks need it.
    Node& on = AddLook(node, "On", Face(tone), caption, kOutlined.Sized(46), kLip);
    Node& off = AddLook(node, "Off", Flat(kWell), caption, kStrong.Sized(46).Colored(kWell.Darker(0.52f)), 0);
    Toggle& toggle = AddControl<Toggle>(node);
    toggle.SetLooks(on, off);
    // The first choice in a row adds the group and later ones find it, which is what ties them
    // together. Choices that belong to one question must therefore be given the same row.
    toggle.SetGroup(row.Get<ToggleGroup>() ? *row.Get<ToggleGroup>() : row.Add<ToggleGroup>());
    return {node, toggle, on, off};
}

SwitchLooks AddSwitchLooks(Node& node) {
    node.Size(156, kSmallestTarget);
    return {AddSwitchLook(node, "On", kGo, Anchor::Right),
            AddSwitchLook(node, "Off", GetColor(Tone::Muted), Anchor::Left)};
}

ChoiceParts Switch(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    const auto [on, off] = AddSwitchLooks(node);
    // No group is joined here, unlike in Choice, so a switch turns on and off independently of its
    // neighbours.
    Toggle& toggle = AddControl<Toggle>(node);
    toggle.SetLooks(on, off);
    return {node, toggle, on, off};
}

// Only reports taps: it keeps no number and knows no limits. The value starts without text, so the
// owner must write it at the start and again from `less` and `more`.
StepperParts Stepper(Node& parent, std::string name, Sprite icon, Action less, Action more) {
    Node& row = Row(parent, std::move(name)).Size(kFill, kChoiceHeight);
    engine::Button& minus = IconButton(row, "Minus", "icons/minus", Tone::Gold, std::move(less), 114).button;
    const AmountParts amount = Amount(row, "Amount", icon, {}, kStrong.Sized(64));
    AsWell(amount.node.Size(kFill, kFill));
    engine::Button& plus = IconButton(row, "Plus", "icons/plus", Tone::Gold, std::move(more), 114).button;
    return {row, minus, plus, amount.label};
}

InputField& InputBox(Node& parent, std::string name, Caption placeholder, const TextStyle& style) {
    // The box grows with the lettering but is at least 112 high: size 50 would give 95 and so gets
    // 112, while size 70 gives 133.
    Node& node = parent.AddChild(std::move(name)).Size(kFill, std::max(112.f, style.size * 1.9f));
    node.Add<Image>(Box{.radius = 30, .top = kWhite, .border = 5, .borderColor = kLilac});
    InputField& field = node.Add<InputField>();
    // The placeholder and the value fill the same area with the same inset, so typed text starts
    // where the hint stood.
    field.placeholder =
        Label(node, "Placeholder", std::move(placeholder), style.Colored(GetColor(Tone::Muted)));
    field.placeholder->GetNode().Fill({28, 0});
    field.label = Label(node, "Value", {}, style);
    // The caret is a child of the value label, so its position is relative to the text. It is made
    // with side 0 and then sized to a bar 6 wide and slightly taller than the lettering.
    field.caret = Icon(field.label->GetNode().Fill({28, 0}), "Caret", Flat(kCalm, 3), 0)
                      .GetNode()
                      .Size(6, style.size * 1.1f);
    return field;
}

}  // namespace Zuvo::Dadova::kit
