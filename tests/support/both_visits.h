#pragma once

#include "support/game_test.h"

// Home's managers are kept while its views are built anew, so a test of a feature of Home runs on the first
// visit and again on the visit after a match.
template <class Fixture>
class BothVisits : public Fixture, public testing::WithParamInterface<bool> {
public:
    void Arrive() {
        this->GoHome();
        if (GetParam())
            this->PlayAndQuitAMatch();
    }
};

#define ON_BOTH_VISITS(suite)                          \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Bool(), \
                             [](const auto& visit) { return visit.param ? "AfterAMatch" : "FirstVisit"; })
