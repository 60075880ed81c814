// The steps every board-support function of the vehicle-computer families
// shares: the RV820B model gate and the turn of an MCU interface result into
// an EAPI status. Both trace under the function `func` (its __func__: the
// name with its first letter in lower case), so a function reads
//     TRACE(" WakeupType:0x%02x\n", WakeupType);
//     if (!vorn::vcpBoard(__func__))
//         return EAPI_STATUS_UNSUPPORTED;
//     return vorn::vcpMcuiStatus(__func__, mcui_wakeup_enable(...));
#pragma once

#include "DbgChk.h"
#include "EApiInitLib.h"

namespace vorn {

// The traced name of the function `func`: its first letter in lower case.
struct TracedName {
    char text[64];
    explicit TracedName(const char *func)
    {
        snprintf(text, sizeof text, "%c%s", tracedInitial(func), func[0] ? func + 1 : func);
    }
};

// The model gate against the RV820B, traced under the function `func`.
inline bool vcpBoard(const char *func) { return modelGate(MODEL_NAME_RV820B, TracedName(func).text); }

// 0 gives EAPI_STATUS_SUCCESS; anything else is traced as
// "<func>() ERROR ret_mcui_err: <ret>" and gives EAPI_STATUS_ERROR.
inline uint32_t vcpMcuiStatus(const char *func, int ret)
{
    if (ret == 0)
        return EAPI_STATUS_SUCCESS;
    TRACE_OF(func, " ERROR ret_mcui_err: %d\n", ret);
    return EAPI_STATUS_ERROR;
}

}  // namespace vorn
