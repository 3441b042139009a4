#pragma once

#include "scenes/kit/controls.h"

namespace Zuvo::Dadova::kit {

struct DialogOptions {
    float width = 940;
    // kFit, or a fixed height for a body with a list that fills it.
    float height = kFit;
    bool closable = true;
    Tone ribbon = Tone::Frame;
};

// A hidden node that covers the parent, and that comes to the front of its siblings whenever it is shown.
Node& AddViewNode(Node& parent, std::string name);
// Dims what lies beneath `view` and gives it the popup transition. Returns the node that springs in, which
// covers the view: a popup without the cream panel builds straight on it.
Node& AddPopupStage(Node& view, float dimAlpha = 0.78f);
// The cream panel with its ribbon and cross. Returns the panel, which is a column.
Node& AddDialogPanel(Node& stage, Caption title, Action close, const DialogOptions& options = {});
// The ground with a heading and a back button. Returns the column that fills the rest.
Node& AddScreenFrame(Node& view, Caption title, Action back);

// The parts of a body made by AddDialogPanel or AddScreenFrame that a view may want as fields.
Text& GetTitle(Node& body);
engine::Button& GetCloseButton(Node& body);

template <class View>
struct ViewParts {
    View& view;
    Node& body;
};

// A popup: auto [popup, body] = kit::Dialog<QuitPopup>(canvas, "QuitPopup", Term("Quit"));
template <class View>
ViewParts<View> Dialog(Node& parent, std::string name, Caption title, const DialogOptions& options = {}) {
    Node& node = AddViewNode(parent, std::move(name));
    View& view = node.Add<View>();
    return {view, AddDialogPanel(AddPopupStage(node), std::move(title), Bind(view, &View::OnCloseButtonClick),
                                 options)};
}

// A popup with nothing but the dimmed background; its body is the stage, which has no layout.
template <class View>
ViewParts<View> Overlay(Node& parent, std::string name, float dimAlpha = 0.86f) {
    Node& node = AddViewNode(parent, std::move(name));
    View& view = node.Add<View>();
    return {view, AddPopupStage(node, dimAlpha)};
}

// A full screen, without a transition component.
template <class View>
ViewParts<View> Screen(Node& parent, std::string name, Caption title) {
    Node& node = AddViewNode(parent, std::move(name));
    View& view = node.Add<View>();
    return {view, AddScreenFrame(node, std::move(title), Bind(view, &View::OnCloseButtonClick))};
}

// The scene's toast, which each scene adds once.
Node& AddToast(Node& scene);
// Marks a node that a toast must leave in sight, such as a counter that the screen shows for what it asks.
void KeepUncovered(Node& node);
// The curtain of a scene change, hidden, with the animator that the scene handler plays.
Node& AddLoader(Node& parent);

}  // namespace Zuvo::Dadova::kit
