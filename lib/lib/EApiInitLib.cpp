// Library initialisation, the board model and the model gate.
#include "EApiInitLib.h"

#include <errno.h>
#include <string.h>
#include <strings.h>

#include "DbgChk.h"
#include "LogLine.h"
#include "Paths.h"
#include "Process.h"

extern "C" {

int Initialized = 0;
char ModelName[128];

const char MODEL_NAME_RV820B[] = "VORN RV820B";
const char MODEL_NAME_LN5Q_SB_K[] = "VORN LN5Q-SB-K";
const char MODEL_NAME_RG640C[] = "VORN RG640C";
const char MODEL_NAME_WREN_CORE_K[] = "VORN Wren Core K";
const char MODEL_NAME_WREN_3_3L[] = "VORN Wren panel 3/3L";
const char MODEL_NAME_WREN_CORE_M[] = "VORN Wren Core M";
const char MODEL_NAME_WREN_L[] = "VORN Wren Panel (L)";

static const char kModelFile[] = "/proc/device-tree/model";

bool checkEnableLogFile(void)
{
    return vorn::fileReadable(vorn::kDebugSettingPath);
}

static void openLog(void)
{
    if (!checkEnableLogFile())
        return;
    OutputStream = vorn::openLogBySizeRule(vorn::kLibLogPath);
    if (OutputStream == NULL)
        printf("Cannot create log file in %s; errno:%d\n", vorn::kLibLogPath, errno);
}

uint32_t EApiInitLib(void)
{
    memset(ModelName, 0, sizeof ModelName);
    openLog();
    DebugMsg("#\n# Embedded API EApi\n# Version %u.%u\n# Lib Version %u.%u.%u\n#\n", 1u, 0u, 1u,
             0u, 0u);
    if (!vorn::fileReadable(kModelFile))
        return 0;
    // A pipe that cannot be started leaves ModelName empty; the model line
    // is written all the same.
    if (!vorn::readFirstLine("cat /proc/device-tree/model", ModelName, sizeof ModelName))
        DebugMsg("ERROR on fModel:NULL\n");
    DebugMsg("ModelName: %s\n", ModelName);
    return 0;
}

uint32_t EApiUninitLib(void)
{
    DebugMsg("#\n# Embedded API EApi\n# Exit \n#\n");
    if (OutputStream != NULL) {
        fclose(OutputStream);
        OutputStream = NULL;
    }
    return 0;
}

uint32_t EApiGetModelName(char *pBuffer, uint32_t *pBufLen)
{
    if (pBuffer == NULL || pBufLen == NULL || *pBufLen == 0)
        return 0xFFFFFFFF;
    uint32_t needed = static_cast<uint32_t>(strlen(ModelName)) + 1;
    uint32_t given = *pBufLen;
    *pBufLen = needed;
    if (given < needed)
        return 0xFFFFFFFE;
    memcpy(pBuffer, ModelName, needed);
    return 0;
}

}  // extern "C"

namespace vorn {

bool modelGate(const char *model, const char *tracedName)
{
    char name[128] = {};
    uint32_t len = sizeof name;
    uint32_t iRet = EApiGetModelName(name, &len);
    if (strcasecmp(name, model) == 0)
        return true;
    LOGFILE("%s() ERROR iRet:%d, modelName:%s\n", tracedName, static_cast<int>(iRet), name);
    return false;
}

}  // namespace vorn
