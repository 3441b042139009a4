#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class Content;
class DragHandler;
class Graphic;
class Layout;
class Runtime;
class TapHandler;

// In place of a width or a height: as large as the node's text or layout needs.
inline constexpr float kFit = -1e9f;
// In place of a width or a height: the parent's, or along a row or column a share of the space left over.
inline constexpr float kFill = -2e9f;

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline const Vec2 TopLeft{0, 0}, Top{0.5f, 0}, TopRight{1, 0};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 1}, Bottom{0.5f, 1}, BottomRight{1, 1};
}  // namespace Anchor

// An object of a scene: a rectangle in its parent's space that owns components and children.
// A new node is active, has no size, and sits at its parent's centre.
class Node final : public Object {
public:
    Node(Runtime& runtime, std::string name);
    ~Node() override;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "Home/TopBar/Coins". The second and later siblings of one name read "Row#2", "Row#3".
    std::string GetPath() const;
    int GetInstanceId() const { return _instanceId; }
    Runtime& GetRuntime() const { return _runtime; }

    // The tree. Later children are drawn over earlier ones.
    Node& AddChild(std::string name);
    Node* GetParent() const { return _parent; }
    int GetChildCount() const { return static_cast<int>(_children.size()); }
    Node& GetChild(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    bool IsWithin(const Node& ancestor) const;
    void SetParent(Node& parent, bool keepWorldPosition = false);
    int GetSiblingIndex() const;
    // Clamped to the last place.
    void SetSiblingIndex(int index);
    void BringToFront() { SetSiblingIndex(INT32_MAX); }
    // Dead at once, freed when the frame ends: code may destroy the node that it runs on.
    void Destroy();
    void DestroyChildren();

    Node& SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _active; }

    // Components. The queries take a class or an interface, and include inactive nodes.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    Ref<T> GetInChildren() const;
    // This node's first, then its descendants' in tree order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const;
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return _components; }

    // Placement, for chaining while a screen is built. A parent's row, column or grid overrides the anchors.
    Node& Size(float width, float height);
    Node& Size(float side) { return Size(side, side); }
    // Puts the node's own `anchor` point on the same point of its parent, moved by `offset`.
    Node& At(Vec2 anchor, Vec2 offset = {});
    // Puts the node's centre there instead.
    Node& CenterAt(Vec2 anchor, Vec2 offset = {});
    // Covers the parent, less the insets.
    Node& Fill(Insets insets = {});
    // Spans the parent between two anchors, less the insets.
    Node& Span(Vec2 from, Vec2 to, Insets insets = {});
    // The point that the position places, and about which the node scales and turns.
    Node& Pivot(Vec2 pivot);
    // Keeps the node out of its parent's row, column or grid, to be placed by its anchors.
    Node& Floating();
    // Its share of the left-over space, against the other kFill children of a row or column.
    Node& Weight(float weight);

    // The offset from where the anchors or the parent's layout put the node.
    Vec2 GetPosition() const { return _position; }
    Node& SetPosition(Vec2 position);
    Vec2 GetScale() const { return _scale; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale({scale, scale}); }
    // Degrees, clockwise on screen.
    float GetRotation() const { return _euler.z; }
    Node& SetRotation(float degrees) { return SetEulerAngles({_euler.x, _euler.y, degrees}); }
    // Turning about x or y foreshortens a flat node, as in a card flip, and tumbles a Cube.
    Vec3 GetEulerAngles() const { return _euler; }
    Node& SetEulerAngles(Vec3 degrees);
    // A lasting scale, for a subtree with units of its own such as the board. Art is rasterised for it.
    float GetZoom() const { return _zoom; }
    Node& SetZoom(float zoom);

    // Geometry as laid out. World space is the canvas, from its top left corner.
    Vec2 GetSize() const;
    // In the node's own space, whose origin is the pivot.
    Rect GetRect() const { return {-_pivot * GetSize(), GetSize()}; }
    Affine GetLocalTransform() const;
    Affine GetWorldTransform() const;
    Rect GetWorldRect() const { return GetWorldTransform().Apply(GetRect()); }
    Vec2 GetWorldPosition() const { return GetWorldTransform().origin; }
    Node& SetWorldPosition(Vec2 position);
    float GetWorldRotation() const;

    // These hold for the whole subtree.
    float GetAlpha() const { return _alpha; }
    Node& SetAlpha(float alpha);
    bool IsGrey() const { return _grey; }
    Node& SetGrey(bool grey);
    // While off, the subtree still stops taps but answers none.
    bool IsInteractable() const { return _interactable; }
    Node& SetInteractable(bool interactable);
    // While off, the subtree stays active but is neither drawn nor tapped.
    bool IsVisible() const { return _visible; }
    Node& SetVisible(bool visible);
    Node& SetClips(bool clips);
    // Drawing goes by layer, then by order, then by the tree. A layer starts its own count of orders;
    // an order adds to the parent's.
    Node& SetSortingLayer(int layer);
    int GetSortingOrder() const { return _order; }
    Node& SetSortingOrder(int order);

    // Draws the node's own graphics once into a texture, and shows that until one of them changes: for a
    // large background that seldom changes. They must cover the node's rectangle opaquely, since the
    // texture is copied onto the screen without blending.
    Node& SetCached(bool cached);

    // Keeps taps from what lies beneath. A node with an enabled tap or drag handler does so anyway.
    Node& SetBlocksTaps(bool blocks);
    // Lets a small control take taps this far outside its rectangle.
    Node& SetTapMargin(float margin);

    // For components: something changed that shows, or that alters a size.
    void Redraw() const;
    void Relayout() const;

private:
    friend class Button;
    friend class Component;
    friend class Cube;
    friend class Layout;
    friend class Runtime;
    friend class StageWalk;

    template <class T>
    Node& Change(T& field, const T& value);
    void Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void SpreadActive(bool parentActive, std::vector<Component*>& changed);
    void CollectComponents(std::vector<Component*>& all) const;
    void MarkSubtree(void (*mark)(Node&));

    bool IsInLayout() const;
    const Content* GetContent() const;
    void Resolve() const;
    float ResolveFreeLength(int axis, float width) const;

    Runtime& _runtime;
    std::string _name;
    int _instanceId;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Graphic*> _graphics;
    Layout* _layout = nullptr;
    Content* _content = nullptr;

    Vec2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    Vec2 _position{}, _size{}, _scale{1, 1};
    Vec3 _euler{};
    float _zoom = 1, _weight = 1, _alpha = 1, _tapMargin = 0;
    std::optional<int> _layer;
    int _order = 0;

    // The node's box from the parent's top left corner, before its position is added.
    mutable Rect _box;
    mutable std::uint64_t _boxVersion = 0;

    bool _activeSelf = true, _active = false, _dying = false, _floating = false, _solid = false;
    bool _grey = false, _interactable = true, _visible = true, _clips = false, _sunk = false;
    bool _blocksTaps = false, _hasHandlers = false, _cached = false;
    // Counts the changes that show, so that a cached drawing knows when it is out of date.
    mutable std::uint64_t _looks = 0;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    using Inherited = void (Component::*)();
    T* component = new T(std::forward<Args>(args)...);
    Component& base = *component;
    // A hook that is not Component's own, or that is hidden from us, has been overridden.
    base._hasUpdate = !requires {
        requires std::same_as<decltype(&T::OnUpdate), Inherited>;
    };
    base._hasLateUpdate = !requires {
        requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
    };
    if constexpr (std::is_base_of_v<Graphic, T>)
        _graphics.push_back(component);
    if constexpr (std::is_base_of_v<Content, T>)
        _content = component;
    if constexpr (std::is_base_of_v<Layout, T>)
        _layout = component;
    if constexpr (std::is_base_of_v<TapHandler, T> || std::is_base_of_v<DragHandler, T>)
        _hasHandlers = true;
    Attach(std::unique_ptr<Component>(component));
    return *component;
}

template <class T>
Ref<T> Node::Get() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get()))
            return found;
    }
    return nullptr;
}

template <class T>
Ref<T> Node::GetInParents() const {
    Ref<T> found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
}

template <class T>
Ref<T> Node::GetInChildren() const {
    Ref<T> found = Get<T>();
    for (std::size_t i = 0; !found && i < _children.size(); ++i)
        found = _children[i]->GetInChildren<T>();
    return found;
}

template <class T>
std::vector<Ref<T>> Node::GetAllInChildren() const {
    std::vector<Component*> all;
    CollectComponents(all);
    std::vector<Ref<T>> found;
    for (Component* component : all) {
        if (T* match = dynamic_cast<T*>(component))
            found.emplace_back(match);
    }
    return found;
}

}  // namespace engine
