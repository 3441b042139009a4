#pragma once

#include "core/behaviour.h"
#include "engine/core/task.h"

namespace Zuvo::Dadova {

// A developer's aid: fetches the tuning sheet from a web service and logs it.
class DataSyncher : public CustomBehaviour {
public:
    std::string serviceUrl;

    void OnDataFetch() { StartTask(Fetch()); }

private:
    Task Fetch();
};

}  // namespace Zuvo::Dadova
