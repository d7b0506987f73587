#pragma once

// All that the header of a system needs: the lifecycle interfaces, the signal views, VESK_INJECT and VESK_ORDER.

#include "veskframework/Ordering/Attributes/VeskOrderAttributes.h"
#include "veskframework/Pools/VeskNfSignalPool.h"
#include "veskframework/Pools/VeskSignalPool.h"
#include "veskframework/Reflection/VeskDescribe.h"
#include "veskframework/Systems/IVeskSystem.h"
