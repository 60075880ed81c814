// MCU command link of the RV820B.
#include "protocol.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DbgChk.h"
#include "LockFile.h"

// The timeout messages print MCU_LINK_LOCK_WAIT_S, so the build stops unless it equals the lock
// file's own wait: 5 s against 5000 ms.
static_assert(MCU_LINK_LOCK_WAIT_S * 1000 == vorn::kLockHolderWaitMs, "the documented wait");

namespace {

constexpr char kStatusLine[] = "/usr/sbin/i2ctransfer -y 3 w1@0x10 0 r4";
constexpr useconds_t kResponseWaitUs = 20000;

// Runs `cmd` through popen in `mode`; for "r" reads the first line into
// buf. The pipe's result as read_cmd and write_cmd give it.
int runPipe(const char *func, const char *cmd, const char *mode, char *buf, int len)
{
    fflush(stdout);  // our own messages before the command's output
    FILE *fp = popen(cmd, mode);
    if (!fp) {
        printf("%s: Error opening pipe!\n", func);
        return MCU_LINK_NO_PIPE;
    }
    if (buf) {
        if (len > 0)
            buf[0] = '\0';
        // A command that prints nothing leaves an empty string and a message but does not fail the
        // call; the result comes from the exit status below, so callers must cope with 0 and an
        // empty buffer.
        if (len < 2 || !fgets(buf, len, fp)) {
            if (len > 0)
                buf[0] = '\0';
            printf("%s: get buf from fp error\n", func);
        }
    }
    int status = pclose(fp);
    // The status is pclose's raw wait status, so an exit code of 1 is printed as 256; a failed
    // wait (-1) ends here too.
    if (status != 0) {
        printf("%s: Command not found or exited with error status, ret = %d\n", func, status);
        return MCU_LINK_CMD_FAILED;
    }
    return 0;
}

}  // namespace

extern "C" {

// The stored pointers point into `str`, which must outlive them and is modified by strtok_r.
int split_max(char **arr, int max, char *str, const char *del)
{
    int n = 0;
    char *save = nullptr;
    for (char *tok = strtok_r(str, del, &save); tok && n < max; tok = strtok_r(nullptr, del, &save))
        arr[n++] = tok;
    return n;
}

void split(char **arr, char *str, const char *del)
{
    split_max(arr, MCU_REPLY_TOKENS, str, del);
}

int read_cmd(const char *cmd, char *read_buf, int len)
{
    return runPipe("read_cmd", cmd, "r", read_buf, len);
}

int write_cmd(const char *cmd)
{
    return runPipe("write_cmd", cmd, "w", nullptr, 0);
}

int is_bmc_done(void)
{
    char buf[MCU_STATUS_BUF_LEN];
    // A failed status read counts as not ready, so mcuRequest reports it as -1, not as read_cmd's
    // own result.
    if (read_cmd(kStatusLine, buf, sizeof buf) < 0)
        return 0;
    return vorn::mcuStatusReady(buf);
}

int mcu_link_lock(void)
{
    const vorn::LockResult r = vorn::takeLockFile(MCU_LINK_LOCK_FILE);
    switch (r.take) {
    case vorn::LockTake::Held:
        return r.fd;
    case vorn::LockTake::NoLockFile:
        // Must differ from MCU_LINK_CMD_FAILED: McuLinkLock::timedOut() tests for -2 alone, so -1
        // lets the exchange run unlocked.
        return -1;  // no lock file: go on without the lock
    case vorn::LockTake::SymbolicLink:
        printf("mcu_link_lock: %s is a symbolic link, not followed; going on without the lock\n",
               MCU_LINK_LOCK_FILE);
        LOGFILE("mcu_link_lock() ERROR %s is a symbolic link, not followed; going on without the lock\n",
                MCU_LINK_LOCK_FILE);
        return -1;
    case vorn::LockTake::TimedOut:
        break;
    }
    printf("mcu_link_lock: %s is held elsewhere; gave up after %d s\n", MCU_LINK_LOCK_FILE, MCU_LINK_LOCK_WAIT_S);
    LOGFILE("mcu_link_lock() ERROR %s is held elsewhere; gave up after %d s\n", MCU_LINK_LOCK_FILE,
            MCU_LINK_LOCK_WAIT_S);
    return MCU_LINK_CMD_FAILED;
}

void mcu_link_unlock(int handle)
{
    vorn::releaseLockFile(handle);
}

}  // extern "C"

namespace vorn {

bool mcuHexByte(const char *token, uint8_t *value)
{
    const char *p = token;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    unsigned v = 0;
    int digits = 0;
    for (; *p; ++p, ++digits) {
        int d;
        if (*p >= '0' && *p <= '9')
            d = *p - '0';
        else if (*p >= 'a' && *p <= 'f')
            d = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F')
            d = *p - 'A' + 10;
        else
            break;
        v = v * 16 + static_cast<unsigned>(d);
        // Checked at every digit, so v is at most 255 before the next step and cannot overflow
        // however long the token is; "0x100" goes 1, 16, 256 and is refused.
        if (v > 0xFF)
            return false;
    }
    for (; *p; ++p)
        if (*p != '\n' && *p != '\r' && *p != ' ' && *p != '\t')
            return false;
    // Refuses "0x" alone and a token of only a newline, which a blank before the line end
    // produces.
    if (digits == 0)
        return false;
    *value = static_cast<uint8_t>(v);
    return true;
}

int mcuStatusReady(char *line)
{
    char *tok[MCU_STATUS_TOKENS];
    uint8_t b[MCU_STATUS_TOKENS];
    // Only blanks separate tokens, so the fourth keeps the line's newline; mcuHexByte skips it.
    int n = split_max(tok, MCU_STATUS_TOKENS, line, " ");
    // A short or garbled status reply says nothing: no response ready.
    for (int i = 0; i < MCU_STATUS_TOKENS; ++i)
        if (i >= n || !mcuHexByte(tok[i], &b[i]))
            return 0;
    // The ready bit is tested first and wins over the error bits, which only choose a message.
    if (b[0] & 0x01)
        return 1;
    if (b[1] & 0x80)
        printf("%s: incorrect format message\n", "is_bmc_done");
    else if (b[3] & 0x80)
        printf("%s: BMC is busy\n", "is_bmc_done");
    return 0;
}

// Works on a copy because splitting cuts the text, and reply->line stays whole. Conversion stops
// at the first bad token, so "0x05 0x31 zz 0x00" gives a count of 2.
void mcuParseFrame(McuReply *reply)
{
    char work[MCU_REPLY_BUF_LEN];
    memcpy(work, reply->line, sizeof work);
    char *tok[MCU_REPLY_TOKENS];
    int n = split_max(tok, MCU_REPLY_TOKENS, work, " ");
    reply->count = 0;
    while (reply->count < n && mcuHexByte(tok[reply->count], &reply->bytes[reply->count]))
        ++reply->count;
}

void mcuFormatBytes(char *out, size_t size, const uint8_t *data, int n)
{
    size_t used = 0;
    if (size)
        out[0] = '\0';
    for (int i = 0; i < n && used < size; ++i) {
        int w = snprintf(out + used, size - used, i ? " 0x%02x" : "0x%02x", data[i]);
        if (w < 0)
            break;
        // snprintf returns the full length even when it cuts the text, so `used` can pass `size`
        // and end the loop. With size 8 and bytes 1 and 2 it reaches 9, leaving "0x01 0x", still
        // terminated.
        used += static_cast<size_t>(w);
    }
}

void mcuRequestLine(char *out, size_t size, const McuCommand &command, const uint8_t *data, int n)
{
    int w = snprintf(out, size, "%s", command.prefix);
    // The blank overwrites the prefix's NUL, so at least one more byte must remain for
    // mcuFormatBytes to terminate the line.
    if (n > 0 && w > 0 && static_cast<size_t>(w) + 1 < size) {
        out[w] = ' ';
        mcuFormatBytes(out + w + 1, size - static_cast<size_t>(w) - 1, data, n);
    }
}

int mcuRequest(const McuCommand &command, const uint8_t *data, int n)
{
    char line[160];
    mcuRequestLine(line, sizeof line, command, data, n);
    int ret = write_cmd(line);
    if (ret < 0)
        return ret;
    usleep(kResponseWaitUs);
    return is_bmc_done() ? 0 : MCU_LINK_MISMATCH;
}

int mcuReadFrame(uint8_t reg, McuReply *reply)
{
    char cmd[64];
    snprintf(cmd, sizeof cmd, "/usr/sbin/i2ctransfer -y 3 w1@0x10 0x%02X r33", reg);
    // Cleared before the read, so a failed read leaves no earlier bytes marked valid.
    reply->count = 0;
    int ret = read_cmd(cmd, reply->line, sizeof reply->line);
    if (ret < 0)
        return ret;
    mcuParseFrame(reply);
    return 0;
}

int mcuExchange(const McuCommand &command, const uint8_t *data, int n, McuReply *reply, int need)
{
    // Held until return, on every path, so no other holder's request can come between this request
    // and its response.
    McuLinkLock lock;
    reply->count = 0;
    if (lock.timedOut())
        return MCU_LINK_CMD_FAILED;
    int ret = mcuRequest(command, data, n);
    if (ret < 0)
        return ret;
    ret = mcuReadFrame(0x03, reply);
    if (ret < 0)
        return ret;
    // The checks below read bytes[1] to bytes[3], so four bytes are required even if the caller
    // asks for fewer.
    if (need < 4)
        need = 4;
    // The count is tested first, so the bytes compared are valid. For get_device_id (0x06, 0x01)
    // the reply needs 14 bytes, with 0x07 in bytes[1] and 0x01 in bytes[2].
    if (reply->count < need || reply->bytes[1] != static_cast<uint8_t>(command.netfn + 1) ||
        reply->bytes[2] != command.cmd)
        return MCU_LINK_MISMATCH;
    // Between 0 and 255, so it never collides with the negative link results; callers test for < 0
    // to tell them apart.
    return reply->bytes[3];
}

}  // namespace vorn
