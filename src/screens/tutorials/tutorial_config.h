#pragma once

#include "services/config/base_config.h"

namespace Zuvo::Dadova {

// The remote switch for all tutorials.
struct TutorialConfigData {
    bool isTutorialActive = true;
};
BOOST_DESCRIBE_STRUCT(TutorialConfigData, (), (isTutorialActive))

class TutorialConfig : public RecordConfig<TutorialConfigData> {};

}  // namespace Zuvo::Dadova
