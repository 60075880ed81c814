// Board-support layer of the GPIO: the RG640C digital-I/O expander.
#pragma once

#include "LayerCalls.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct GPIOIDMappingsTbl_s {
    const EApiId_t Id;
    const uint32_t InputMask;   // bits that can be inputs
    const uint32_t OutputMask;  // bits that can be outputs
} GPIOIDMappingsTbl_t;

extern const GPIOIDMappingsTbl_t RG640C_DIOIDMapping[9];
// The active table and its row count: NULL and 0 until the first call on
// an RG640C.
extern const GPIOIDMappingsTbl_t *GPIOIDMapping;
extern uint32_t GPIOIDMapping_Size;

// 1: the board has the expander and its directions are set up; 0: another
// board; -1: the expander did not answer while its directions were checked.
int isDIOSupport(void);
// Reads expander register `cmd` into *value; the transfer status (the value
// is left untouched on failure).
VornGpioStatus_t readDIOValue(uint8_t cmd, uint32_t *value);

#define VORN_DECLARE(emul, board, params) VornGpioStatus_t board params;
VORN_GPIO_CALLS(VORN_DECLARE)
#undef VORN_DECLARE

#ifdef __cplusplus
}
#endif
