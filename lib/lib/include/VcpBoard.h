// The steps every board-support function of the vehicle-computer families
// shares: the RV820B model gate and the turn of an MCU interface result into
// an EAPI status.
#pragma once

#include "DbgChk.h"
#include "EApiInitLib.h"

namespace vorn {

// The model gate against the RV820B, traced under `traced`.
inline bool vcpBoard(const char *traced) { return modelGate(MODEL_NAME_RV820B, traced); }

// 0 gives EAPI_STATUS_SUCCESS; anything else is traced as
// "<traced>() ERROR ret_mcui_err: <ret>" and gives EAPI_STATUS_ERROR.
inline uint32_t vcpMcuiStatus(const char *traced, int ret)
{
    if (ret == 0)
        return EAPI_STATUS_SUCCESS;
    LOGFILE("%s() ERROR ret_mcui_err: %d\n", traced, ret);
    return EAPI_STATUS_ERROR;
}

}  // namespace vorn
