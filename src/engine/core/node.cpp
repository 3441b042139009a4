// A node's place in the tree, and its life.
#include "engine/core/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/draw/graphic.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Moves the owner of `wanted` out and closes the gap, so the others keep their order. `wanted`
// must be in the list, because the search result is used unchecked.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    const auto place = std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

Node::Node(Runtime& runtime, std::string name)
    : _runtime(runtime), _name(std::move(name)), _instanceId(runtime.NewInstanceId()) {}

Node::~Node() = default;

std::string Node::GetPath() const {
    if (!_parent)
        return _name;
    // Counts the earlier siblings of the same name. Among Row, Icon, Row, Row the last one finds
    // two before it and reads Row#3.
    int number = 1;
    for (const auto& sibling : _parent->_children) {
        if (sibling.get() == this)
            break;
        number += sibling->_name == _name;
    }
    const std::string step = number == 1 ? _name : _name + "#" + std::to_string(number);
    return _parent == &_runtime.GetRoot() ? step : _parent->GetPath() + "/" + step;
}

Node& Node::AddChild(std::string name) {
    if (_dying)
        throw std::logic_error("A child was added to the destroyed node " + _name);
    Adopt(std::make_unique<Node>(_runtime, std::move(name)));
    // Set directly, without RefreshActive: a new child has no components yet, so there are no
    // hooks to run.
    _children.back()->_active = _active;
    return *_children.back();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    // IsWithin also counts the node itself, so this rules out every move that would close the tree
    // into a loop.
    if (_dying || parent._dying || parent.IsWithin(*this))
        throw std::logic_error(GetPath() + " cannot be moved into " + parent.GetPath());
    // Read before Detach, while the old parent still defines it, and written back after Adopt, so
    // that it is converted into the new parent's space.
    const Vec2 position = keepWorldPosition ? GetWorldPosition() : Vec2{};
    parent.Adopt(Detach());
    if (keepWorldPosition)
        SetWorldPosition(position);
    RefreshActive();
}

int Node::GetSiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    // Taken out first, so the index counts places among the others: with four siblings, INT32_MAX
    // clamps to 3, the end of the remaining three.
    std::unique_ptr<Node> self = Take(siblings, *this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
    Relayout();
}

void Node::Destroy() {
    if (_dying)
        return;
    // Must come before the flags change, since Redraw asks for a new frame only while the node is
    // active.
    Redraw();
    // The whole subtree is marked before any hook runs. A hook that destroys one of these nodes
    // again then returns at once, and one that adds a child to them throws.
    MarkSubtree([](Node& node) {
        node._dying = true;
        node._active = false;
    });
    std::vector<Component*> components;
    CollectComponents(components);
    _runtime.GetLifecycle().End(components);
    // Refs to the nodes turn empty only here, so the hooks run by End can still reach them.
    MarkSubtree([](Node& node) { node.MarkDead(); });
    if (_parent)
        _runtime.GetLifecycle().Bury(Detach());
}

void Node::DestroyChildren() {
    // Destroy takes each child out of _children, so the loop needs its own list. The pointers hold
    // because buried nodes are not freed until Sweep.
    std::vector<Node*> children;
    for (const auto& child : _children)
        children.push_back(child.get());
    for (Node* child : children)
        child->Destroy();
}

Node& Node::SetActive(bool active) {
    if (_activeSelf == active)
        return *this;
    _activeSelf = active;
    // A layout skips children that are switched off, so the siblings may move even if this node's
    // place in an inactive tree leaves _active as it was.
    if (_parent && _parent->_layout)
        Relayout();
    RefreshActive();
    return *this;
}

void Node::Redraw() const {
    // Counted while inactive too, so that a cached drawing is known to be out of date when the
    // node comes back.
    ++_looks;
    if (_active)
        _runtime.RequestDraw();
}

void Node::Relayout() const {
    _runtime.RequestLayout();
    Redraw();
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    // On an inactive node nothing is queued; the component is reported by SpreadActive once the
    // node becomes active.
    if (_active)
        _runtime.GetLifecycle().AddPending(*component);
    _components.push_back(std::move(component));
    Relayout();
}

void Node::Remove(Component& component) {
    if (component._dying)
        return;
    _runtime.GetLifecycle().End({&component});
    // The plain pointers go before the component is buried, or they would dangle after Sweep.
    std::erase_if(_graphics, [&](const Graphic* graphic) { return graphic == &component; });
    if (_layout == &component)
        _layout = nullptr;
    if (_content == dynamic_cast<Content*>(&component))
        _content = nullptr;
    _runtime.GetLifecycle().Bury(Take(_components, component));
    Relayout();
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
    Relayout();
}

std::unique_ptr<Node> Node::Detach() {
    _parent->Relayout();
    // The exchange clears _parent before the node leaves the old parent's list, which is why
    // Relayout had to be called first. The caller becomes the owner.
    return Take(std::exchange(_parent, nullptr)->_children, *this);
}

// The whole subtree changes first and the hooks run afterwards, so each of them sees a settled tree.
void Node::RefreshActive() {
    const bool wasActive = _active;
    std::vector<Component*> changed;
    SpreadActive(_parent && _parent->_active, changed);
    if (_active == wasActive)
        return;
    _runtime.RequestDraw();
    _runtime.GetLifecycle().Refresh(std::move(changed));
}

void Node::SpreadActive(bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && _activeSelf && !_dying;
    // An unchanged node ends the descent, because its children depend only on it and their own
    // switches. Closing a screen thus skips a panel that was already off.
    if (active == _active)
        return;
    _active = active;
    for (const auto& component : _components)
        changed.push_back(component.get());
    for (const auto& child : _children)
        child->SpreadActive(active, changed);
}

void Node::CollectComponents(std::vector<Component*>& all) const {
    for (const auto& component : _components)
        all.push_back(component.get());
    for (const auto& child : _children)
        child->CollectComponents(all);
}

void Node::MarkSubtree(void (*mark)(Node&)) {
    mark(*this);
    for (const auto& child : _children)
        child->MarkSubtree(mark);
}

}  // namespace engine
