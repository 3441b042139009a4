#pragma once

#include <functional>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 44100;

// One sound of an instrument: its length, and its level at each time from its start.
struct Voice {
    double seconds;
    std::function<double(double)> level;
};

// A mono recording that voices are mixed into.
class Clip {
public:
    // Whatever rings past the end of a loop comes back at its start, which hides the seam.
    enum class Kind { Once, Loop };

    explicit Clip(double seconds, Kind kind = Kind::Once);

    void Add(double start, double gain, const Voice& voice);
    void AddEcho(double delay, double gain);
    // Scales the loudest sample to `peak` and, unless this is a loop, fades the tail out.
    void Finish(double peak);

    const std::vector<float>& GetSamples() const { return _samples; }

private:
    void Mix(size_t index, double level);

    std::vector<float> _samples;
    Kind _kind;
};

}  // namespace sounds
