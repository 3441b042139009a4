#pragma once

#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// The busy overlay, shown while a connection is made or an ad is fetched.
class BufferingView : public BaseView {};

}  // namespace Zuvo::Dadova
