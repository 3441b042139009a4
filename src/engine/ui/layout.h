#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/ui/content.h"

namespace engine {

enum class Align { Start, Center, End, SpaceBetween };

// Places the active children of its node that are not floating.
class Layout : public Component, public Content {
public:
    // Gives every such child its box.
    virtual void Arrange() const = 0;

protected:
    std::vector<const Node*> GetItems() const;
    static float GetRequestedLength(const Node& item, int axis) { return item._size[axis]; }
    static float GetWeight(const Node& item) { return item._weight; }
    // The length that the item asks for, or else that its content needs.
    static float Measure(const Node& item, int axis, float width);
    static void Place(const Node& item, Rect box);
};

struct StackStyle {
    float spacing = 0;
    Insets padding;
    // Along the row or column, and across it.
    Align along = Align::Center;
    Align across = Align::Center;
};

// Children one after another. kFill children share the space left over; in a row that is too narrow,
// kFit children give way, so that their texts shrink.
class Stack : public Layout {
public:
    const StackStyle& GetStyle() const { return _style; }
    void SetStyle(const StackStyle& style);

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    void Arrange() const override;

protected:
    Stack(int axis, const StackStyle& style) : _axis(axis), _style(style) {}

private:
    using Items = std::vector<const Node*>;

    // With no `height`, each item gets the height that it needs.
    std::vector<Vec2> SizeItems(const Items& items, float width, std::optional<float> height) const;
    void FitAcross(const Items& items, std::vector<Vec2>& sizes, float room) const;
    void FitAlong(const Items& items, std::vector<Vec2>& sizes, float room) const;
    float GetExtent(const std::vector<Vec2>& sizes, int axis) const;

    int _axis;
    StackStyle _style;
};

class Row : public Stack {
public:
    explicit Row(const StackStyle& style = {}) : Stack(0, style) {}
};

class Column : public Stack {
public:
    explicit Column(const StackStyle& style = {}) : Stack(1, style) {}
};

struct GridStyle {
    int columns = 1;
    Vec2 cell{};
    Vec2 spacing{};
    Insets padding;
    // Centres a last row that is not full.
    bool centerLastRow = false;
};

// Cells of one size, row by row from the top, centred in the node's width.
class Grid : public Layout {
public:
    explicit Grid(const GridStyle& style) : _style(style) {}

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    void Arrange() const override;

private:
    float GetSpan(int cells, int axis) const;

    GridStyle _style;
};

}  // namespace engine
