// The MCU reply readers on any reply line: the tokenizer (split into the 33
// reply tokens and into the 4 status tokens), every token read as a byte,
// the status check of is_bmc_done, the response frame's leading bytes and
// the accelerometer exchanges' reply tokens.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "mcui_gsensor_reply.h"
#include "protocol.h"

namespace {

// A line as read_cmd leaves it in a buffer of `size` bytes: at most size - 1
// characters, NUL-terminated, the rest of the buffer as before.
void asRead(char *buf, size_t size, const uint8_t *data, size_t n)
{
    size_t len = n < size - 1 ? n : size - 1;
    std::memcpy(buf, data, len);
    buf[len] = '\0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<char> line(data, data + (size < MCU_REPLY_BUF_LEN ? size : MCU_REPLY_BUF_LEN - 1));
    line.push_back('\0');
    std::vector<char> copy = line;

    char *reply[MCU_REPLY_TOKENS];
    split(reply, line.data(), " \n");
    char *status[MCU_STATUS_TOKENS];
    const int n = split_max(status, MCU_STATUS_TOKENS, copy.data(), " ");
    if (n < 0 || n > MCU_STATUS_TOKENS)
        std::abort();
    for (int i = 0; i < n; ++i) {
        uint8_t b = 0;
        if (std::strlen(status[i]) == 0)
            std::abort();
        vorn::mcuHexByte(status[i], &b);
    }

    // The status check on the line as the status read leaves it: ready
    // exactly when four bytes came and the first has bit 0 set.
    std::vector<char> statusLine(MCU_STATUS_BUF_LEN, 'x');
    asRead(statusLine.data(), statusLine.size(), data, size);
    std::vector<char> statusCopy = statusLine;
    const int ready = vorn::mcuStatusReady(statusLine.data());
    char *again[MCU_STATUS_TOKENS];
    const int m = split_max(again, MCU_STATUS_TOKENS, statusCopy.data(), " ");
    bool fourBytes = m == MCU_STATUS_TOKENS;
    uint8_t first = 0;
    for (int i = 0; i < m && fourBytes; ++i) {
        uint8_t v = 0;
        fourBytes = vorn::mcuHexByte(again[i], &v);
        if (i == 0)
            first = v;
    }
    if (ready != (fourBytes && (first & 0x01) ? 1 : 0))
        std::abort();

    // The response frame: count leading bytes, each as mcuHexByte reads it.
    vorn::McuReply frame;
    std::memset(&frame, 0x5a, sizeof frame);
    asRead(frame.line, sizeof frame.line, data, size);
    vorn::mcuParseFrame(&frame);
    if (frame.count < 0 || frame.count > MCU_REPLY_TOKENS)
        std::abort();

    // The accelerometer reply: its tokens and their values.
    vorn::gsensor::Reply g;
    asRead(g.text, sizeof g.text, data, size);
    g.parse();
    if (g.count < 0 || g.count > vorn::gsensor::Reply::kMaxTokens)
        std::abort();
    for (int i = 0; i < g.count; ++i)
        (void)g.is(i, g.value(i) & 0xFF);
    if (g.is(g.count, 0) || g.is(-1, 0))
        std::abort();
    return 0;
}
