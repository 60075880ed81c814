/* A plain C program linked with the library objects. */
#include <stdio.h>

#include <vornapi/vornapi.h>

int main(void)
{
    uint32_t value = 0;
    if (EApiLibInitialize() != EAPI_STATUS_SUCCESS)
        return 1;
    if (EApiBoardGetValue(EAPI_ID_BOARD_PNPID_VAL, &value) != EAPI_STATUS_SUCCESS || value != 0x4E5A)
        return 2;
    if (EApiLibUnInitialize() != EAPI_STATUS_SUCCESS)
        return 3;
    printf("pnpid 0x%04x\n", (unsigned)value);
    return 0;
}
