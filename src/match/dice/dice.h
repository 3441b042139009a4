#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// What a developer asks the next rolls to show; the scene's library has it when the developer panel is there.
class IRequestedFaces {
public:
    // The face typed for that die; none leaves the die to chance.
    virtual std::optional<int> GetRequestedFace(int die) const = 0;

protected:
    ~IRequestedFaces() = default;
};

// The pair of dice that a player taps on their panel.
class Dice : public CustomBehaviour {
public:
    static constexpr int kNoOfDices = kDicePerRoll;

    Ref<Collider> tapArea;

    void Init() { Disable(); }
    void Enable();
    void Disable();
    bool IsTappable() const;

    void OnMouseUp();
    // Rolls for the active seat.
    void Roll();
    // The same with given values, for the scripted first match.
    void Roll(const std::vector<int>& rolls);
    static int GetRandomIndex();
    // The number from 1 to 6 that the text spells, if it does.
    static std::optional<int> ParseValue(const std::string& text);
    // The values of a roll: what the weighting forces, then what a developer asks for, then chance.
    static std::vector<int> FillRolls();
};

}  // namespace Zuvo::Dadova
