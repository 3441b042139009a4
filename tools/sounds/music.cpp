/*
 * Turns three tunes, written as chords and strings of note numbers, into looping clips keyed by
 * name. MakeMusic holds the scores and hands each to Play, which sizes a clip and walks the bars
 * once per lead instrument. AddBar mixes one bar into that clip, placing its notes by time in
 * seconds. Echo and the final level follow once all the notes are in.
 */
#include <array>
#include <sstream>

#include "catalogue.h"
#include "instruments.h"

namespace sounds {
namespace {

constexpr int kStepsPerBar = 8;

struct Bar {
    std::array<int, 3> chord;  // the root first
    const char* melody;        // a pitch, or "." for a rest, on each of the bar's eighths
};

// A tune is played twice, the lead changing instrument, so that the loop takes longer to wear thin.
struct Tune {
    double beatsPerMinute;
    double swing;  // how late the off-beats come, in eighths
    double peak;
    double drums;
    // Only instruments that take just a pitch fit here; Bass and Pad also need a length.
    std::array<Voice (*)(double), 2> leads;
    std::vector<Bar> bars;
};

void AddBar(Clip& clip, const Tune& tune, const Bar& bar, Voice (*lead)(double), double start) {
    // A beat is two eighths, so an eighth lasts 30 / bpm seconds: about 0.278 at 108.
    const double step = 30 / tune.beatsPerMinute;
    // Only odd eighths are delayed: with swing 0.2, eighth 1 starts at 1.2 steps and eighth 2 at
    // 2.
    const auto at = [&](int eighth) { return start + step * (eighth + eighth % 2 * tune.swing); };

    clip.Add(at(0), 0.55, Bass(bar.chord[0] - 12, 3 * step));
    // The chord's last entry is its fifth, so under kC the bass moves from 48 down to 43.
    clip.Add(at(4), 0.45, Bass(bar.chord[2] - 24, 3 * step));
    for (int pitch : bar.chord) {
        // Nine steps in an eight-step bar make the pad overlap the next chord.
        clip.Add(at(0), 0.05, Pad(pitch, 9 * step));
        clip.Add(at(2), 0.1, Pluck(pitch));
        clip.Add(at(6), 0.1, Pluck(pitch));
    }

    std::istringstream melody(bar.melody);
    std::string note;
    // The melody's tokens also drive the percussion, so a bar needs all eight, rests included: a
    // missing one loses its shaker, and a ninth would land in the next bar. A token other than "."
    // must start with a number, or std::stod throws.
    for (int eighth = 0; melody >> note; ++eighth) {
        if (note != ".")
            clip.Add(at(eighth), eighth % 2 ? 0.33 : 0.4, lead(std::stod(note)));
        clip.Add(at(eighth), tune.drums * (eighth % 2 ? 0.07 : 0.04), Shaker());
        if (eighth % 4 == 0)
            clip.Add(at(eighth), tune.drums * 0.35, Drum());
    }
}

Clip Play(const Tune& tune) {
    const double barSeconds = kStepsPerBar * 30 / tune.beatsPerMinute;
    // With 12 bars and two leads, home gets 24 bars of about 2.22 seconds, some 53.3 in all.
    Clip clip(barSeconds * static_cast<double>(tune.bars.size() * tune.leads.size()), Clip::Kind::Loop);
    double start = 0;
    for (auto lead : tune.leads) {
        for (const Bar& bar : tune.bars) {
            AddBar(clip, tune, bar, lead, start);
            start += barSeconds;
        }
    }
    // Three sixteenths of a bar is one and a half eighths, about 0.417 seconds at 108.
    clip.AddEcho(barSeconds * 3 / 16, 0.16);
    clip.Finish(tune.peak);
    return clip;
}

constexpr std::array kC{60, 64, 67}, kF{53, 57, 60}, kG{55, 59, 62}, kE{52, 56, 59}, kBFlat{58, 62, 65};
constexpr std::array kAMinor{57, 60, 64}, kDMinor{62, 65, 69}, kEMinor{52, 55, 59}, kGMinor{55, 58, 62};

}  // namespace

Catalogue MakeMusic() {
    const Tune home{108,
                    0.2,
                    0.45,
                    1,
                    {Marimba, Bell},
                    {{kC, "76 . 79 76 72 . 74 76"},
                     {kAMinor, "81 . 79 76 . . 72 ."},
                     {kF, "77 . 81 77 72 . 74 77"},
                     {kG, "79 . 74 . . 71 74 ."},
                     {kC, "76 79 84 . 79 . 76 ."},
                     {kEMinor, "83 . 79 76 . . 79 ."},
                     {kF, "81 . 77 81 84 . 81 ."},
                     {kG, "79 . . 77 74 . . ."},
                     {kAMinor, "72 . 76 . 81 . 79 76"},
                     {kF, "77 . . 72 69 . 72 ."},
                     {kG, "74 76 77 . 79 . 71 ."},
                     {kC, "72 . . . . . 67 ."}}};
    const Tune match{88,
                     0.12,
                     0.3,
                     0.45,
                     {Pluck, Marimba},
                     {{kF, "69 . . 72 . . 77 ."},
                      {kDMinor, "74 . . . 69 . . ."},
                      {kBFlat, "70 . . 74 . . 77 ."},
                      {kC, "76 . . . 72 . . ."},
                      {kF, ". . 81 . 79 . 77 ."},
                      {kAMinor, "76 . . 72 . . . ."},
                      {kGMinor, "74 . 70 . . 67 70 ."},
                      {kC, "72 . . . . . . ."},
                      {kBFlat, "77 . . 74 . . 70 ."},
                      {kF, "72 . . 69 . . . ."},
                      {kGMinor, "70 . 74 . 79 . 77 ."},
                      {kC, "76 . . . 67 . . ."}}};
    // The closing 64 66 68 climbs to the 69 that opens the tune, leading into the repeat.
    const Tune fortune{124,
                       0.33,
                       0.42,
                       0.9,
                       {Pluck, Bell},
                       {{kAMinor, "69 . 72 76 . 75 76 ."},
                        {kAMinor, "81 . 76 . 72 . 69 ."},
                        {kDMinor, "74 . 77 81 . 80 81 ."},
                        {kE, "80 . 76 . 71 . . ."},
                        {kF, "77 . 81 . 84 . 81 77"},
                        {kAMinor, "76 . 72 . 69 . 72 76"},
                        {kE, "71 . 76 . 80 . 83 ."},
                        {kAMinor, "81 . . . . 64 66 68"}}};
    return {{"home_background", Play(home)},
            {"core_game_play", Play(match)},
            {"hotplate_background", Play(fortune)}};
}

}  // namespace sounds
