#pragma once

// The components that other headers hold Refs to.
namespace engine {
class Animator;
class Button;
class Collider;
class Cube;
class Image;
class InputField;
class Node;
class Particles;
class ScrollView;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine
