#include "../../match/rules.h"
