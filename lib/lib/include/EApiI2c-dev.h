// The i2c-dev transaction helper: one write message, optionally followed by
// a read message from the same device, issued in one I2C_RDWR call so the
// read follows the write with a repeated start.
#pragma once

#include <stdint.h>
#include <sys/ioctl.h>

#include <linux/i2c-dev.h>
#include <linux/i2c.h>

// Issues the transaction on `fd`. `*pNmsgs` receives the number of messages
// sent (1 or 2); the result is the ioctl's: the number of messages done, or
// negative on failure. A write length of 0 gives an address-only write.
static inline int i2c_access(int fd, uint8_t LclAddr, uint8_t *pWBuffer, uint16_t WriteLen,
                             uint8_t *pRBuffer, uint16_t ReadLen, int *pNmsgs)
{
    struct i2c_msg msgs[2];
    msgs[0].addr = LclAddr;
    msgs[0].flags = 0;
    msgs[0].len = WriteLen;
    msgs[0].buf = pWBuffer;
    int nmsgs = 1;
    if (ReadLen != 0) {
        msgs[1].addr = LclAddr;
        msgs[1].flags = I2C_M_RD;
        msgs[1].len = ReadLen;
        msgs[1].buf = pRBuffer;
        nmsgs = 2;
    }
    struct i2c_rdwr_ioctl_data data;
    data.msgs = msgs;
    data.nmsgs = (uint32_t)nmsgs;
    *pNmsgs = nmsgs;
    return ioctl(fd, I2C_RDWR, &data);
}
