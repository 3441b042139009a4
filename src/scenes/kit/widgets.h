#pragma once

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "scenes/kit/theme.h"

// Each of these adds one child to `parent`. To place or size it, chain on the node:
// Label(...).GetNode().At(...).
namespace Zuvo::Dadova::kit {

// As large as their children need. Give one a size, or kFill, to spread or align what is inside.
Node& Row(Node& parent, std::string name, const StackStyle& style = {.spacing = kGap});
Node& Column(Node& parent, std::string name, const StackStyle& style = {.spacing = kGap});
Node& Grid(Node& parent, std::string name, const GridStyle& style);
// Takes up the space left over in a row or column, or with a length just that much.
Node& Spacer(Node& parent, float length = kFill);
// How much taller than the shortest canvas this screen is, from 0 to 480 units: a tall screen gives it to
// what a page shows rather than to empty ground.
float TallScreenExtra();
// A node drawn `scale` times its size in a holder, named after it with "Room", that takes `room` in its
// parent's layout. Returns the node to build on, which is room / scale in size.
Node& Enlarged(Node& parent, std::string name, Vec2 room, float scale);

// One line, as large as its text.
Text& Label(Node& parent, std::string name, Caption caption = {}, const TextStyle& style = kOutlined);
// Wrapped text as wide as its parent.
Text& Paragraph(Node& parent, std::string name, Caption caption = {}, const TextStyle& style = kBody);
Image& Icon(Node& parent, std::string name, Sprite sprite, float side);
// A picture or a Box behind its later siblings, covering the parent and outside its layout.
Image& Backdrop(Node& parent, std::string name, Sprite sprite, Insets insets = {});

// The violet ground with its pattern, covering the parent and stopping taps.
Node& Ground(Node& parent);
// These paint a node that you have: the framed cream panel, a sunken area on such a panel, a raised
// white card on it, and a dark pill on the ground.
Node& AsPanel(Node& node);
Node& AsWell(Node& node, float radius = 36);
Node& AsCard(Node& node, float radius = 32);
Node& AsPill(Node& node, float radius = kRound);

struct AmountParts {
    Node& node;
    Image& icon;
    Text& label;
};
// An icon with a figure beside it: a price, a prize, a time left.
AmountParts Amount(Node& parent, std::string name, Sprite icon, Caption figure = {},
                   const TextStyle& style = kStrong);

struct BarParts {
    Node& node;
    // Takes SetFillAmount.
    Image& fill;
    // In the middle; empty until set.
    Text& label;
};
BarParts ProgressBar(Node& parent, std::string name, Vec2 size, Tone tone = Tone::Calm);

// A red dot on the parent's top right corner, with "!" or a count. Its node is the label's parent.
Text& Badge(Node& parent, std::string name, Caption caption = "!");

struct ScrollParts {
    ScrollView& view;
    // A column, or for a horizontal list a row.
    Node& content;
};
// Fills the space that it is given (kFill both ways).
ScrollParts ScrollList(Node& parent, std::string name,
                       const StackStyle& style = {.spacing = 16, .padding = 12}, Axis axis = Axis::Vertical);
// The same around a grid.
ScrollParts ScrollGrid(Node& parent, std::string name, const GridStyle& style);

}  // namespace Zuvo::Dadova::kit
