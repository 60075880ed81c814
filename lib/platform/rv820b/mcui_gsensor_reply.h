// One response read of an accelerometer or calibration-record exchange:
// the tool's line and its hexadecimal tokens.
#pragma once

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "mcui_gsensor.h"
#include "protocol.h"

namespace vorn::gsensor {

struct Reply {
    // Every byte of a 33-byte read printed as "0xNN " plus the newline.
    static constexpr int kSize = 166;
    // Tokens looked at: the count byte and at most 32 bytes after it.
    static constexpr int kMaxTokens = MCU_REPLY_TOKENS;

    char text[kSize] = {};  // the line as read, for the log
    int count = 0;          // tokens found

    // Runs the read line; on success the reply is split into its tokens.
    // Returns read_cmd's result.
    int read(const char *line)
    {
        int ret = read_cmd(line, text, kSize);
        if (ret < 0)
            return ret;
        parse();
        return ret;
    }

    // Splits the line in `text` into its tokens.
    void parse()
    {
        memcpy(work_, text, sizeof text);
        work_[kSize - 1] = '\0';
        count = split_max(tok_, kMaxTokens, work_, " ");
    }

    long value(int i) const { return strtol(tok_[i], nullptr, 16); }
    // Token i exists and has the value v.
    bool is(int i, long v) const { return i >= 0 && i < count && value(i) == v; }

private:
    char work_[kSize] = {};
    char *tok_[kMaxTokens] = {};
};

// One request and its response read, `waitMs` apart, under the MCU link
// lock (these exchanges never read the MCU's status register); the
// response line goes to the G-sensor log. Returns 0, or the negative result
// of the failed write or read; `*written` tells whether the request went
// out.
inline int exchange(Reply &reply, const char *request, const char *response, int waitMs,
                    bool *written = nullptr)
{
    McuLinkLock lock;
    int ret = lock.timedOut() ? MCU_LINK_CMD_FAILED : write_cmd(request);
    if (written)
        *written = ret >= 0;
    if (ret < 0)
        return ret;
    usleep(static_cast<useconds_t>(waitMs) * 1000);
    ret = reply.read(response);
    if (ret < 0)
        return ret;
    LOG_DBG_GSENSOR("%s\n", reply.text);
    return 0;
}

}  // namespace vorn::gsensor
