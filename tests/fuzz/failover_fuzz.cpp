// The readers of the failover tool's answers on any answer: the failover
// status word, the group line split into interface names (rows and columns
// of the caller's sizes), the answer to a group change and the drained
// answer of a status change. The library's own emulation and board-support
// layers run, with the tool's output and exit status scripted
// (scripted_child.h); on a simulated board, where the tool is present.
//
// Input: byte 0 picks the call, byte 1 the exit status (bit 7: the tool
// cannot be started), byte 2 the rows and byte 3 the column size of the
// group table, the rest is the tool's output.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EApiEmulModemMgmt.h"
#include "scripted_child.h"

namespace {

// The caller's group table: `rows` rows of exactly `columns` bytes each
// (separate allocations, so that a write beyond a row is caught).
struct GroupTable {
    GroupTable(uint32_t rows, uint32_t columns) : columns(columns)
    {
        for (uint32_t i = 0; i < rows; ++i) {
            cells.emplace_back(new char[columns ? columns : 1]);
            std::memset(cells.back().get(), 'x', columns ? columns : 1);
            pointers.push_back(cells.back().get());
        }
        pointers.push_back(nullptr);  // a row beyond the count is not there
    }
    uint32_t columns;
    std::vector<std::unique_ptr<char[]>> cells;
    std::vector<char *> pointers;
};

bool isSeparator(char c) { return c == ' ' || c == ',' || c == '\n'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const int which = data[0] % 5;
    const scripted::Run run = scripted::runOfInput(data, size, 4, 0x7f);
    scripted::clear();
    scripted::runs = {run};
    scripted::captureLog(false);

    switch (which) {
    case 0: {
        uint32_t v = 7;
        const EApiStatus_t st = EApiConnMgmtGetFailoverStatusEmul(&v);
        if (st == EAPI_STATUS_SUCCESS && v > 1)
            std::abort();
        break;
    }
    case 1: {
        const uint32_t rows = data[2] % 17;
        GroupTable table(rows, data[3]);
        uint32_t count = rows;
        const EApiStatus_t st = EApiConnMgmtGetFailoverGroupEmul(table.pointers.data(), &count, table.columns);
        if (st == EAPI_STATUS_SUCCESS) {
            if (count > rows)
                std::abort();
            // each name stands whole in its row: no separator, terminated
            for (uint32_t i = 0; i < count; ++i) {
                const char *cell = table.pointers[i];
                const void *nul = std::memchr(cell, '\0', table.columns);
                if (nul == nullptr || nul == cell)
                    std::abort();
                for (const char *p = cell; *p; ++p)
                    if (isSeparator(*p))
                        std::abort();
            }
        }
        break;
    }
    case 2: {
        char eth0[] = "eth0", wwan0[] = "wwan0";
        char *names[] = {eth0, wwan0};
        const uint32_t n = data[2] % 3;
        (void)EApiConnMgmtSetFailoverGroupEmul(n ? names : nullptr, n);
        if (!run.noStart && (scripted::started.size() != 1 || scripted::started[0].size() != (n ? 3 + n : 4)))
            std::abort();
        break;
    }
    case 3:
        (void)EApiConnMgmtSetFailoverEmul(data[2] & 1);
        break;
    case 4:
        (void)EApiModemMgmtSetKeepAliveEmul(data[2] & 1);
        break;
    }
    return 0;
}
