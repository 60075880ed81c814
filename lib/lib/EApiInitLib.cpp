// Library initialisation, the board model and the model gate.
#include "EApiInitLib.h"

#include <errno.h>
#include <string.h>
#include <strings.h>

#include "DbgChk.h"
#include "LogLine.h"
#include "Mutex.h"
#include "Paths.h"
#include "Process.h"

namespace {

// ModelName is written and read whole under this lock, so a call that runs
// while another thread initialises the library again sees the model before
// or after, never a half-cleared one.
pthread_mutex_t modelMutex = PTHREAD_MUTEX_INITIALIZER;

// Replaces ModelName with `model` (NUL-terminated within its 128 bytes).
void publishModel(const char (&model)[sizeof ModelName])
{
    vorn::MutexGuard g(modelMutex);
    memcpy(ModelName, model, sizeof ModelName);
    ModelName[sizeof ModelName - 1] = '\0';
}

}  // namespace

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
    FILE *stream = vorn::openLogBySizeRule(vorn::kLibLogPath);
    if (stream == NULL)
        printf("Cannot create log file in %s; errno:%d\n", vorn::kLibLogPath, errno);
    vorn::setLogStream(stream);
}

uint32_t EApiInitLib(void)
{
    // The model is read into a buffer of its own and then replaces
    // ModelName at once (cleared and filled in one step).
    char model[sizeof ModelName] = {};
    openLog();
    DebugMsg("#\n# Embedded API EApi\n# Version %u.%u\n# Lib Version %u.%u.%u\n#\n", 1u, 0u, 1u,
             0u, 0u);
    if (!vorn::fileReadable(kModelFile)) {
        publishModel(model);
        return 0;
    }
    // A pipe that cannot be started leaves ModelName empty; the model line
    // is written all the same.
    if (!vorn::readFirstLine("cat /proc/device-tree/model", model, sizeof model))
        DebugMsg("ERROR on fModel:NULL\n");
    publishModel(model);
    DebugMsg("ModelName: %s\n", model);
    return 0;
}

uint32_t EApiUninitLib(void)
{
    DebugMsg("#\n# Embedded API EApi\n# Exit \n#\n");
    vorn::closeLogStream();
    return 0;
}

uint32_t EApiGetModelName(char *pBuffer, uint32_t *pBufLen)
{
    if (pBuffer == NULL || pBufLen == NULL || *pBufLen == 0)
        return 0xFFFFFFFF;
    vorn::MutexGuard g(modelMutex);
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
