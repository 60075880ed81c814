// Accelerometer register access through the MCU's Master Write-Read
// request, the G-sensor log switch and the retrying link forms.
//
// An accelerometer exchange never reads the MCU's status register: it
// writes the request, waits a fixed time and reads the response once. The
// MCU lock is held from the request to the last response read, so no other
// MCU exchange, from this process or another, can come in between.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "mcui_gsensor.h"
#include "mcui_gsensor_conv.h"
#include "mcui_gsensor_reply.h"
#include "protocol.h"

namespace {

using vorn::gsensor::isRegisterText;
using vorn::gsensor::Reply;

constexpr char kI2cPrefix[] = "/usr/sbin/i2ctransfer -y 3 ";
constexpr char kResponseRead[] = "/usr/sbin/i2ctransfer -y 3 w1@0x10 0x03 r33";
constexpr char kNextPartRead[] = "/usr/sbin/i2ctransfer -y 3 w1@0x10 0x09 r33";
constexpr char kBlockReadPrefix[] = "/usr/sbin/i2ctransfer -y 3 w8@0x10 0x02 0x06 0x06 0x52";

// Master Write-Read answers: netfn 0x06 + 1, command 0x52.
constexpr long kRespNetfn = 0x07;
constexpr long kMasterWriteRead = 0x52;

constexpr int kMaxBlock = 29;  // registers one response part can carry
constexpr int kImageSize = 64;

void sleepMs(int ms)
{
    if (ms > 0)
        usleep(static_cast<useconds_t>(ms) * 1000);
}

// One part of the image read: which reply bytes go where.
struct ImagePart {
    const char *line;
    long count;        // token 0
    int firstData;     // first data token
    int imageOffset;   // image byte of the first data token
    int bytes;         // data bytes of the part
};

constexpr ImagePart kImageParts[] = {
    {kResponseRead, 0x20, 6, 0, 27},
    {kNextPartRead, 0x20, 2, 27, 31},
    {kNextPartRead, 0x07, 2, 58, 6},
};

// The marker checks of each part beyond its count.
bool imagePartMarkers(int part, const Reply &r)
{
    switch (part) {
    case 0:
        return r.is(1, 0x00) && r.is(2, 0x01) && r.is(3, kRespNetfn) && r.is(4, kMasterWriteRead);
    case 1:
        return r.is(1, 0x00);
    default:
        return r.is(1, 0xFF);
    }
}

}  // namespace

extern "C" {

int mcui_gsensor_write_register(int length, const char *startAddress, const char *cmd)
{
    if (!isRegisterText(startAddress) || !isRegisterText(cmd))
        return -22;
    char line[128];
    snprintf(line, sizeof line, "%sw%d@0x10 0x02 0x%02x 0x06 0x52 0x00 0x30 0x00 %s %s", kI2cPrefix,
             length + 2, length, startAddress, cmd);
    LOG_DBG_GSENSOR("%s\n", line);

    vorn::McuLinkLock lock;
    int ret = lock.timedOut() ? MCU_LINK_CMD_FAILED : write_cmd(line);
    if (ret < 0)
        return ret;
    sleepMs(50);
    Reply reply;
    ret = reply.read(kResponseRead);
    if (ret < 0)
        return ret;
    LOG_DBG_GSENSOR("%s\n", reply.text);
    if (!reply.is(0, 3) || !reply.is(1, kRespNetfn) || !reply.is(2, kMasterWriteRead) || reply.count < 4)
        return -1;
    return static_cast<int>(reply.value(3));
}

int mcui_gsensor_read_registers(unsigned char **retData, int length, const char *startAddress,
                                int mSec)
{
    if (length < 1 || length > kMaxBlock) {
        *retData = nullptr;
        return -22;
    }
    // The caller owns a buffer whatever the outcome.
    *retData = static_cast<unsigned char *>(calloc(static_cast<size_t>(length), 1));
    if (!isRegisterText(startAddress))
        return -22;
    char line[128];
    snprintf(line, sizeof line, "%s 0x00 0x30 0x%02x %s", kBlockReadPrefix, length, startAddress);
    LOG_DBG_GSENSOR("%s\n", line);
    if (*retData == nullptr)
        return -1;

    vorn::McuLinkLock lock;
    int ret = lock.timedOut() ? MCU_LINK_CMD_FAILED : write_cmd(line);
    if (ret < 0)
        return ret;
    sleepMs(mSec);
    struct timeval start;
    gettimeofday(&start, nullptr);
    Reply reply;
    ret = reply.read(kResponseRead);
    if (ret < 0)
        return ret;
    LOG_DBG_GSENSOR("%s\n", reply.text);
    if (reply.is(0, length + 3) && reply.is(1, kRespNetfn) && reply.is(2, kMasterWriteRead) &&
        reply.count >= 4 + length) {
        for (int i = 0; i < length; ++i)
            (*retData)[i] = static_cast<unsigned char>(reply.value(4 + i) & 0xFF);
        return static_cast<int>(reply.value(3));
    }
    struct timeval now;
    gettimeofday(&now, nullptr);
    long long elapsedUs = (static_cast<long long>(now.tv_sec) - start.tv_sec) * 1000000LL +
                          (now.tv_usec - start.tv_usec);
    LOG_DBG_GSENSOR("Mcui_gsensor_read_registers() ERROR on packet; time:%d\n",
                    static_cast<int>(elapsedUs / 1000000));
    return -1;
}

int mcui_gsensor_read_all_registers(unsigned char **retData, int *length)
{
    char line[128];
    snprintf(line, sizeof line, "%s 0 0x30 0x40 0", kBlockReadPrefix);

    vorn::McuLinkLock lock;
    int ret = lock.timedOut() ? MCU_LINK_CMD_FAILED : write_cmd(line);
    if (ret < 0)
        return ret;
    unsigned char *out = static_cast<unsigned char *>(calloc(kImageSize, 1));
    *retData = out;
    unsigned char image[kImageSize] = {};
    sleepMs(200);

    int result = 0;
    for (int part = 0; part < 3; ++part) {
        const ImagePart &p = kImageParts[part];
        Reply reply;
        ret = reply.read(p.line);
        if (ret < 0)
            return ret;
        LOG_DBG_GSENSOR("%s\n", reply.text);
        if (!reply.is(0, p.count) || !imagePartMarkers(part, reply) ||
            reply.count < p.firstData + p.bytes) {
            result = -1;
            break;
        }
        for (int i = 0; i < p.bytes; ++i)
            image[p.imageOffset + i] = static_cast<unsigned char>(reply.value(p.firstData + i) & 0xFF);
    }
    if (out != nullptr)
        memcpy(out, image, kImageSize);
    *length = kImageSize;
    return result;
}

// ---- G-sensor log switch and retrying link forms ------------------------------

mcui_err mcui_gsensor_log_enable(void)
{
    if (write_cmd("rm -rf " PATH_LOG_GSENSOR_ENABLE) != 0) {
        LOG_ERR_GSENSOR("Mcui_gsensor_log_enable, enable log fail");
        return ERR_MCUI_UNKNOWN_ERROR;
    }
    FILE *fp = fopen(PATH_LOG_GSENSOR_ENABLE, "w");
    if (fp == nullptr) {
        LOG_ERR_GSENSOR("Mcui_gsensor_log_enable, fopen fail");
        return ERR_MCUI_UNKNOWN_ERROR;
    }
    (void)chmod(PATH_LOG_GSENSOR_ENABLE, 0666);
    fclose(fp);
    return ERR_MCUI_NO_ERROR;
}

mcui_err mcui_gsensor_log_disable(void)
{
    if (write_cmd("rm -rf " PATH_LOG_GSENSOR_ENABLE) != 0) {
        LOG_ERR_GSENSOR("Mcui_gsensor_log_disable, disable log fail");
        return ERR_MCUI_UNKNOWN_ERROR;
    }
    return ERR_MCUI_NO_ERROR;
}

int write_cmd_with_retry(const char *cmd, int retry, int mSeconds)
{
    int attempts = retry < 1 ? 1 : retry;
    int wait = mSeconds < 5 ? 5 : mSeconds;
    int ret = -1;
    for (int i = 0; i < attempts; ++i) {
        ret = write_cmd(cmd);
        if (ret >= 0)
            return ret;
        sleepMs(wait);
        LOG_DBG_GSENSOR("retry write cmd with retry:%d, mSeconds:%d, ret:%d\n", i, wait, ret);
    }
    return ret;
}

int read_cmd_with_retry(const char *cmd, char *read_buf, int len, int retry, int mSeconds)
{
    int attempts = retry < 1 ? 1 : retry;
    int wait = mSeconds < 5 ? 5 : mSeconds;
    int ret = -1;
    for (int i = 0; i < attempts; ++i) {
        ret = read_cmd(cmd, read_buf, len);
        if (ret >= 0)
            return ret;
        sleepMs(wait);
        LOG_DBG_GSENSOR("retry read cmd with retry:%d, mSeconds:%d, ret:%d\n", i, wait, ret);
    }
    return ret;
}

}  // extern "C"
