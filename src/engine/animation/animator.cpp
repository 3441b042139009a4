/*
 * Plays one clip at a time by handing its pose function a progress. Play picks the clip, rewinds
 * the time and turns frame updates on. OnUpdate then advances the time and poses until the repeats
 * are used up, when it turns the updates off and starts the clip's successor, if any.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

Animator& Animator::AddClip(Clip clip) {
    _clips.push_back(std::move(clip));
    return *this;
}

Animator& Animator::AddDefaultClip(Clip clip) {
    _default = static_cast<int>(_clips.size());
    return AddClip(std::move(clip));
}

int Animator::Find(std::string_view name) const {
    const auto clip = std::ranges::find(_clips, name, &Clip::name);
    return clip == _clips.end() ? -1 : static_cast<int>(clip - _clips.begin());
}

float Animator::GetClipLength(std::string_view name) const {
    const int index = Find(name);
    return index < 0 ? 0 : _clips[index].length;
}

void Animator::Play(std::string_view name) {
    const int index = Find(name);
    if (index < 0)
        return Log::Error(GetNode().GetPath() + " has no clip named " + std::string(name));
    _current = index;
    _elapsed = 0;
    _playing = true;
    SetUpdating(true);
    Pose(0);
}

void Animator::Stop() {
    _playing = false;
    SetUpdating(false);
}

std::string Animator::GetState() const {
    return _current < 0 ? "" : _clips[_current].name;
}

void Animator::OnEnable() {
    // A clip that was started before the animator was enabled is not replaced.
    if (_default >= 0 && !_playing)
        Play(_clips[_default].name);
}

void Animator::OnUpdate() {
    const Clip& clip = _clips[_current];
    _elapsed += Time::Delta() * _speed;
    if (clip.repeats == kForever && clip.length > 0)
        _elapsed = std::fmod(_elapsed, clip.length);
    // With a length of 0.5 and 3 repeats the end is 1.5, so at 1.2 the progress is 0.2 / 0.5 =
    // 0.4. A length of 0 fails this test and goes straight to the final pose.
    if (_elapsed < clip.length * static_cast<float>(std::abs(clip.repeats)))
        return Pose(std::fmod(_elapsed, clip.length) / clip.length);
    Stop();
    Pose(1);
    // The final pose may itself have disabled the animator.
    if (!clip.next.empty() && IsActiveAndEnabled())
        Play(clip.next);
}

void Animator::Pose(float progress) {
    if (_clips[_current].pose)
        _clips[_current].pose(GetNode(), progress);
}

}  // namespace engine
