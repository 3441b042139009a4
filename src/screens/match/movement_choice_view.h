#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "match/match_fwd.h"
#include "match/pawns/pawn_motion.h"

namespace Zuvo::Dadova {

class MoveAmount;

// A row of move buttons beside a pawn, one for each roll that it can use.
class MovementChoiceView : public CustomBehaviour, public IMoveChoices {
public:
    std::vector<Ref<MoveAmount>> moveAmounts;
    Vec2 offSet{};

    void SetView(IPawn& pawn, const std::vector<int>& rollAmounts) override;
    void ShowView() override;
    void HideView() override;
};

}  // namespace Zuvo::Dadova
