/*
 * Builds the short sound effects as finished clips. Each is a list of hits, which are voices with
 * a start and a gain, written out by hand or made by Run and Tumble and joined with the plus
 * operator. Effect then mixes the list into a clip of the given length and scales it to its peak.
 * Times are in seconds from the start of the clip, and the gains count only relative to one
 * another, because the scaling comes after the mix.
 */
#include "catalogue.h"
#include "instruments.h"

namespace sounds {
namespace {

struct Hit {
    double start;
    double gain;
    Voice voice;
};
using Hits = std::vector<Hit>;

Hits operator+(Hits first, const Hits& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Notes of one instrument, `gap` seconds apart.
Hits Run(Voice (*instrument)(double), double start, double gap, const std::vector<double>& pitches) {
    // Each note has gain 0.6 and rings for its instrument's full length, so close notes overlap. A
    // gap of 0 would sound them all at once.
    Hits hits;
    for (double pitch : pitches) {
        hits.push_back({start, 0.6, instrument(pitch)});
        start += gap;
    }
    return hits;
}

// Two dice bouncing: the knocks come closer together and grow fainter.
Hits Tumble() {
    Hits hits;
    for (int die = 0; die < 2; ++die) {
        // The second die starts 0.04 s later and with a shorter gap, 0.115 s against 0.13 s, so
        // the two never fall into step.
        double time = 0.04 * die;
        double gap = 0.13 - 0.015 * die;
        // The first die knocks at 0, 0.13 and about 0.237 s, while its gain drops from 1 to 0.3
        // over the eight bounces. The remainder scatters the pitch: 80, 85, 83, 81, 86, 84, 82,
        // 80.
        for (int bounce = 0; bounce < 8; ++bounce, time += gap, gap *= 0.82)
            hits.push_back({time, 1 - 0.1 * bounce, Knock(80 + 4 * die + bounce * 5 % 7)});
    }
    return hits;
}

// The length is a hard limit: a voice that rings longer is cut there, and the fade in Finish keeps
// the cut from clicking.
Clip Effect(double seconds, double peak, const Hits& hits) {
    Clip clip(seconds);
    for (const Hit& hit : hits)
        clip.Add(hit.start, hit.gain, hit.voice);
    clip.Finish(peak);
    return clip;
}

}  // namespace

Catalogue MakeEffects() {
    // In the chest, the knocks at 0.7, 0.82 and 0.94 s lead into the faster run from 1.06 to 1.42
    // s, just ahead of the burst, so a change to one start or gap moves the others out of line.
    // The horns of the joker follow one another without a gap, and the last ends at 1.38 s of 1.4.
    return {
        {"clicked", Effect(0.12, 0.4, {{0, 1, Glide(74, 86, 0.06)}, {0, 0.4, Knock(84)}})},
        {"popup", Effect(0.4, 0.4, {{0, 0.8, Glide(60, 79, 0.14)}, {0.08, 0.6, Marimba(84)}})},
        {"card_distribution", Effect(0.25, 0.45, {{0, 1, Swish(0.14, 0.5)}, {0.12, 0.5, Knock(77)}})},
        // In step with the reveal: the chest lands, rattles ever faster, and bursts at 1.5 s.
        {"chest", Effect(3, 0.7,
                         Hits{{0.2, 1, Drum()}, {0.2, 0.8, Knock(50)}, {0.41, 0.4, Knock(53)}} +
                             Run(Knock, 0.7, 0.12, {53, 55, 57}) +
                             Run(Knock, 1.06, 0.06, {58, 60, 62, 64, 65, 67, 69}) +
                             Hits{{1.05, 0.8, Swish(0.6, 0.2)}, {1.5, 1, Drum()}, {1.5, 0.3, Pad(72, 1.3)}} +
                             Run(Bell, 1.5, 0.06, {72, 76, 79, 84, 88, 91, 96}))},
        {"gem_collection", Effect(1.0, 0.5, Run(Bell, 0, 0.055, {88, 95, 91, 96, 93, 100}))},
        {"star", Effect(1.5, 0.55,
                        Run(Bell, 0, 0.09, {79, 84, 88}) + Run(Bell, 0.3, 0.01, {84, 91, 96}) +
                            Hits{{0.2, 0.25, Pad(72, 1.1)}})},
        {"dice_roll", Effect(0.7, 0.6, Tumble())},
        {"player_turn", Effect(0.7, 0.4, Run(Marimba, 0, 0.11, {79, 84}))},
        {"point_for_kill",
         Effect(0.8, 0.5, Run(Pluck, 0, 0.07, {72, 76, 79, 84}) + Run(Bell, 0.28, 0, {91}))},
        {"token_kill", Effect(0.45, 0.75,
                              {{0, 1, Drum()},
                               {0, 0.7, Knock(64)},
                               {0, 1.2, Swish(0.12, 0.35)},
                               {0.02, 0.4, Glide(84, 55, 0.25)}})},
        {"token_reach_home", Effect(1.3, 0.55,
                                    {{0, 0.6, Horn(67, 0.14)},
                                     {0.13, 0.6, Horn(72, 0.14)},
                                     {0.26, 0.6, Horn(76, 0.14)},
                                     {0.39, 0.6, Horn(79, 0.55)},
                                     {0.39, 0.35, Horn(72, 0.55)},
                                     {0.39, 0.5, Bell(91)}})},
        {"token_return_to_start", Effect(1.2, 0.35, {{0.25, 1, Glide(86, 55, 0.9)}})},
        {"chest_drop",
         Effect(0.6, 0.7,
                {{0, 1, Drum()}, {0, 0.8, Knock(50)}, {0.15, 0.4, Knock(53)}, {0.16, 0.12, Bell(93)}})},
        {"joker", Effect(1.4, 0.5,
                         {{0, 1, Horn(58, 0.26)},
                          {0.26, 1, Horn(57, 0.26)},
                          {0.52, 1, Horn(56, 0.26)},
                          {0.78, 1, Horn(55, 0.6)}})},
        {"token_move", Effect(0.14, 0.4, {{0, 0.7, Glide(67, 76, 0.07)}, {0.01, 0.8, Knock(72)}})},
    };
}

}  // namespace sounds
