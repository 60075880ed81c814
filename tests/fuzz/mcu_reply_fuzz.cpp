// The MCU reply tokenizer and the hex-byte reader on any reply line: the
// split into the 33 reply tokens and into the 4 status tokens, and every
// token read as a byte.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // a line as read_cmd leaves it: at most MCU_REPLY_BUF_LEN - 1 characters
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
    return 0;
}
