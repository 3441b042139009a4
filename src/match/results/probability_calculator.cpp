/*
 * Draws an index by weight against a running sum, and checks a percentage against a whole-number
 * draw.
 */
#include "match/results/probability_calculator.h"

#include <numeric>

#include "engine/core/random.h"

namespace Zuvo::Dadova {

int ProbabilityCalculator::Calculate(const std::vector<int>& probabilityList) {
    const double drawn =
        engine::Random::Value() * std::reduce(probabilityList.begin(), probabilityList.end(), 0.0);
    double sum = 0;
    for (int i = 0; i < std::ssize(probabilityList); ++i) {
        sum += probabilityList[i];
        // The strict comparison passes over a zero weight: weights {0, 3} with a draw of 0 give
        // index 1.
        if (sum > drawn)
            return i;
    }
    return std::ssize(probabilityList) - 1;
}

bool IsChanceMet(float percent) {
    return engine::Random::Int(0, 100) < percent;
}

}  // namespace Zuvo::Dadova
