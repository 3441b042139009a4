#include <gmock/gmock.h>

#include "match/dice/dice_roller.h"
#include "match_test.h"
#include "sim/rules_check.h"

namespace Zuvo::Dadova {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class RulesCheckTest : public MatchTest {};

// The simulator's check of the game against the rules value says nothing while both agree, and names the
// difference once the scene holds what the rules did not make.
TEST_F(RulesCheckTest, NamesWhereTheGameLeavesTheRules) {
    GoHome();
    Load(SavedMatch({{"Red", {10}}, {"Yellow", {}}}));
    sim::RulesCheck check;
    check.Attach();
    EXPECT_THAT(check.Compare(), IsEmpty());
    Play("roll 6 1; move 0 6; offers 0:1");
    EXPECT_THAT(check.Compare(), IsEmpty());

    InScene<DiceRoller>().rollAmounts.push_back(3);
    EXPECT_THAT(check.Compare(), Contains(HasSubstr("differs from the rules'")));
}

}  // namespace
}  // namespace Zuvo::Dadova
