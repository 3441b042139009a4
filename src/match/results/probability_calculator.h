#pragma once

#include <vector>

namespace Zuvo::Dadova {

struct ProbabilityCalculator {
    // Draws an index in proportion to its weight; the last one when all the weights are 0.
    static int Calculate(const std::vector<int>& probabilityList);
};

// Draws a whole number from 0 to 99 and tells whether it is below the percent.
bool IsChanceMet(float percent);

}  // namespace Zuvo::Dadova
