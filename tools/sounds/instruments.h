#pragma once

#include "clip.h"

// Pitches are MIDI note numbers: 60 is middle C and 12 make an octave.
namespace sounds {

Voice Marimba(double pitch);
Voice Bell(double pitch);
Voice Pluck(double pitch);
Voice Bass(double pitch, double seconds);
Voice Pad(double pitch, double seconds);
Voice Horn(double pitch, double seconds);
// A whistle that slides between two pitches as it dies away.
Voice Glide(double from, double to, double seconds);
// Something small and hard striking wood.
Voice Knock(double pitch);
Voice Drum();
Voice Shaker();
// Air rushing past; `brightness` runs from 0 (a rumble) to 1 (a hiss).
Voice Swish(double seconds, double brightness);

}  // namespace sounds
