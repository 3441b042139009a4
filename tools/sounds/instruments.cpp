/*
 * Makes the voices that clips are mixed from, each a length and a function that computes the level
 * at a time. Struck sounds are sums of fading sine waves, Pad, Horn and Glide shape a sine of
 * their own, and Shaker and Swish filter noise. The noise voices keep state between calls, so
 * their level must be asked once for each sample, in order.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

struct Partial {
    double ratio;
    double gain;
    double decay;  // per second
};

// Pitch 69 is 440 Hz and 12 more doubles it, so 81 is 880 Hz.
double Hertz(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

Voice Struck(double pitch, double seconds, std::vector<Partial> partials) {
    return {seconds, [hertz = Hertz(pitch), partials = std::move(partials)](double t) {
                double level = 0;
                for (const auto& [ratio, gain, decay] : partials) {
                    // A partial at or above half the sample rate would fold back as a false lower
                    // tone. At pitch 100, about 2637 Hz, a ratio of 9.8 gives some 25,800 Hz and
                    // is left out.
                    if (hertz * ratio < kSampleRate / 2.0)
                        level += gain * std::exp(-decay * t) * std::sin(kTurn * hertz * ratio * t);
                }
                return level;
            }};
}

// The raw generator gives the same noise with every standard library; its distributions do not.
double Noise(std::minstd_rand& random) {
    return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
}

}  // namespace

Voice Marimba(double pitch) {
    return Struck(pitch, 0.8, {{1, 1, 7}, {4, 0.22, 24}, {9.8, 0.05, 60}});
}

Voice Bell(double pitch) {
    return Struck(pitch, 1.4, {{1, 1, 4}, {2, 0.3, 6}, {3.01, 0.14, 9}, {5.4, 0.06, 16}});
}

Voice Pluck(double pitch) {
    return Struck(pitch, 0.9, {{1, 1, 6}, {2, 0.5, 9}, {3, 0.28, 13}, {4, 0.12, 18}, {5, 0.07, 26}});
}

Voice Bass(double pitch, double seconds) {
    return Struck(pitch, seconds, {{1, 1, 2.5}, {2, 0.4, 5}, {3, 0.14, 9}});
}

Voice Pad(double pitch, double seconds) {
    return {seconds, [seconds, hertz = Hertz(pitch)](double t) {
                const double phase = kTurn * hertz * t;
                // Half a sine wave over the length: silent at both ends, loudest in the middle.
                // The second tone, 0.4 % higher, beats slowly against the first, 1.76 times a
                // second at 440 Hz.
                return std::sin(kTurn / 2 * t / seconds) *
                       (std::sin(phase) + 0.5 * std::sin(phase * 1.004) + 0.15 * std::sin(2 * phase));
            }};
}

Voice Horn(double pitch, double seconds) {
    return {seconds, [seconds, hertz = Hertz(pitch)](double t) {
                const double phase = kTurn * hertz * t + 0.5 * std::sin(kTurn * 5.5 * t);
                const double swell = std::min({1.0, t / 0.03, (seconds - t) / 0.1});
                // The swell also drives the modulation, so the tone grows brighter as it grows
                // louder.
                return swell * std::sin(phase + 1.3 * swell * std::sin(phase));
            }};
}

Voice Glide(double from, double to, double seconds) {
    // The frequency changes by the same ratio in equal times, and the phase below is its integral.
    // The two pitches must differ, as that integral divides by the rate.
    const double rate = std::log(Hertz(to) / Hertz(from)) / seconds;
    return {seconds, [=](double t) {
                return (1 - t / seconds) * std::sin(kTurn * Hertz(from) * std::expm1(rate * t) / rate);
            }};
}

Voice Knock(double pitch) {
    return Struck(pitch, 0.1, {{1, 1, 70}, {1.59, 0.6, 95}, {2.43, 0.5, 130}, {3.9, 0.3, 200}});
}

Voice Drum() {
    return Glide(50, 28, 0.16);
}

Voice Shaker() {
    return {0.08, [random = std::minstd_rand(7), last = 0.0](double t) mutable {
                const double previous = std::exchange(last, Noise(random));
                // The difference of neighbouring noise values weakens the low frequencies and
                // leaves a hiss.
                return (last - previous) * std::min(1.0, t / 0.01) * std::exp(-55 * t);
            }};
}

Voice Swish(double seconds, double brightness) {
    return {seconds, [=, random = std::minstd_rand(11), level = 0.0](double t) mutable {
                const double swell = std::sin(kTurn / 2 * t / seconds);
                // A low-pass filter that opens towards the middle of the sound and closes again.
                // The fixed seed gives the same noise for each new voice.
                level += (Noise(random) - level) * brightness * swell;
                return level * swell;
            }};
}

}  // namespace sounds
