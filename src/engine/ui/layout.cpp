/*
 * Measures and places the children of a node in a row, a column or a grid. Measuring runs from the
 * children up and reports what the node's content needs; Arrange runs once the node has its size
 * and gives each item a box. A stack uses SizeItems for both its height and its arrangement, so
 * the two follow the same rules, while a grid works from its style and the number of items alone.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {
namespace {

float GetAlignedOffset(Align align, float spare) {
    return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0;
}

}  // namespace

std::vector<const Node*> Layout::GetItems() const {
    std::vector<const Node*> items;
    for (const auto& child : GetNode()._children) {
        if (child->IsInLayout())
            items.push_back(child.get());
    }
    return items;
}

// A fixed length wins over the content. kFit and kFill both start from what the content needs, and
// an item without content counts as 0. The width matters only when the height is measured.
float Layout::Measure(const Node& item, int axis, float width) {
    const float requested = item._size[axis];
    if (requested != kFit && requested != kFill)
        return requested;
    const Content* content = item.GetContent();
    return !content ? 0 : axis == 0 ? content->MeasureWidth() : content->MeasureHeight(width);
}

void Layout::Place(const Node& item, Rect box) {
    item._box = box;
    item._boxVersion = item.GetRuntime().GetLayoutVersion();
}

void Stack::SetStyle(const StackStyle& style) {
    _style = style;
    GetNode().Relayout();
}

// Only the widths matter here, so the heights stay 0. A kFill item counts with its content's
// width, as there is no room to share out yet.
float Stack::MeasureWidth() const {
    std::vector<Vec2> sizes;
    for (const Node* item : GetItems())
        sizes.emplace_back(Measure(*item, 0, 0), 0);
    return GetExtent(sizes, 0) + _style.padding.GetTotal().x;
}

float Stack::MeasureHeight(float width) const {
    const Vec2 padding = _style.padding.GetTotal();
    return GetExtent(SizeItems(GetItems(), width - padding.x, std::nullopt), 1) + padding.y;
}

void Stack::Arrange() const {
    const Items items = GetItems();
    const Vec2 room = GetNode().GetSize() - _style.padding.GetTotal();
    const std::vector<Vec2> sizes = SizeItems(items, room.x, room.y);
    const int cross = 1 - _axis;
    // Negative when the items overflow; a centred stack then sticks out equally at both ends.
    const float spare = room[_axis] - GetExtent(sizes, _axis);
    const bool spread = _style.along == Align::SpaceBetween && items.size() > 1;
    // Three items of 60 with spacing 10 in a room of 300 leave 100 spare, so the gap is 10 + 50
    // and they start at 0, 120 and 240. A lone item has no gap to widen, and the count of two or
    // more keeps the divisor above 0.
    const float gap = _style.spacing + (spread ? spare / static_cast<float>(items.size() - 1) : 0);

    Vec2 place{};
    place[_axis] = GetAlignedOffset(_style.along, spare);
    for (std::size_t i = 0; i < items.size(); ++i) {
        place[cross] = GetAlignedOffset(_style.across, room[cross] - sizes[i][cross]);
        Place(*items[i], {_style.padding.GetStart() + place, sizes[i]});
        place[_axis] += sizes[i][_axis] + gap;
    }
}

// Widths first, since a wrapped text's height depends on its width.
std::vector<Vec2> Stack::SizeItems(const Items& items, float width, std::optional<float> height) const {
    std::vector<Vec2> sizes;
    for (const Node* item : items)
        sizes.emplace_back(Measure(*item, 0, 0), 0);
    // Settles the widths for good: shared out in a row, filled or capped one by one in a column.
    _axis == 0 ? FitAlong(items, sizes, width) : FitAcross(items, sizes, width);
    for (std::size_t i = 0; i < items.size(); ++i)
        sizes[i].y = Measure(*items[i], 1, sizes[i].x);
    // Without a height, kFill items keep the height that their content needs.
    if (height)
        _axis == 1 ? FitAlong(items, sizes, *height) : FitAcross(items, sizes, *height);
    return sizes;
}

// kFill takes the whole room and kFit is only capped by it. A fixed length stays, even if it
// overflows.
void Stack::FitAcross(const Items& items, std::vector<Vec2>& sizes, float room) const {
    const int cross = 1 - _axis;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float requested = GetRequestedLength(*items[i], cross);
        if (requested == kFill || (requested == kFit && sizes[i][cross] > room))
            sizes[i][cross] = room;
    }
}

void Stack::FitAlong(const Items& items, std::vector<Vec2>& sizes, float room) const {
    float weights = 0, fitted = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float requested = GetRequestedLength(*items[i], _axis);
        if (requested == kFit)
            fitted += sizes[i][_axis];
        if (requested != kFill)
            continue;
        weights += GetWeight(*items[i]);
        // Cleared so that the content's own length doesn't reduce the space to share. It also
        // stays 0 if nothing is spare.
        sizes[i][_axis] = 0;
    }
    const float spare = room - GetExtent(sizes, _axis);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float requested = GetRequestedLength(*items[i], _axis);
        // With 200 spare, weights 1 and 3 get 50 and 150.
        if (requested == kFill && spare > 0)
            sizes[i][_axis] = spare * GetWeight(*items[i]) / weights;
        // Only kFit widths give way, each in proportion: 120 and 80 with 50 too much are scaled by
        // 0.75 to 90 and 60. The clamp stops at 0 when the fixed items alone overflow.
        if (requested == kFit && spare < 0 && _axis == 0 && fitted > 0)
            sizes[i].x *= Clamp01(1 + spare / fitted);
    }
}

// Along the stack, the sum with spacing between items; across it, the largest.
float Stack::GetExtent(const std::vector<Vec2>& sizes, int axis) const {
    float extent = 0;
    for (const Vec2& size : sizes)
        extent = axis == _axis ? extent + size[axis] : std::max(extent, size[axis]);
    if (axis == _axis && !sizes.empty())
        extent += _style.spacing * static_cast<float>(sizes.size() - 1);
    return extent;
}

// Spacing stands only between cells: three cells of 50 with spacing 10 span 170.
float Grid::GetSpan(int cells, int axis) const {
    return cells > 0 ? cells * _style.cell[axis] + (cells - 1) * _style.spacing[axis] : 0;
}

float Grid::MeasureWidth() const {
    return GetSpan(_style.columns, 0) + _style.padding.GetTotal().x;
}

float Grid::MeasureHeight(float) const {
    // Rounds up, so 7 items in 3 columns need 3 rows. It needs at least one column.
    const int rows = (static_cast<int>(GetItems().size()) + _style.columns - 1) / _style.columns;
    return GetSpan(rows, 1) + _style.padding.GetTotal().y;
}

void Grid::Arrange() const {
    const std::vector<const Node*> items = GetItems();
    const int count = static_cast<int>(items.size());
    const float room = GetNode().GetSize().x - _style.padding.GetTotal().x;
    for (int i = 0; i < count; ++i) {
        const int row = i / _style.columns;
        // With 7 items in 3 columns the last row counts 1 cell; in the rows before it the minimum
        // is the full 3.
        const int across =
            _style.centerLastRow ? std::min(_style.columns, count - row * _style.columns) : _style.columns;
        const Vec2 start = _style.padding.GetStart() + Vec2{(room - GetSpan(across, 0)) / 2, 0};
        Place(*items[i],
              {start + Vec2{i % _style.columns, row} * (_style.cell + _style.spacing), _style.cell});
    }
}

}  // namespace engine
