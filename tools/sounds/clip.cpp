/*
 * Mixes voices into a buffer of samples whose length is fixed when the clip is made. Add and
 * AddEcho both write through Mix, which decides what becomes of sound past the end. Finish comes
 * last, as it scales by the loudest sample of the whole mix.
 */
#include "clip.h"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

// Long enough to keep the edge of a voice from clicking, too short to hear.
constexpr double kAttack = 0.002;
constexpr double kRelease = 0.02;

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

}  // namespace

Clip::Clip(double seconds, Kind kind) : _samples(SampleCount(seconds)), _kind(kind) {}

void Clip::Add(double start, double gain, const Voice& voice) {
    for (size_t i = 0; i < SampleCount(voice.seconds); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // The smallest of the three wins: 0.001 s after the start the edge is 0.5, and 0.01 s
        // before the end it is 0.5 again.
        const double edge = std::min({1.0, time / kAttack, (voice.seconds - time) / kRelease});
        Mix(SampleCount(start) + i, gain * edge * voice.level(time));
    }
}

void Clip::AddEcho(double delay, double gain) {
    // Copied first, or the echo would pick up its own output and repeat.
    const std::vector<float> dry = _samples;
    for (size_t i = 0; i < dry.size(); ++i)
        Mix(i + SampleCount(delay), gain * dry[i]);
}

void Clip::Finish(double peak) {
    const float loudest = std::abs(std::ranges::max(_samples, {}, [](float s) { return std::abs(s); }));
    for (size_t i = 0; i < _samples.size(); ++i) {
        const double left = static_cast<double>(_samples.size() - i) / kSampleRate;
        // Falls over the last 0.04 s, so 0.02 s before the end half is left.
        const double fade = _kind == Kind::Loop ? 1.0 : std::min(1.0, left / (2 * kRelease));
        _samples[i] *= static_cast<float>(fade * peak / loudest);
    }
}

void Clip::Mix(size_t index, double level) {
    // A loop wraps the index round to its start, while a single clip drops what lies past its end.
    if (_kind == Kind::Loop || index < _samples.size())
        _samples[index % _samples.size()] += static_cast<float>(level);
}

}  // namespace sounds
