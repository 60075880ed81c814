// Emulation layer of the board information.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// An entry holds a pointer and not the text itself, so the text must outlive its use through the
// table.
typedef struct StringLookupTbl_s {
    EApiId_t Id;
    char *StringPtr;
} StringLookupTbl_t;

typedef struct ValueLookupTbl_s {
    EApiId_t Id;
    uint32_t Value;
} ValueLookupTbl_t;

// The bounds are part of the declarations, so a row added to either table means changing the
// number here too.
extern StringLookupTbl_t StringLookup[7];
extern ValueLookupTbl_t ValueLookup[21];

EApiStatus_t EApiBoardGetStringAEmul(EApiId_t Id, char *pBuffer, uint32_t *pBufLen);
EApiStatus_t EApiBoardGetValueEmul(EApiId_t Id, uint32_t *pValue);
EApiStatus_t EApiBoardSetValueEmul(EApiId_t Id, uint32_t Value);

#ifdef __cplusplus
}
#endif
