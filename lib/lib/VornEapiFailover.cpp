// Board-support layer of cellular connectivity: connection failover and
// the modem keep-alive, through the failover tool linkswap (rows as the
// modem tool's commands of VornEapiModemMgmt.cpp).
#include <string.h>
#include <unistd.h>

#include "CBuffer.h"
#include "ModemTool.h"
#include "Pattern.h"
#include "VornEApiModemMgmt.h"

namespace {

using vorn::ChildProcess;
using vorn::modem::Arg;
using vorn::modem::kLinkswap;
using vorn::modem::ToolArgv;
using vorn::modem::ToolCommand;

constexpr const char kLinkswapPath[] = "/sbin/linkswap";

// The failover tool's commands (the group's names are a list of their own).
constexpr ToolCommand kSetStatus{kLinkswap, {"set", "status"}, {Arg::Text}};
constexpr ToolCommand kShowStatus{kLinkswap, {"show", "status"}, {}};
constexpr ToolCommand kShowGroup{kLinkswap, {"show", "group"}, {}};
constexpr ToolCommand kSetKeepAlive{kLinkswap, {"set", "mm_keepalive"}, {Arg::Text}};

// The failover tool's first output line, read with at most size - 1
// characters; the tool is then waited for. False when it cannot be started.
bool linkswapFirstLine(const char *func, const char *const argv[], char *line, size_t size)
{
    line[0] = '\0';
    ChildProcess child;
    if (!child.start(argv)) {
        vorn::modem::traceStartFailure(func, argv[0]);
        return false;
    }
    child.readPiece(line, size);
    child.finish();
    return true;
}

bool isGroupSeparator(char c) { return c == ' ' || c == ',' || c == '\n'; }

// The next name of a group line from `p` on: its start, its length in
// `len`; nullptr when no name is left.
const char *nextName(const char *&p, size_t &len)
{
    while (*p != '\0' && isGroupSeparator(*p))
        ++p;
    if (*p == '\0')
        return nullptr;
    const char *start = p;
    while (*p != '\0' && !isGroupSeparator(*p))
        ++p;
    len = static_cast<size_t>(p - start);
    return start;
}

}  // namespace

extern "C" {

// True when the file exists (the failover tool's presence, checked afresh).
bool checkBinExists(const char *path) { return access(path, F_OK) == 0; }

VornModemMgmtStatus_t VornCMTSetFailover(uint32_t Enable)
{
    TRACE(" Enable:%d \n", Enable);
    if (!checkBinExists(kLinkswapPath))
        return EAPI_STATUS_UNSUPPORTED;
    const ToolArgv argv(kSetStatus, {.text = Enable != 0 ? "on" : "off"});
    ChildProcess child;
    if (!child.start(argv.get())) {
        vorn::modem::traceStartFailure(__func__, kLinkswap);
        return EAPI_STATUS_ERROR;
    }
    // The answer is not looked at; it is read to the end so that the tool
    // is not cut off while it writes, and its exit status decides.
    child.drain();
    int waitStatus = child.finish();
    if (!ChildProcess::succeeded(waitStatus)) {
        TRACE(" ERROR linkswap wait status:0x%x\n", static_cast<unsigned>(waitStatus));
        return EAPI_STATUS_ERROR;
    }
    return EAPI_STATUS_SUCCESS;
}

VornModemMgmtStatus_t VornCMTGetFailoverStatus(uint32_t *pValue)
{
    TRACE("\n");
    if (!checkBinExists(kLinkswapPath))
        return EAPI_STATUS_UNSUPPORTED;
    char line[128];
    if (!linkswapFirstLine(__func__, ToolArgv(kShowStatus, {}).get(), line, sizeof line))
        return EAPI_STATUS_ERROR;
    *pValue = 1;
    if (strncmp(line, "on", 2) == 0)
        return EAPI_STATUS_SUCCESS;
    if (strncmp(line, "off", 3) == 0) {
        *pValue = 0;
        return EAPI_STATUS_SUCCESS;
    }
    return EAPI_STATUS_ERROR;
}

VornModemMgmtStatus_t VornCMTGetFailoverGroup(char **pInterface, uint32_t *ByteCntOfRow,
                                              uint32_t ByteCndOfColumn)
{
    TRACE("\n");
    if (!checkBinExists(kLinkswapPath))
        return EAPI_STATUS_UNSUPPORTED;
    char line[512];
    if (!linkswapFirstLine(__func__, ToolArgv(kShowGroup, {}).get(), line, sizeof line))
        return EAPI_STATUS_ERROR;

    // The names are split off the line where they stand, so every name of
    // the line (up to 256 in 511 characters) is counted and copied.
    uint32_t names = 0;
    size_t len = 0;
    for (const char *p = line; nextName(p, len) != nullptr;)
        ++names;
    if (names == 0) {
        *ByteCntOfRow = 0;
        return EAPI_STATUS_SUCCESS;
    }
    if (names > *ByteCntOfRow) {
        TRACE(" ERROR totalNumOfInterface:%d \n", names);
        return EAPI_STATUS_MORE_DATA;
    }
    // A row the names need that is not there: refused before anything is
    // written (rows past the names are not looked at).
    for (uint32_t i = 0; i < names; ++i) {
        if (pInterface[i] == NULL) {
            TRACE(" ERROR pInterface[%d] is NULL\n", i);
            return EAPI_STATUS_INVALID_PARAMETER;
        }
    }
    *ByteCntOfRow = names;
    uint32_t row = 0;
    const char *p = line;
    while (const char *name = nextName(p, len)) {
        if (len + 1 > ByteCndOfColumn) {
            TRACE(" ERROR pStrLen:%d \n", static_cast<int>(len + 1));
            return EAPI_STATUS_MORE_DATA;
        }
        memset(pInterface[row], 0, ByteCndOfColumn);
        memcpy(pInterface[row], name, len);
        ++row;
    }
    return EAPI_STATUS_SUCCESS;
}

VornModemMgmtStatus_t VornCMTSetFailoverGroup(char **pInterface, uint32_t InterfaceCnt)
{
    TRACE("\n");
    if (!checkBinExists(kLinkswapPath))
        return EAPI_STATUS_UNSUPPORTED;
    bool empty = pInterface == nullptr || InterfaceCnt == 0;
    // "linkswap set group", the names (or "null") and the terminating NULL
    size_t words = (empty ? 1 : static_cast<size_t>(InterfaceCnt)) + 4;
    vorn::CBuffer<const char *> argv(words);
    if (!argv) {
        TRACE(" ERROR out of memory for %u names\n", InterfaceCnt);
        return EAPI_STATUS_ERROR;
    }
    argv[0] = kLinkswap;
    argv[1] = "set";
    argv[2] = "group";
    if (empty) {
        argv[3] = "null";
    } else {
        for (uint32_t i = 0; i < InterfaceCnt; ++i) {
            TRACE(" pInterface[%d]:%s, strlen:%d\n", i, pInterface[i],
                  static_cast<int>(strlen(pInterface[i])));
            argv[3 + i] = pInterface[i];
        }
    }
    char line[512];
    if (!linkswapFirstLine(__func__, argv.get(), line, sizeof line))
        return EAPI_STATUS_ERROR;
    if (line[0] == '\0' || strcmp(line, "\n") == 0)
        return EAPI_STATUS_SUCCESS;
    return EAPI_STATUS_ERROR;
}

VornModemMgmtStatus_t VornMMTSetKeepAlive(uint32_t Enable)
{
    TRACE(" Enable:%d \n", Enable);
    if (Enable > 1)
        return EAPI_STATUS_ERROR;
    return vorn::modem::runCommand(__func__, kSetKeepAlive, {.text = Enable == 1 ? "on" : "off"});
}

}  // extern "C"
