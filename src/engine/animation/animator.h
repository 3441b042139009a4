#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace engine {

// A clip that repeats this often never ends. Keep it off screens that should come to rest.
inline constexpr int kForever = -1;

struct Clip {
    std::string name;
    float length = 1;
    // Poses the animator's node for a progress from 0 to 1. Other nodes are captured as Refs.
    std::function<void(Node& node, float t)> pose;
    int repeats = 1;
    // The clip that follows this one.
    std::string next;
};

// Plays named clips on its node, in scaled time. Disabling it holds the pose.
class Animator : public Component {
public:
    Animator() { SetUpdating(false); }

    Animator& AddClip(Clip clip);
    // Adds a clip that plays from its start whenever the animator is enabled.
    Animator& AddDefaultClip(Clip clip);
    const std::vector<Clip>& GetClips() const { return _clips; }
    // 0 when there is no such clip.
    float GetClipLength(std::string_view name) const;

    // From the start, posing at once. An unknown name is logged as an error.
    void Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return _playing; }
    // The clip that plays or that played last; empty before the first.
    std::string GetState() const;
    void SetSpeed(float speed) { _speed = speed; }

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    int Find(std::string_view name) const;
    void Pose(float progress);

    std::vector<Clip> _clips;
    int _default = -1;
    int _current = -1;
    float _elapsed = 0;
    float _speed = 1;
    bool _playing = false;
};

}  // namespace engine
