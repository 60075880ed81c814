// SMBus transfers on the emulated adapters, as the kernel's SMBus emulation
// puts them on the wire: a command byte written, then the data written or
// read after a repeated start.
#include "board.h"

#include <cerrno>
#include <cstring>

namespace vornsim {

namespace {

// The functionality bit an adapter needs for a transfer.
unsigned long funcFor(uint32_t size, bool read)
{
    struct Need {
        uint32_t size;
        unsigned long read, write;
    };
    // Transfers with a single direction or a fixed sequence have the same bit in both columns.
    constexpr Need kNeeds[] = {
        {I2C_SMBUS_QUICK, I2C_FUNC_SMBUS_QUICK, I2C_FUNC_SMBUS_QUICK},
        {I2C_SMBUS_BYTE, I2C_FUNC_SMBUS_READ_BYTE, I2C_FUNC_SMBUS_WRITE_BYTE},
        {I2C_SMBUS_BYTE_DATA, I2C_FUNC_SMBUS_READ_BYTE_DATA, I2C_FUNC_SMBUS_WRITE_BYTE_DATA},
        {I2C_SMBUS_WORD_DATA, I2C_FUNC_SMBUS_READ_WORD_DATA, I2C_FUNC_SMBUS_WRITE_WORD_DATA},
        {I2C_SMBUS_PROC_CALL, I2C_FUNC_SMBUS_PROC_CALL, I2C_FUNC_SMBUS_PROC_CALL},
        {I2C_SMBUS_BLOCK_DATA, I2C_FUNC_SMBUS_READ_BLOCK_DATA, I2C_FUNC_SMBUS_WRITE_BLOCK_DATA},
        {I2C_SMBUS_I2C_BLOCK_DATA, I2C_FUNC_SMBUS_READ_I2C_BLOCK, I2C_FUNC_SMBUS_WRITE_I2C_BLOCK},
        {I2C_SMBUS_BLOCK_PROC_CALL, I2C_FUNC_SMBUS_BLOCK_PROC_CALL, I2C_FUNC_SMBUS_BLOCK_PROC_CALL},
    };
    for (const Need& n : kNeeds)
        if (n.size == size)
            return read ? n.read : n.write;
    // An unknown size needs no bit, which smbusTransfer turns into -EOPNOTSUPP; its switch
    // therefore sees only the sizes listed above.
    return 0;
}

}  // namespace

int smbusTransfer(const std::string& root, int bus, uint16_t addr, uint8_t readWrite, uint8_t command,
                  uint32_t size, i2c_smbus_data* data)
{
    const bool read = readWrite == I2C_SMBUS_READ;
    const unsigned long need = funcFor(size, read);
    if (need == 0 || !(adapterFuncs(bus) & need))
        return -EOPNOTSUPP;
    auto wr = [&](std::vector<uint8_t> bytes) { return I2cMsg{addr, false, std::move(bytes)}; };
    auto rd = [&](size_t n) { return I2cMsg{addr, true, std::vector<uint8_t>(n, 0)}; };
    // Starts with room for the count byte alone; with recvLen set the device extends data by as
    // many bytes as it announces.
    auto blockRead = [&] {
        I2cMsg m = rd(1);
        m.recvLen = true;
        return m;
    };
    // block[0] is the count and the data starts at block[1]. For command 0x10 and block 02 aa bb
    // this gives 10 02 aa bb with the count and 10 aa bb without. The count must have been checked
    // against I2C_SMBUS_BLOCK_MAX before the call.
    auto blockBytes = [&](bool withCount) {
        std::vector<uint8_t> b{command};
        if (withCount)
            b.push_back(data->block[0]);
        b.insert(b.end(), data->block + 1, data->block + 1 + data->block[0]);
        return b;
    };

    std::vector<I2cMsg> msgs;
    switch (size) {
    case I2C_SMBUS_QUICK:
        // Both directions send the same empty write.
        msgs = {wr({})};  // the address alone: a probe
        break;
    case I2C_SMBUS_BYTE:
        // A written byte travels in the command argument; data is not used for it.
        msgs = {read ? rd(1) : wr({command})};
        break;
    case I2C_SMBUS_BYTE_DATA:
        msgs = read ? std::vector<I2cMsg>{wr({command}), rd(1)} : std::vector<I2cMsg>{wr({command, data->byte})};
        break;
    case I2C_SMBUS_WORD_DATA:
        // Words go low byte first: 0x1234 is sent as 34 12.
        msgs = read ? std::vector<I2cMsg>{wr({command}), rd(2)}
                    : std::vector<I2cMsg>{wr({command, static_cast<uint8_t>(data->word & 0xff),
                                              static_cast<uint8_t>(data->word >> 8)})};
        break;
    case I2C_SMBUS_PROC_CALL:
        // A process call always writes and then reads, whatever readWrite says.
        msgs = {wr({command, static_cast<uint8_t>(data->word & 0xff), static_cast<uint8_t>(data->word >> 8)}),
                rd(2)};
        break;
    case I2C_SMBUS_BLOCK_DATA:
        // Only a write checks the count here, since for a read it comes from the device.
        if (!read && data->block[0] > I2C_SMBUS_BLOCK_MAX)
            return -EINVAL;
        msgs = read ? std::vector<I2cMsg>{wr({command}), blockRead()} : std::vector<I2cMsg>{wr(blockBytes(true))};
        break;
    case I2C_SMBUS_I2C_BLOCK_DATA:
        // The count matters in both directions: for a read it is the number of bytes the caller
        // asks for.
        if (data->block[0] > I2C_SMBUS_BLOCK_MAX)
            return -EINVAL;
        msgs = read ? std::vector<I2cMsg>{wr({command}), rd(data->block[0])}
                    : std::vector<I2cMsg>{wr(blockBytes(false))};
        break;
    case I2C_SMBUS_BLOCK_PROC_CALL:
        if (data->block[0] > I2C_SMBUS_BLOCK_MAX)
            return -EINVAL;
        msgs = {wr(blockBytes(true)), blockRead()};
        break;
    }

    int rc = 0;
    // All messages run under one hold of the board lock. A false result means the state could not
    // be loaded or saved and gives -EIO, whatever rc says; the caller's data is then left
    // unchanged.
    if (!withBoardState(root, [&](StateStore& s) { rc = runMessages(s, bus, msgs); }))
        return -EIO;
    if (rc == -EREMOTEIO && !(adapterFuncs(bus) & I2C_FUNC_I2C))
        rc = -ENXIO;  // what SMBus controllers report for an address nobody acknowledges
    if (rc < 0)
        return rc;

    // In every transfer that reads, the read is the last message, so its data is the answer.
    const std::vector<uint8_t>& in = msgs.back().data;
    switch (size) {
    case I2C_SMBUS_BYTE:
    case I2C_SMBUS_BYTE_DATA:
        if (read)
            data->byte = in[0];
        break;
    case I2C_SMBUS_WORD_DATA:
    case I2C_SMBUS_PROC_CALL:
        // Low byte first again: 34 12 becomes 0x1234.
        if (read || size == I2C_SMBUS_PROC_CALL)
            data->word = static_cast<uint16_t>(in[0] | in[1] << 8);
        break;
    case I2C_SMBUS_BLOCK_DATA:
    case I2C_SMBUS_BLOCK_PROC_CALL:
        if (read || size == I2C_SMBUS_BLOCK_PROC_CALL)
            std::memcpy(data->block, in.data(), in.size());  // count byte, then the bytes
        break;
    case I2C_SMBUS_I2C_BLOCK_DATA:
        // No count came over the wire, so the bytes go behind block[0], which keeps the requested
        // length.
        if (read && !in.empty())
            std::memcpy(data->block + 1, in.data(), in.size());
        break;
    }
    return 0;
}

}  // namespace vornsim
