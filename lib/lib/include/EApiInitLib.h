// Library lifecycle, the board model and the model gate.
#pragma once

#include <stdbool.h>
#include <stdint.h>

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// Initialized is read and written with atomic operations
// (vorn::isInitialized below); EApiLibInitialize and EApiLibUnInitialize
// change it one at a time. ModelName is replaced whole by EApiInitLib and
// read through EApiGetModelName, both under the model's lock.
extern int Initialized;
extern char ModelName[128];

extern const char MODEL_NAME_RV820B[];
extern const char MODEL_NAME_LN5Q_SB_K[];
extern const char MODEL_NAME_RG640C[];
extern const char MODEL_NAME_WREN_CORE_K[];
extern const char MODEL_NAME_WREN_3_3L[];
extern const char MODEL_NAME_WREN_CORE_M[];
extern const char MODEL_NAME_WREN_L[];

bool checkEnableLogFile(void);
uint32_t EApiInitLib(void);
uint32_t EApiUninitLib(void);
uint32_t EApiGetModelName(char *pBuffer, uint32_t *pBufLen);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
namespace vorn {
// The model gate: true when the board is `model` (letter case ignored).
// Otherwise traces "<tracedName>() ERROR iRet:%d, modelName:%s\n" and
// returns false; the caller then returns EAPI_STATUS_UNSUPPORTED.
bool modelGate(const char *model, const char *tracedName);

// True while the library is initialised (an atomic read of Initialized).
inline bool isInitialized() { return __atomic_load_n(&Initialized, __ATOMIC_ACQUIRE) != 0; }
}  // namespace vorn
#endif
