/*
 * Holds rows of prices and finds one by its place in the list or by its number.
 */
#pragma once

#include <string>
#include <vector>

#include "core/json/record.h"

namespace Zuvo::FortuneRoom {

struct CostData {
    std::string FindFault() const { return cost < 0 ? "a cost cannot be negative" : ""; }

    int number = 0;
    int cost = 0;
};
BOOST_DESCRIBE_STRUCT(CostData, (), (number, cost))

// A ladder of gem prices. Off the ladder, the last price holds.
struct CostSO {
    // The list needs at least one row, since back() on an empty vector is undefined. With costs
    // 10, 20 and 40, index 1 gives 20, while 5 and -1 both give 40.
    int GetCostByIndex(int index) const {
        return (index >= 0 && index < std::ssize(costDataList) ? costDataList[index] : costDataList.back())
            .cost;
    }

    int GetCostByNumber(int number) const {
        // Where a number occurs twice, the first row wins.
        for (const CostData& row : costDataList) {
            if (row.number == number)
                return row.cost;
        }
        return costDataList.back().cost;
    }

    std::vector<CostData> costDataList;
};
BOOST_DESCRIBE_STRUCT(CostSO, (), (costDataList))

}  // namespace Zuvo::FortuneRoom
