// I2C: EApiI2CGetBusCap, EApiI2CWriteReadRaw, EApiI2CReadTransfer,
// EApiI2CWriteTransfer, EApiI2CProbeDevice. Translates the EAPI address,
// command and count encodings into plain byte strings for the transport.
#include <stdlib.h>
#include <string.h>

#include "EApiEmulI2C.h"
#include "Pattern.h"

namespace {

// Number of command bytes sent before the data or the read, by the two top
// bits of Cmd; the bytes go to pOut (room for 2).
uint32_t encodeCommand(uint32_t Cmd, uint8_t *pOut)
{
    switch (Cmd & EAPI_I2C_CMD_TYPE_MASK) {
    // Nothing is written to pOut, so a caller must go by the returned count and not by the buffer
    // contents.
    case EAPI_I2C_NO_CMD:
        return 0;
    case EAPI_I2C_EXT_CMD:
        // The high byte goes first: low 16 bits of 0x1234 give 0x12, then 0x34. The casts drop the
        // type bits at the top of Cmd.
        pOut[0] = static_cast<uint8_t>(Cmd >> 8);
        pOut[1] = static_cast<uint8_t>(Cmd);
        return 2;
    // The remaining type values all send one byte, the lowest of Cmd.
    default:
        pOut[0] = static_cast<uint8_t>(Cmd);
        return 1;
    }
}

// Owner of a C-allocator buffer.
struct HeapBuffer {
    // A failed malloc leaves p NULL and nothing is thrown, so the user must test p before writing
    // to it. The destructor copes with that case, as free accepts NULL.
    explicit HeapBuffer(size_t size) : p(static_cast<uint8_t *>(malloc(size))) {}
    ~HeapBuffer() { free(p); }
    // A copy would hold the same pointer, and the two destructors would free it twice.
    HeapBuffer(const HeapBuffer &) = delete;
    HeapBuffer &operator=(const HeapBuffer &) = delete;
    uint8_t *p;
};

}  // namespace

extern "C" {

EApiStatus_t EApiI2CGetBusCap(EApiId_t Id, uint32_t *pMaxBlkLen)
{
    LOGFILE("eApiI2CGetBusCap() Id=0x%02x\n", Id);
    API_CHECK_INITIALIZED();
    API_CHECK(pMaxBlkLen == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pMaxBlkLen == NULL)");
    return EApiI2CGetBusCapEmul(Id, pMaxBlkLen);
}

// Both counts are passed as one more than the number of bytes, and 0 means that the phase is
// absent. WriteBCnt 3 and ReadBCnt 5 thus write 2 bytes and read 4. RBufLen is a plain size.
EApiStatus_t EApiI2CWriteReadRaw(EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt,
                                 void *pRBuffer, uint32_t RBufLen, uint32_t ReadBCnt)
{
    LOGFILE("eApiI2CWriteReadRaw() Id=0x%02x;Addr=0x%02x;WriteBCnt=0x%02x;RBufLen=0x%02x;ReadBCnt=0x%02x\n",
            Id, Addr, WriteBCnt, RBufLen, ReadBCnt);
    API_CHECK_INITIALIZED();
    const uint32_t WriteLen = WriteBCnt ? WriteBCnt - 1 : 0;
    uint32_t ReadLen = ReadBCnt ? ReadBCnt - 1 : 0;
    // Counts 0 and 1 both give WriteLen 0. This flag keeps them apart: 1 asks for a write without
    // data, which is a valid request by itself, while 0 asks for no write.
    const bool Probe = WriteBCnt == 1;
    API_CHECK(pWBuffer == NULL && WriteLen != 0, EAPI_STATUS_INVALID_PARAMETER, "pWBuffer is NULL");
    API_CHECK(pRBuffer == NULL && ReadLen != 0, EAPI_STATUS_INVALID_PARAMETER, "pRBuffer is NULL");
    API_CHECK(RBufLen == 0 && ReadLen > 1, EAPI_STATUS_INVALID_PARAMETER, "RBufLen is ZERO");
    // WriteBCnt 0 with ReadBCnt 0 or 1 ends here, since neither phase would move a byte.
    API_CHECK(WriteLen == 0 && ReadLen == 0 && !Probe, EAPI_STATUS_INVALID_PARAMETER,
              "NO READ NO WRITE");
    EApiStatus_t ErrorCode2 = EAPI_STATUS_SUCCESS;
    // A read that is too long is shortened, not refused: ReadBCnt 9 with RBufLen 4 wants 8 bytes,
    // reads 4 and still runs on the bus.
    if (ReadLen > RBufLen) {
        REPORT_E(VORN_API_SRC, EAPI_STATUS_MORE_DATA, " pBuffer Overflow PreventedReadBCnt>RBufLen+1");
        ReadLen = RBufLen;
        ErrorCode2 = EAPI_STATUS_MORE_DATA;
    }
    EApiStatus_t status = EApiI2CWriteReadRawEmul(Id, Addr, pWBuffer, WriteLen, pRBuffer, ReadLen);
    // A transfer error takes precedence, so EAPI_STATUS_MORE_DATA from the shortening above is
    // returned only when the transfer itself succeeded.
    return status != EAPI_STATUS_SUCCESS ? status : ErrorCode2;
}

// Sends the command bytes, if Cmd has some, and then reads ByteCnt bytes. ByteCnt is the plain
// number of bytes here, unlike the counts of EApiI2CWriteReadRaw.
EApiStatus_t EApiI2CReadTransfer(EApiId_t Id, uint32_t Addr, uint32_t Cmd, void *pBuffer,
                                 uint32_t BufLen, uint32_t ByteCnt)
{
    LOGFILE("eApiI2CReadTransfer() Id=0x%02x;Addr=0x%02x;Cmd=0x%02x;BufLen=0x%02x;ByteCnt=0x%02x\n", Id,
            Addr, Cmd, BufLen, ByteCnt);
    API_CHECK_INITIALIZED();
    API_CHECK(pBuffer == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pBuffer == NULL)");
    API_CHECK(BufLen == 0, EAPI_STATUS_INVALID_PARAMETER, "(BufLen == 0)");
    API_CHECK(ByteCnt == 0, EAPI_STATUS_INVALID_PARAMETER, "(ByteCnt == 0)");
    uint32_t MaxBlkLen = 0;
    // Whatever the reason for the failure, the caller sees EAPI_STATUS_UNSUPPORTED and not the
    // status of the inner call.
    if (EApiI2CGetBusCap(Id, &MaxBlkLen) != EAPI_STATUS_SUCCESS)
        return EAPI_STATUS_UNSUPPORTED;
    API_CHECK(ByteCnt > MaxBlkLen, EAPI_STATUS_INVALID_PARAMETER, " Transfer Length too long for interface");
    // The address is cut to uint8_t for the transfer below, which a 10-bit address would not
    // survive.
    API_CHECK(EAPI_I2C_IS_10BIT_ADDR(Addr), EAPI_STATUS_UNSUPPORTED, "10Bit Address is not supported");
    // The read never goes past the caller's buffer: a longer read is refused
    // before anything reaches the bus.
    API_CHECK(ByteCnt > BufLen, EAPI_STATUS_INVALID_PARAMETER, "(ByteCnt > BufLen)");

    uint8_t LclpBuffer[8] = {};
    const uint32_t LclCmdBcnt = encodeCommand(Cmd, LclpBuffer);
    LOGFILE("eApiI2CReadTransfer() Cmd:0x%02x, LclCmdBcnt:%d, LclByteCnt:%d\n", Cmd, LclCmdBcnt,
            LclCmdBcnt);
    for (uint32_t i = 0; i < LclCmdBcnt; ++i)
        LOGFILE("eApiI2CReadTransfer() LclpBuffer[%d]:0x%02x\n", i, LclpBuffer[i]);
    // Write and read counts go back to the form with one added, while the command count stays
    // plain. A one-byte command with ByteCnt 4 passes 2, 1 and 5; without a command the first two
    // are 1 and 0.
    return EApiI2CWriteReadEmul(Id, static_cast<uint8_t>(Addr), LclpBuffer, LclCmdBcnt + 1, LclCmdBcnt,
                                pBuffer, ByteCnt + 1);
}

EApiStatus_t EApiI2CWriteTransfer(EApiId_t Id, uint32_t Addr, uint32_t Cmd, void *pBuffer,
                                  uint32_t ByteCnt)
{
    LOGFILE("eApiI2CWriteTransfer() Id=0x%02x;Addr=0x%02x;Cmd=0x%02x;ByteCnt=0x%02x\n", Id, Addr, Cmd,
            ByteCnt);
    API_CHECK_INITIALIZED();
    API_CHECK(pBuffer == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pBuffer == NULL)");
    API_CHECK(ByteCnt == 0, EAPI_STATUS_INVALID_PARAMETER, "(ByteCnt == 0)");
    API_CHECK(EAPI_I2C_IS_10BIT_ADDR(Addr), EAPI_STATUS_UNSUPPORTED, "10Bit Address is not supported");

    // The count is checked against the bus limit before anything is
    // allocated for it.
    uint32_t MaxBlkLen = 0;
    // Without a command there is nothing to put before the data, so the caller's buffer is sent
    // directly and no copy is made.
    if (EAPI_I2C_IS_NO_CMD(Cmd)) {
        if (EApiI2CGetBusCap(Id, &MaxBlkLen) != EAPI_STATUS_SUCCESS)
            return EAPI_STATUS_UNSUPPORTED;
        API_CHECK(ByteCnt > MaxBlkLen, EAPI_STATUS_INVALID_PARAMETER,
                  "Transfer Length too long for interface");
        return EApiI2CWriteReadEmul(Id, static_cast<uint8_t>(Addr), pBuffer, ByteCnt + 1, 0, NULL, 0);
    }
    uint8_t CmdBytes[2] = {};
    const uint32_t CmdBCnt = encodeCommand(Cmd, CmdBytes);
    // The sum is made in 64 bits so that it cannot wrap: ByteCnt 0xFFFFFFFF plus 2 would be 1 in
    // 32 bits and would pass the limit check.
    const uint64_t total = static_cast<uint64_t>(ByteCnt) + CmdBCnt;
    if (EApiI2CGetBusCap(Id, &MaxBlkLen) != EAPI_STATUS_SUCCESS)
        return EAPI_STATUS_UNSUPPORTED;
    // Command bytes count towards the limit here, whereas EApiI2CReadTransfer compares only the
    // data length. Passing this check also means that total fits the 32-bit cast below.
    API_CHECK(total > MaxBlkLen, EAPI_STATUS_INVALID_PARAMETER, "Transfer Length too long for interface");
    HeapBuffer work(static_cast<size_t>(total));
    API_CHECK(work.p == NULL, EAPI_STATUS_ALLOC_ERROR, "Error Allocating Memory");
    // Command and data must form one continuous write, command first, so they are joined in a
    // single buffer.
    memcpy(work.p, CmdBytes, CmdBCnt);
    memcpy(work.p + CmdBCnt, pBuffer, ByteCnt);
    // The work buffer is freed only after this call has returned. Two command bytes and 3 data
    // bytes give a total of 5 and a write count of 6.
    return EApiI2CWriteReadEmul(Id, static_cast<uint8_t>(Addr), work.p, static_cast<uint32_t>(total) + 1,
                                CmdBCnt, NULL, 0);
}

EApiStatus_t EApiI2CProbeDevice(EApiId_t Id, uint32_t Addr)
{
    LOGFILE("eApiI2CProbeDevice() Id=0x%02x;Addr=0x%02x\n", Id, Addr);
    API_CHECK_INITIALIZED();
    API_CHECK(EAPI_I2C_IS_10BIT_ADDR(Addr), EAPI_STATUS_UNSUPPORTED, "10Bit Address is not supported");
    uint8_t WBuffer[8] = {};
    // Write count 1 stands for a write of no data bytes, and read count 0 for no read, so the
    // device is merely addressed and the status is the answer.
    return EApiI2CWriteReadRaw(Id, static_cast<uint8_t>(Addr), WBuffer, 1, NULL, 0, 0);
}

}  // extern "C"
