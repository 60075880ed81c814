// The vcpcomport commands: enable, disable, init, read, write.
#include <stdlib.h>
#include <string.h>

#include "Commands.h"

namespace {

// Controls a serial port through five handlers that share comPortCommand, which runs each
// operation between library initialisation and uninitialisation. The port id is always word 4,
// argv[3]. Read and write both work through a zeroed stack buffer of this size, so it also bounds
// the bytes a command can print or send.
constexpr uint32_t kReadBufferSize = 1024;

uint32_t portId(char **argv) { return static_cast<uint32_t>(atoi(argv[3])); }

template <typename Op>
int comPortCommand(Op op)
{
    return runCommand("eApiVcpComPort", [&](bool &) -> uint32_t { return op(); });
}

}  // namespace

int vcpComPortEnable(int, char **argv)
{
    return comPortCommand([&] { return passOrError(VornVcpComPortEnable(portId(argv))); });
}

int vcpComPortDisable(int, char **argv)
{
    return comPortCommand([&] { return passOrError(VornVcpComPortDisable(portId(argv))); });
}

int vcpComPortInit(int, char **argv)
{
    return comPortCommand([&] {
        // The port id and its six settings are consecutive words, argv[3] to argv[9], and keep
        // that order in the call.
        uint32_t v[7];
        for (int i = 0; i < 7; ++i)
            v[i] = static_cast<uint32_t>(atoi(argv[3 + i]));
        return passOrError(VornVcpComPortInit(v[0], v[1], v[2], v[3], v[4], v[5], v[6]));
    });
}

int vcpComPortRead(int, char **argv)
{
    return comPortCommand([&] {
        LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s \n", argv[2], argv[3], argv[4]);
        unsigned char buffer[kReadBufferSize];
        memset(buffer, 0, sizeof buffer);
        // Base 0 lets the count be typed as decimal or hex: 16 and 0x10 both mean sixteen bytes.
        const uint32_t count = static_cast<uint32_t>(strtol(argv[4], NULL, 0));
        uint32_t status = VornVcpComPortRead(portId(argv), buffer, kReadBufferSize, count);
        if (failed(status))
            return status;
        // Both limits are needed: count stops the print at what was asked for, and the buffer size
        // keeps the index inside the array.
        for (uint32_t i = 0; i < count && i < kReadBufferSize; ++i)
            LOGFILE_STDOUT("pBuffer[%d]:0x%02x\n", static_cast<int>(i), buffer[i]);
        return status;
    });
}

int vcpComPortWrite(int, char **argv)
{
    return comPortCommand([&] {
        LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s, argv[5]:%s \n", argv[2], argv[3], argv[4], argv[5]);
        const uint32_t count = static_cast<uint32_t>(strtol(argv[5], NULL, 0));
        // count bytes: the data word's characters, zeros after its end; a
        // count beyond the buffer (a negative one included) is refused as
        // the read refuses it
        if (count > kReadBufferSize) {
            parseErrorCode(EAPI_STATUS_MORE_DATA);
            return EAPI_STATUS_MORE_DATA;
        }
        unsigned char buffer[kReadBufferSize];
        memset(buffer, 0, sizeof buffer);
        const size_t len = strlen(argv[4]);
        // The shorter length wins. "abc" with count 5 sends three characters and two zeros;
        // "abcdef" with count 4 sends "abcd".
        memcpy(buffer, argv[4], len < count ? len : count);
        uint32_t status = VornVcpComPortWrite(portId(argv), buffer, count);
        if (!failed(status))
            LOGFILE_STDOUT("PASS\n");
        return status;
    });
}
