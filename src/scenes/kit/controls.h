#pragma once

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/widgets.h"

// Every control here clicks when tapped, unless its action has played a sound of its own.
namespace Zuvo::Dadova::kit {

// Makes any node a button.
engine::Button& AsButton(Node& node, Action action);

struct ButtonParts {
    Node& node;
    engine::Button& button;
    Image& face;
    Text& label;
    // The row that holds the label, for adding an icon or a price.
    Node& content;
};
// 360 by kButtonHeight; resize `node` as needed, to kFit for the caption's width or kFill for a share of a
// row.
ButtonParts Button(Node& parent, std::string name, Caption caption, Tone tone, Action action = {});
// The same with a picture before the caption.
ButtonParts Button(Node& parent, std::string name, Sprite icon, Caption caption, Tone tone,
                   Action action = {});

struct Answer {
    std::string name;
    Caption caption;
    Tone tone;
    Action action;
};
// The two answers of a prompt, side by side in a row named "Choices".
void TwoButtons(Node& parent, Answer left, Answer right);

struct PriceButtonParts : ButtonParts {
    Image& currency;
    Text& price;
};
// "Undo 💎 2". The caption may be empty.
PriceButtonParts PriceButton(Node& parent, std::string name, Caption caption, Sprite currency, Tone tone,
                             Action action = {});

struct IconButtonParts {
    Node& node;
    engine::Button& button;
    Image& face;
    Image& icon;
};
IconButtonParts IconButton(Node& parent, std::string name, Sprite icon, Tone tone, Action action = {},
                           float side = kIconButtonSide);
// The red cross, named "Close".
IconButtonParts CloseButton(Node& parent, Action action);
// A small "i" on the parent's top right corner.
engine::Button& InfoButton(Node& parent, std::string name, Action action);
// Blue text that takes taps, for a link on a panel.
engine::Button& Link(Node& parent, std::string name, Caption caption, Action action);

struct ChoiceParts {
    Node& node;
    Toggle& toggle;
    // The raised look and the sunken one, for an owner that switches them itself.
    Node& whenOn;
    Node& whenOff;
};
// One of several options side by side: a blue button while chosen, a well while not. It takes a share of
// its row, and joins the ToggleGroup on that row's node, adding one if there is none.
ChoiceParts Choice(Node& row, std::string name, Caption caption, Tone tone = Tone::Calm);
struct SwitchLooks {
    Node& whenOn;
    Node& whenOff;
};
// Sizes the node as a switch and gives it the two looks, for an owner that shows one of them itself.
SwitchLooks AddSwitchLooks(Node& node);
// An on/off switch.
ChoiceParts Switch(Node& parent, std::string name);

struct StepperParts {
    Node& node;
    engine::Button& minus;
    engine::Button& plus;
    Text& value;
};
// [-] [icon value] [+], as wide as its parent.
StepperParts Stepper(Node& parent, std::string name, Sprite icon, Action less, Action more);

// A white field as wide as its parent.
InputField& InputBox(Node& parent, std::string name, Caption placeholder = {},
                     const TextStyle& style = kStrong);

}  // namespace Zuvo::Dadova::kit
