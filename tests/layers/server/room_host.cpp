#include <core/wallet/store.h>
