// Board-support layer of cellular connectivity: the tool runner and the
// report reader (ModemTool.h), and the commands that change a modem or the data profile,
// each a row of the modem tool's commands judged by the tool's exit status.
// The reports are in VornEapiModemReports.cpp, failover and keep-alive in
// VornEapiFailover.cpp.
#include "VornEApiModemMgmt.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "LogLine.h"
#include "ModemTool.h"
#include "Pattern.h"
#include "Process.h"

namespace vorn::modem {

namespace {

constexpr const char kCellctlPath[] = "/sbin/vorn_cellctl";

// Output read in pieces of at most 255 characters.
constexpr size_t kPieceSize = 256;

// Overwrites every occurrence of a secret in `n` bytes of output (NUL bytes
// included), so that a tool that echoes it does not bring it into the log.
void maskSecret(char *text, size_t n, const char *secret)
{
    size_t len = secret ? strlen(secret) : 0;
    if (len == 0)
        return;
    for (char *at = text; at + len <= text + n;) {
        char *hit = static_cast<char *>(memmem(at, static_cast<size_t>(text + n - at), secret, len));
        if (hit == nullptr)
            break;
        memset(hit, '*', len);
        at = hit + len;
    }
}

// Traces one piece of output (at most 255 characters), without a line feed
// that ends it, as "<func>() log:%s \n".
void tracePiece(const char *func, char *piece, size_t n)
{
    if (n > 0 && piece[n - 1] == '\n')
        piece[n - 1] = '\0';
    TRACE_OF(func, " log:%s \n", piece);
}

// Reads the output in pieces of at most 255 characters (a line feed ends a
// piece) and traces each. With a secret, each line is read whole and masked
// before it is cut into the same pieces, so that an echo is masked wherever
// the cuts fall.
void tracePieces(ChildProcess &child, const char *func, const char *secret)
{
    char piece[kPieceSize];
    if (secret == nullptr || secret[0] == '\0') {
        size_t n;
        while ((n = child.readPiece(piece, sizeof piece)) > 0)
            tracePiece(func, piece, n);
        return;
    }
    LineStore line;
    while (child.readLine(line)) {
        char *text = line.data();
        const size_t len = line.size();
        maskSecret(text, len, secret);
        for (size_t at = 0; at < len; at += kPieceSize - 1) {
            size_t n = len - at < kPieceSize - 1 ? len - at : kPieceSize - 1;
            memcpy(piece, text + at, n);
            piece[n] = '\0';
            tracePiece(func, piece, n);
        }
    }
    if (child.outOfMemory())
        TRACE_OF(func, " ERROR out of memory for an output line\n");
}

// "<func>() execute:<the words joined by blanks> \n"
void traceExecute(const char *func, const char *const argv[])
{
    char text[4 * 1024];
    LineBuffer line{text, sizeof text};
    text[0] = '\0';
    for (size_t i = 0; argv[i] != nullptr; ++i)
        line.append(i == 0 ? "%s" : " %s", argv[i]);
    TRACE_OF(func, " execute:%s \n", text);
}

}  // namespace

ToolArgv::ToolArgv(const ToolCommand &command, const ToolValues &values)
{
    size_t n = 0;
    argv_[n++] = command.tool;
    for (const char *word : command.words)
        if (word != nullptr)
            argv_[n++] = word;
    size_t numbers = 0;
    for (Arg arg : command.args) {
        switch (arg) {
        case Arg::None:
            break;
        case Arg::Index:
        case Arg::Number:
            snprintf(numbers_[numbers], sizeof numbers_[numbers], "%d",
                     static_cast<int>(arg == Arg::Index ? values.index : values.number));
            argv_[n++] = numbers_[numbers++];
            break;
        case Arg::Secret:
            secret_ = values.text;
            argv_[n++] = values.text;
            break;
        case Arg::Text:
            argv_[n++] = values.text;
            break;
        }
    }
    argv_[n] = nullptr;
}

void traceStartFailure(const char *func, const char *tool)
{
    TRACE_OF(func, " ERROR cannot run %s, errno:%d\n", tool, errno);
}

VornModemMgmtStatus_t exitStatus(ChildProcess &child)
{
    return ChildProcess::succeeded(child.finish()) ? EAPI_STATUS_SUCCESS : EAPI_STATUS_ERROR;
}

VornModemMgmtStatus_t runCommand(const char *func, const ToolCommand &command,
                                 const ToolValues &values)
{
    const ToolArgv argv(command, values);
    if (argv.secret() == nullptr)
        traceExecute(func, argv.get());
    if (!isVornCellctlExists())
        return EAPI_STATUS_UNSUPPORTED;
    ChildProcess child;
    if (!child.start(argv.get())) {
        traceStartFailure(func, command.tool);
        return EAPI_STATUS_ERROR;
    }
    tracePieces(child, func, argv.secret());
    return exitStatus(child);
}

VornModemMgmtStatus_t Report::open(bool listed)
{
    if (!listed) {
        traceExecute(func_, argv_.get());
        if (!isVornCellctlExists())
            return EAPI_STATUS_UNSUPPORTED;
    }
    if (!child_.start(argv_.get())) {
        traceStartFailure(func_, argv_.get()[0]);
        return EAPI_STATUS_ERROR;
    }
    return EAPI_STATUS_SUCCESS;
}

bool Report::next()
{
    if (!child_.readLine(line_))
        return false;
    char *text = line_.data();
    if (strncmp(text, "Password: ", 10) != 0)
        TRACE_OF(func_, " log:%s \n", text);
    size_t len = strlen(text);
    if (len > 0 && text[len - 1] == '\n')
        text[len - 1] = '\0';
    return true;
}

char *Report::value(const char *label)
{
    size_t labelLen = strlen(label);
    char *text = line_.data();
    if (strncmp(text, label, labelLen) != 0)
        return nullptr;
    size_t colon = static_cast<size_t>(strrchr(label, ':') - label);
    size_t len = strlen(text);
    return colon + 2 <= len ? text + colon + 2 : text + len;
}

VornModemMgmtStatus_t Report::close()
{
    if (child_.outOfMemory()) {
        TRACE_OF(func_, " ERROR out of memory for an output line\n");
        child_.finish();
        return EAPI_STATUS_ERROR;
    }
    return exitStatus(child_);
}

VornModemMgmtStatus_t Report::stop(VornModemMgmtStatus_t status)
{
    child_.finish();
    return status;
}

}  // namespace vorn::modem

namespace {

using vorn::modem::Arg;
using vorn::modem::kCellctl;
using vorn::modem::runCommand;
using vorn::modem::ToolCommand;

// The modem tool's commands that change a modem or the data profile.
constexpr ToolCommand kStart{kCellctl, {"start"}, {Arg::Index}};
constexpr ToolCommand kStop{kCellctl, {"stop"}, {Arg::Index}};
constexpr ToolCommand kPowerOn{kCellctl, {"power_on"}, {Arg::Index}};
constexpr ToolCommand kPowerOff{kCellctl, {"power_off"}, {Arg::Index}};
constexpr ToolCommand kPowerCycle{kCellctl, {"power_cycle"}, {Arg::Index}};
constexpr ToolCommand kSwitchSim{kCellctl, {"switch_sim"}, {Arg::Index, Arg::Number}};
constexpr ToolCommand kUnlockPin{kCellctl, {"unlock_pin"}, {Arg::Secret, Arg::Index}};
constexpr ToolCommand kSetFlightMode{kCellctl, {"set_flight_mode"}, {Arg::Text, Arg::Index}};
constexpr ToolCommand kSetApn{kCellctl, {"set_apn"}, {Arg::Text}};
constexpr ToolCommand kSetUser{kCellctl, {"set_user"}, {Arg::Text}};
constexpr ToolCommand kSetPassword{kCellctl, {"set_password"}, {Arg::Secret}};
constexpr ToolCommand kSetIpType{kCellctl, {"set_ip_type"}, {Arg::Text}};
constexpr ToolCommand kSwitchCarrier{kCellctl, {"switch_carrier"}, {Arg::Text, Arg::Index}};
constexpr ToolCommand kResetProfile{kCellctl, {"reset_profile"}, {}};

constexpr const char *kIpTypes[] = {"ipv4", "ipv6", "ipv4v6"};

// A command on one modem, traced with the index under the function `func`.
VornModemMgmtStatus_t onModem(const char *func, const ToolCommand &command, uint32_t Index)
{
    TRACE_OF(func, " Index:%d \n", Index);
    return runCommand(func, command, {.index = Index});
}

}  // namespace

extern "C" {

bool isVornCellctlExists(void) { return vorn::fileReadable(vorn::modem::kCellctlPath); }

VornModemMgmtStatus_t VornMMTStartNetwork(uint32_t Index) { return onModem(__func__, kStart, Index); }
VornModemMgmtStatus_t VornMMTStopNetwork(uint32_t Index) { return onModem(__func__, kStop, Index); }
VornModemMgmtStatus_t VornMMTPowerOn(uint32_t Index) { return onModem(__func__, kPowerOn, Index); }
VornModemMgmtStatus_t VornMMTPowerOff(uint32_t Index) { return onModem(__func__, kPowerOff, Index); }
VornModemMgmtStatus_t VornMMTRestart(uint32_t Index) { return onModem(__func__, kPowerCycle, Index); }

VornModemMgmtStatus_t VornMMTSwitchSIM(uint32_t Index, uint32_t SimSlotId)
{
    TRACE(" Index:%d, SimSlotId:%d \n", Index, SimSlotId);
    return runCommand(__func__, kSwitchSim, {.index = Index, .number = SimSlotId});
}

// The PIN and the password are secrets: no trace names them.
VornModemMgmtStatus_t VornMMTUnlockPIN(uint32_t Index, const char *pPinCode)
{
    return runCommand(__func__, kUnlockPin, {.index = Index, .text = pPinCode});
}

VornModemMgmtStatus_t VornMMTSetPassword(const char *pPassword)
{
    return runCommand(__func__, kSetPassword, {.text = pPassword});
}

VornModemMgmtStatus_t VornMMTSetFlightMode(uint32_t Index, VORN_CMM_FLIGHT_MODE_STATE FlightMode)
{
    TRACE(" Index:%d, FlightMode:%d \n", Index, FlightMode);
    if (FlightMode != VORN_CMM_FLIGHT_MODE_OFF && FlightMode != VORN_CMM_FLIGHT_MODE_ON)
        return EAPI_STATUS_ERROR;
    const char *mode = FlightMode == VORN_CMM_FLIGHT_MODE_ON ? "on" : "off";
    return runCommand(__func__, kSetFlightMode, {.index = Index, .text = mode});
}

VornModemMgmtStatus_t VornMMTSetAPN(const char *pApn)
{
    TRACE(" pApn:%s \n", pApn);
    return runCommand(__func__, kSetApn, {.text = pApn});
}

VornModemMgmtStatus_t VornMMTSetUser(const char *pUser)
{
    TRACE(" pUser:%s \n", pUser);
    return runCommand(__func__, kSetUser, {.text = pUser});
}

VornModemMgmtStatus_t VornMMTSetIPType(uint32_t IpType)
{
    TRACE(" IpType:%d \n", IpType);
    if (IpType > 2)
        return EAPI_STATUS_UNSUPPORTED;
    return runCommand(__func__, kSetIpType, {.text = kIpTypes[IpType]});
}

VornModemMgmtStatus_t VornMMTSwitchCarrier(uint32_t Index, ConnMgrModemCarrierMcc_t *pMcc,
                                           ConnMgrModemCarrierMnc_t *pMnc)
{
    TRACE(" Index:%d \n", Index);
    // The MCC directly followed by the MNC, as one argument.
    char code[2 * (VORN_CMM_MAX_TEXT_LEN + 1)];
    size_t mccLen = strnlen(pMcc->pMcc, VORN_CMM_MAX_TEXT_LEN + 1);
    size_t mncLen = strnlen(pMnc->pMnc, VORN_CMM_MAX_TEXT_LEN + 1);
    if (mccLen > VORN_CMM_MAX_TEXT_LEN || mncLen > VORN_CMM_MAX_TEXT_LEN) {
        TRACE(" ERROR MCC or MNC too long\n");
        return EAPI_STATUS_ERROR;
    }
    memcpy(code, pMcc->pMcc, mccLen);
    memcpy(code + mccLen, pMnc->pMnc, mncLen);
    code[mccLen + mncLen] = '\0';
    return runCommand(__func__, kSwitchCarrier, {.index = Index, .text = code});
}

VornModemMgmtStatus_t VornMMTResetProfile(void)
{
    TRACE("\n");
    return runCommand(__func__, kResetProfile);
}

}  // extern "C"
