// Board-support layer of cellular connectivity. Every function runs one
// command of the modem tool vorn_cellctl or the failover tool linkswap,
// started by name through the search path without a shell (each caller text
// is one argument of its own), and judges its exit status or reads its
// output lines.
#include "VornEApiModemMgmt.h"

#include <errno.h>
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "DbgChk.h"
#include "LogLine.h"
#include "Process.h"

namespace {

using vorn::ChildProcess;
using vorn::LineStore;

constexpr const char kCellctl[] = "vorn_cellctl";
constexpr const char kLinkswap[] = "linkswap";
constexpr const char kCellctlPath[] = "/sbin/vorn_cellctl";
constexpr const char kLinkswapPath[] = "/sbin/linkswap";

// Output read in pieces of at most 255 characters.
constexpr size_t kPieceSize = 256;

// A number as the tools take it ("%d").
struct Number {
    char text[16];
    explicit Number(uint32_t value) { snprintf(text, sizeof text, "%d", static_cast<int>(value)); }
};

// The words of a command joined by single blanks, for the execute trace.
struct CommandText {
    char text[4 * 1024];
    explicit CommandText(const char *const argv[])
    {
        vorn::LineBuffer line{text, sizeof text};
        text[0] = '\0';
        for (size_t i = 0; argv[i] != nullptr; ++i)
            line.append(i == 0 ? "%s" : " %s", argv[i]);
    }
};

void traceStartFailure(const char *traced, const char *tool)
{
    LOGFILE("%s() ERROR cannot run %s, errno:%d\n", traced, tool, errno);
}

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
// that ends it, as "<traced>() log:%s \n".
void tracePiece(const char *traced, char *piece, size_t n)
{
    if (n > 0 && piece[n - 1] == '\n')
        piece[n - 1] = '\0';
    LOGFILE("%s() log:%s \n", traced, piece);
}

// Reads the output in pieces of at most 255 characters (a line feed ends a
// piece) and traces each. With a secret, each line is read whole and masked
// before it is cut into the same pieces, so that an echo is masked wherever
// the cuts fall.
void tracePieces(ChildProcess &child, const char *traced, const char *secret = nullptr)
{
    char piece[kPieceSize];
    if (secret == nullptr || secret[0] == '\0') {
        size_t n;
        while ((n = child.readPiece(piece, sizeof piece)) > 0)
            tracePiece(traced, piece, n);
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
            tracePiece(traced, piece, n);
        }
    }
    if (child.outOfMemory())
        LOGFILE("%s() ERROR out of memory for an output line\n", traced);
}

VornModemMgmtStatus_t exitStatus(ChildProcess &child)
{
    return ChildProcess::succeeded(child.finish()) ? EAPI_STATUS_SUCCESS : EAPI_STATUS_ERROR;
}

// A modem-tool command judged by its exit status alone (the output is only
// traced). `secret`, when given, is a text of the command that must not
// reach the log: no execute line is written and its echo is masked.
VornModemMgmtStatus_t runCommand(const char *traced, const char *const argv[],
                                 const char *secret = nullptr)
{
    if (secret == nullptr)
        LOGFILE("%s() execute:%s \n", traced, CommandText(argv).text);
    if (!isVornCellctlExists())
        return EAPI_STATUS_UNSUPPORTED;
    ChildProcess child;
    if (!child.start(argv)) {
        traceStartFailure(traced, argv[0]);
        return EAPI_STATUS_ERROR;
    }
    tracePieces(child, traced, secret);
    return exitStatus(child);
}

// One report of the modem tool, read line by line.
class Report {
public:
    Report(const char *traced, const char *const argv[]) : traced_(traced), argv_(argv) {}

    // Execute trace, presence check, start. EAPI_STATUS_SUCCESS when the
    // tool runs. The modem list has checked the tool through the count
    // already and writes no execute line (`listed`).
    VornModemMgmtStatus_t open(bool listed = false)
    {
        if (!listed) {
            LOGFILE("%s() execute:%s \n", traced_, CommandText(argv_).text);
            if (!isVornCellctlExists())
                return EAPI_STATUS_UNSUPPORTED;
        }
        if (!child_.start(argv_)) {
            traceStartFailure(traced_, argv_[0]);
            return EAPI_STATUS_ERROR;
        }
        return EAPI_STATUS_SUCCESS;
    }

    // The next line: traced as read (a password line excepted), then its
    // line feed removed. False at the end of the output.
    bool next()
    {
        if (!child_.readLine(line_))
            return false;
        char *text = line_.data();
        if (strncmp(text, "Password: ", 10) != 0)
            LOGFILE("%s() log:%s \n", traced_, text);
        size_t len = strlen(text);
        if (len > 0 && text[len - 1] == '\n')
            text[len - 1] = '\0';
        return true;
    }

    // The value of the current line when it begins with `label`: the text
    // two characters after the label's colon, to the end of the line.
    char *value(const char *label)
    {
        size_t labelLen = strlen(label);
        char *text = line_.data();
        if (strncmp(text, label, labelLen) != 0)
            return nullptr;
        size_t colon = static_cast<size_t>(strrchr(label, ':') - label);
        size_t len = strlen(text);
        return colon + 2 <= len ? text + colon + 2 : text + len;
    }

    // End of the output: the tool's exit status decides.
    VornModemMgmtStatus_t close()
    {
        if (child_.outOfMemory()) {
            LOGFILE("%s() ERROR out of memory for an output line\n", traced_);
            child_.finish();
            return EAPI_STATUS_ERROR;
        }
        return exitStatus(child_);
    }

    // Early end: the rest of the output is dropped, the tool waited for.
    VornModemMgmtStatus_t stop(VornModemMgmtStatus_t status)
    {
        child_.finish();
        return status;
    }

private:
    const char *traced_;
    const char *const *argv_;
    ChildProcess child_;
    LineStore line_;
};

// Text out-field: length = n + 1; the value is copied when that fits the
// capacity the caller gave (what the length held before the report), else
// EAPI_STATUS_MORE_DATA (buffer untouched).
VornModemMgmtStatus_t storeText(const char *value, char *buffer, uint32_t *pLen, uint32_t capacity)
{
    size_t n = strlen(value);
    uint32_t needed = n >= UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(n + 1);
    *pLen = needed;
    if (needed > capacity)
        return EAPI_STATUS_MORE_DATA;
    memcpy(buffer, value, n + 1);
    return EAPI_STATUS_SUCCESS;
}

// One text label of a report and the field it fills.
struct TextTarget {
    const char *label;
    char *buffer;
    uint32_t *pLen;
};

// A report whose labels all fill text out-fields.
template <size_t N>
VornModemMgmtStatus_t readTextReport(const char *traced, const char *const argv[],
                                     const TextTarget (&targets)[N])
{
    Report report(traced, argv);
    VornModemMgmtStatus_t status = report.open();
    if (status != EAPI_STATUS_SUCCESS)
        return status;
    // A label on several lines is stored each time, always against the
    // caller's capacity (a first, shorter value must not shrink it).
    uint32_t capacity[N];
    for (size_t i = 0; i < N; ++i)
        capacity[i] = *targets[i].pLen;
    while (report.next()) {
        for (size_t i = 0; i < N; ++i) {
            const TextTarget &t = targets[i];
            const char *v = report.value(t.label);
            if (v == nullptr)
                continue;
            if (storeText(v, t.buffer, t.pLen, capacity[i]) == EAPI_STATUS_MORE_DATA)
                return report.stop(EAPI_STATUS_MORE_DATA);
            break;
        }
    }
    return report.close();
}

struct Word {
    const char *word;
    uint32_t value;
};

constexpr Word kRegistrationWords[] = {
    {"registered", CMMODEM_STATE_REGISTERED},       {"connected", CMMODEM_STATE_CONNECTED},
    {"connecting", CMMODEM_STATE_CONNECTING},       {"disconnecting", CMMODEM_STATE_DISCONNECTING},
    {"searching", CMMODEM_STATE_SEARCHING},         {"enabled", CMMODEM_STATE_ENABLED},
    {"enabling", CMMODEM_STATE_ENABLING},           {"disabled", CMMODEM_STATE_DISABLED},
    {"disabling", CMMODEM_STATE_DISABLING},         {"locked", CMMODEM_STATE_LOCKED},
    {"initializing", CMMODEM_STATE_INITIALIZING},   {"failed", CMMODEM_STATE_FAILED},
};

constexpr Word kRadioWords[] = {
    {"lte", CMMODEM_ACCESS_TECHNOLOGY_LTE},
    {"5gnr", CMMODEM_ACCESS_TECHNOLOGY_5GNR},
    {"evdoa", CMMODEM_ACCESS_TECHNOLOGY_EVDOA},
    {"evdob", CMMODEM_ACCESS_TECHNOLOGY_EVDOB},
    {"evdo0", CMMODEM_ACCESS_TECHNOLOGY_EVDO0},
    {"1xrtt", CMMODEM_ACCESS_TECHNOLOGY_1XRTT},
    {"hspa_plus", CMMODEM_ACCESS_TECHNOLOGY_HSPA_PLUS},
    {"hspa", CMMODEM_ACCESS_TECHNOLOGY_HSPA},
    {"hsupa", CMMODEM_ACCESS_TECHNOLOGY_HSUPA},
    {"hsdpa", CMMODEM_ACCESS_TECHNOLOGY_HSDPA},
    {"umts", CMMODEM_ACCESS_TECHNOLOGY_UMTS},
    {"edge", CMMODEM_ACCESS_TECHNOLOGY_EDGE},
    {"gprs", CMMODEM_ACCESS_TECHNOLOGY_GPRS},
    {"gsm_compact", CMMODEM_ACCESS_TECHNOLOGY_GSM_COMPACT},
    {"gsm", CMMODEM_ACCESS_TECHNOLOGY_GSM},
    {"pots", CMMODEM_ACCESS_TECHNOLOGY_POTS},
    {"any", CMMODEM_ACCESS_TECHNOLOGY_ANY},
};

// The value of the word that equals `text` (letter case ignored), or `other`.
template <size_t N>
uint32_t lookupWord(const char *text, const Word (&words)[N], uint32_t other)
{
    for (const Word &w : words)
        if (strcasecmp(text, w.word) == 0)
            return w.value;
    return other;
}

// Signal strength: every run of digits read as a number m, v = v * 10 + m.
uint32_t digitRuns(const char *text)
{
    uint32_t v = 0;
    const char *p = text;
    while (*p != '\0') {
        if (*p < '0' || *p > '9') {
            ++p;
            continue;
        }
        uint32_t m = 0;
        while (*p >= '0' && *p <= '9')
            m = m * 10 + static_cast<uint32_t>(*p++ - '0');
        v = v * 10 + m;
    }
    return v;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A measurement: the value cut after its first word; "--" is absent, and
// so is a value that is not a finite float.
void storeMeasurement(char *value, float *field, uint32_t *validFlag, uint32_t bit)
{
    char *p = value;
    while (isBlank(*p))
        ++p;
    while (*p != '\0' && !isBlank(*p))
        ++p;
    *p = '\0';
    if (strcmp(value, "--") == 0)
        return;
    // "nan", "inf" or a number beyond float is no measurement: not valid.
    const double v = strtod(value, nullptr);
    if (!isfinite(v) || fabs(v) > FLT_MAX)
        return;
    *field = static_cast<float>(v);
    *validFlag |= bit;
}

// The failover tool's first output line, read with at most size - 1
// characters; the tool is then waited for. False when it cannot be started.
bool linkswapFirstLine(const char *traced, const char *const argv[], char *line, size_t size)
{
    line[0] = '\0';
    ChildProcess child;
    if (!child.start(argv)) {
        traceStartFailure(traced, argv[0]);
        return false;
    }
    child.readPiece(line, size);
    child.finish();
    return true;
}

bool isGroupSeparator(char c) { return c == ' ' || c == ',' || c == '\n'; }

}  // namespace

extern "C" {

bool isVornCellctlExists(void) { return vorn::fileReadable(kCellctlPath); }

bool checkBinExists(const char *path) { return access(path, F_OK) == 0; }

// ---------------------------------------------------------------- commands

VornModemMgmtStatus_t VornMMTStartNetwork(uint32_t Index)
{
    LOGFILE("vornMMTStartNetwork() Index:%d \n", Index);
    Number index(Index);
    const char *const argv[] = {kCellctl, "start", index.text, nullptr};
    return runCommand("vornMMTStartNetwork", argv);
}

VornModemMgmtStatus_t VornMMTStopNetwork(uint32_t Index)
{
    LOGFILE("vornMMTStopNetwork() Index:%d \n", Index);
    Number index(Index);
    const char *const argv[] = {kCellctl, "stop", index.text, nullptr};
    return runCommand("vornMMTStopNetwork", argv);
}

VornModemMgmtStatus_t VornMMTPowerOn(uint32_t Index)
{
    LOGFILE("vornMMTPowerOn() Index:%d \n", Index);
    Number index(Index);
    const char *const argv[] = {kCellctl, "power_on", index.text, nullptr};
    return runCommand("vornMMTPowerOn", argv);
}

VornModemMgmtStatus_t VornMMTPowerOff(uint32_t Index)
{
    LOGFILE("vornMMTPowerOff() Index:%d \n", Index);
    Number index(Index);
    const char *const argv[] = {kCellctl, "power_off", index.text, nullptr};
    return runCommand("vornMMTPowerOff", argv);
}

VornModemMgmtStatus_t VornMMTRestart(uint32_t Index)
{
    LOGFILE("vornMMTRestart() Index:%d \n", Index);
    Number index(Index);
    const char *const argv[] = {kCellctl, "power_cycle", index.text, nullptr};
    return runCommand("vornMMTRestart", argv);
}

VornModemMgmtStatus_t VornMMTSwitchSIM(uint32_t Index, uint32_t SimSlotId)
{
    LOGFILE("vornMMTSwitchSIM() Index:%d, SimSlotId:%d \n", Index, SimSlotId);
    Number index(Index), slot(SimSlotId);
    const char *const argv[] = {kCellctl, "switch_sim", index.text, slot.text, nullptr};
    return runCommand("vornMMTSwitchSIM", argv);
}

VornModemMgmtStatus_t VornMMTUnlockPIN(uint32_t Index, const char *pPinCode)
{
    Number index(Index);
    const char *const argv[] = {kCellctl, "unlock_pin", pPinCode, index.text, nullptr};
    return runCommand("vornMMTUnlockPIN", argv, pPinCode);
}

VornModemMgmtStatus_t VornMMTSetFlightMode(uint32_t Index, VORN_CMM_FLIGHT_MODE_STATE FlightMode)
{
    LOGFILE("vornMMTSetFlightMode() Index:%d, FlightMode:%d \n", Index, FlightMode);
    if (FlightMode != VORN_CMM_FLIGHT_MODE_OFF && FlightMode != VORN_CMM_FLIGHT_MODE_ON)
        return EAPI_STATUS_ERROR;
    Number index(Index);
    const char *const argv[] = {kCellctl, "set_flight_mode",
                                FlightMode == VORN_CMM_FLIGHT_MODE_ON ? "on" : "off", index.text,
                                nullptr};
    return runCommand("vornMMTSetFlightMode", argv);
}

VornModemMgmtStatus_t VornMMTSetAPN(const char *pApn)
{
    LOGFILE("vornMMTSetAPN() pApn:%s \n", pApn);
    const char *const argv[] = {kCellctl, "set_apn", pApn, nullptr};
    return runCommand("vornMMTSetAPN", argv);
}

VornModemMgmtStatus_t VornMMTSetUser(const char *pUser)
{
    LOGFILE("vornMMTSetUser() pUser:%s \n", pUser);
    const char *const argv[] = {kCellctl, "set_user", pUser, nullptr};
    return runCommand("vornMMTSetUser", argv);
}

VornModemMgmtStatus_t VornMMTSetPassword(const char *pPassword)
{
    const char *const argv[] = {kCellctl, "set_password", pPassword, nullptr};
    return runCommand("vornMMTSetPassword", argv, pPassword);
}

VornModemMgmtStatus_t VornMMTSetIPType(uint32_t IpType)
{
    static const char *const kTypes[] = {"ipv4", "ipv6", "ipv4v6"};
    LOGFILE("vornMMTSetIPType() IpType:%d \n", IpType);
    if (IpType > 2)
        return EAPI_STATUS_UNSUPPORTED;
    const char *const argv[] = {kCellctl, "set_ip_type", kTypes[IpType], nullptr};
    return runCommand("vornMMTSetIPType", argv);
}

VornModemMgmtStatus_t VornMMTSwitchCarrier(uint32_t Index, ConnMgrModemCarrierMcc_t *pMcc,
                                           ConnMgrModemCarrierMnc_t *pMnc)
{
    LOGFILE("vornMMTSwitchCarrier() Index:%d \n", Index);
    // The MCC directly followed by the MNC, as one argument.
    char code[2 * (VORN_CMM_MAX_TEXT_LEN + 1)];
    size_t mccLen = strnlen(pMcc->pMcc, VORN_CMM_MAX_TEXT_LEN + 1);
    size_t mncLen = strnlen(pMnc->pMnc, VORN_CMM_MAX_TEXT_LEN + 1);
    if (mccLen > VORN_CMM_MAX_TEXT_LEN || mncLen > VORN_CMM_MAX_TEXT_LEN) {
        LOGFILE("vornMMTSwitchCarrier() ERROR MCC or MNC too long\n");
        return EAPI_STATUS_ERROR;
    }
    memcpy(code, pMcc->pMcc, mccLen);
    memcpy(code + mccLen, pMnc->pMnc, mncLen);
    code[mccLen + mncLen] = '\0';
    Number index(Index);
    const char *const argv[] = {kCellctl, "switch_carrier", code, index.text, nullptr};
    return runCommand("vornMMTSwitchCarrier", argv);
}

VornModemMgmtStatus_t VornMMTResetProfile(void)
{
    LOGFILE("vornMMTResetProfile()\n");
    const char *const argv[] = {kCellctl, "reset_profile", nullptr};
    return runCommand("vornMMTResetProfile", argv);
}

// ----------------------------------------------------------------- reports

VornModemMgmtStatus_t VornMMTGetNumberofModems(uint32_t *pValue)
{
    LOGFILE("vornMMTGetNumberofModems() \n");
    if (!isVornCellctlExists())
        return EAPI_STATUS_UNSUPPORTED;
    // The modem list's lines that hold the text Index anywhere.
    const char *const argv[] = {kCellctl, "get_modems", nullptr};
    ChildProcess child;
    uint32_t count = 0;
    VornModemMgmtStatus_t status = EAPI_STATUS_ERROR;
    if (!child.start(argv)) {
        traceStartFailure("vornMMTGetNumberofModems", kCellctl);
    } else {
        static const char kWord[] = "Index";
        size_t matched = 0;   // characters of kWord matched so far
        bool found = false;   // the current line holds the word
        char piece[4096];
        size_t n;
        while ((n = child.readPiece(piece, sizeof piece)) > 0) {
            for (size_t i = 0; i < n; ++i) {
                char c = piece[i];
                if (c == '\n') {
                    count += found ? 1 : 0;
                    found = false;
                    matched = 0;
                    continue;
                }
                if (found)
                    continue;
                matched = c == kWord[matched] ? matched + 1 : (c == kWord[0] ? 1 : 0);
                if (matched == sizeof kWord - 1)
                    found = true;
            }
        }
        count += found ? 1 : 0;  // a last line without a line feed
        LOGFILE("vornMMTGetNumberofModems() log:%u \n", count);
        status = exitStatus(child);
    }
    *pValue = count;
    return status;
}

VornModemMgmtStatus_t VornMMTGetModemInfo(ConnMgrModemInfo_t *pModemList, uint32_t *pModemCnt)
{
    LOGFILE("vornMMTGetModemInfo() *pModemCnt: %d \n", *pModemCnt);
    uint32_t n = 0;
    (void)VornMMTGetNumberofModems(&n);
    if (n == 0) {
        LOGFILE("vornMMTGetModemInfo() ERROR unsupport, with ARRAY_SIZE(ModemMap): %d \n", n);
        *pModemCnt = 0;
        return EAPI_STATUS_UNSUPPORTED;
    }
    if (n > *pModemCnt) {
        LOGFILE("vornMMTGetModemInfo() ERROR need more data, with ARRAY_SIZE(ModemMap): %d \n", n);
        *pModemCnt = n;
        return EAPI_STATUS_MORE_DATA;
    }
    *pModemCnt = n;

    const char *const argv[] = {kCellctl, "get_modems", nullptr};
    Report report("vornMMTGetModemInfo", argv);
    VornModemMgmtStatus_t status = report.open(true);
    if (status != EAPI_STATUS_SUCCESS)
        return status;
    uint32_t blocks = 0;  // "Index: " lines seen; the current element is blocks - 1
    while (report.next()) {
        if (const char *v = report.value("Index: ")) {
            ++blocks;
            if (blocks <= n)
                pModemList[blocks - 1].Index = v[0];
            continue;
        }
        if (blocks == 0 || blocks > n)
            continue;
        ConnMgrModemInfo_t &modem = pModemList[blocks - 1];
        struct {
            const char *label;
            char *field;
        } const fields[] = {{"Path: ", modem.Path},
                            {"Manufacturer: ", modem.Manufacturer},
                            {"Name: ", modem.ModemName},
                            {"Version: ", modem.FirmwareRevision}};
        for (const auto &f : fields) {
            if (const char *v = report.value(f.label)) {
                memset(f.field, 0, 256);
                strncpy(f.field, v, 255);
                break;
            }
        }
    }
    status = report.close();
    if (status != EAPI_STATUS_SUCCESS)
        return status;
    LOGFILE("vornMMTGetModemInfo() Success with *pModemCnt: %d \n", *pModemCnt);
    return EAPI_STATUS_SUCCESS;
}

VornModemMgmtStatus_t VornMMTGetAttachedStatus(uint32_t Index, ConnMgrModemAttachedStatus_t *pStatus)
{
    LOGFILE("vornMMTGetAttachedStatus() Index:%d \n", Index);
    Number index(Index);
    const char *const argv[] = {kCellctl, "attach_status", index.text, nullptr};
    Report report("vornMMTGetAttachedStatus", argv);
    VornModemMgmtStatus_t status = report.open();
    if (status != EAPI_STATUS_SUCCESS)
        return status;
    while (report.next()) {
        if (const char *v = report.value("Registration state: ")) {
            pStatus->RegistrationState = static_cast<VORN_CMM_REGISTRATION_STATE>(
                lookupWord(v, kRegistrationWords, CMMODEM_STATE_UNKNOWN));
        } else if (const char *v = report.value("Flight mode: ")) {
            if (strcasecmp(v, "off") == 0)
                pStatus->FlightModeState = VORN_CMM_FLIGHT_MODE_OFF;
            else if (strcasecmp(v, "on") == 0)
                pStatus->FlightModeState = VORN_CMM_FLIGHT_MODE_ON;
        } else if (const char *v = report.value("Radio interface: ")) {
            pStatus->RadioInterface = static_cast<VORN_CMM_RADIO_INTERFACE>(
                lookupWord(v, kRadioWords, CMMODEM_ACCESS_TECHNOLOGY_UNKNOWN));
        }
    }
    return report.close();
}

VornModemMgmtStatus_t VornMMTGetStatus(uint32_t Index, ConnMgrModemStatus_t *pStatus)
{
    LOGFILE("vornMMTGetStatus() Index:%d \n", Index);
    Number index(Index);
    const char *const argv[] = {kCellctl, "status", index.text, nullptr};
    ConnMgrModemIpv4Status_t *v4 = pStatus->pIpv4Status;
    ConnMgrModemIpv6Status_t *v6 = pStatus->pIpv6Status;
    const TextTarget targets[] = {
        {"Connected: ", pStatus->pConnected, pStatus->pConnectedLen},
        {"Interface: ", pStatus->pInterface, pStatus->pInterfaceLen},
        {"Apn: ", pStatus->pApn, pStatus->pApnLen},
        {"Roaming: ", pStatus->pRoaming, pStatus->pRoamingLen},
        {"IPv4 address: ", v4->pAddress, v4->pAddressLen},
        {"IPv4 gateway: ", v4->pGateway, v4->pGatewayLen},
        {"IPv4 mtu: ", v4->pMtu, v4->pMtuLen},
        {"IPv4 dns: ", v4->pDns, v4->pDnsLen},
        {"IPv6 address: ", v6->pAddress, v6->pAddressLen},
        {"IPv6 gateway: ", v6->pGateway, v6->pGatewayLen},
        {"IPv6 mtu: ", v6->pMtu, v6->pMtuLen},
        {"IPv6 dns: ", v6->pDns, v6->pDnsLen},
    };
    return readTextReport("vornMMTGetStatus", argv, targets);
}

VornModemMgmtStatus_t VornMMTCheckCarrier(uint32_t Index, ConnMgrModemCarrierInfo_t *pCarrierInfo)
{
    LOGFILE("vornMMTCheckCarrier() Index:%d \n", Index);
    Number index(Index);
    const char *const argv[] = {kCellctl, "check_carrier", index.text, nullptr};
    const TextTarget targets[] = {
        {"MCC: ", pCarrierInfo->pMcc->pMcc, pCarrierInfo->pMcc->pMccLen},
        {"MNC: ", pCarrierInfo->pMnc->pMnc, pCarrierInfo->pMnc->pMncLen},
        {"Operator name: ", pCarrierInfo->pName->pOperatorName,
         pCarrierInfo->pName->pOperatorNameLen},
    };
    return readTextReport("vornMMTCheckCarrier", argv, targets);
}

VornModemMgmtStatus_t VornMMTGetICCID(uint32_t Index, char *pBuffer, uint32_t *pBufLen)
{
    LOGFILE("vornMMTGetICCID() Index:%d \n", Index);
    Number index(Index);
    const char *const argv[] = {kCellctl, "iccid", index.text, nullptr};
    const TextTarget targets[] = {{"Iccid: ", pBuffer, pBufLen}};
    return readTextReport("vornMMTGetICCID", argv, targets);
}

VornModemMgmtStatus_t VornMMTGetIMSI(uint32_t Index, char *pBuffer, uint32_t *pBufLen)
{
    LOGFILE("vornMMTGetIMSI() Index:%d \n", Index);
    Number index(Index);
    const char *const argv[] = {kCellctl, "imsi", index.text, nullptr};
    const TextTarget targets[] = {{"Imsi: ", pBuffer, pBufLen}};
    return readTextReport("vornMMTGetIMSI", argv, targets);
}

VornModemMgmtStatus_t VornMMTGetSignalStrength(uint32_t Index, uint32_t *pValue)
{
    LOGFILE("vornMMTGetSignalStrength() Index:%d \n", Index);
    Number index(Index);
    const char *const argv[] = {kCellctl, "signal", index.text, nullptr};
    Report report("vornMMTGetSignalStrength", argv);
    VornModemMgmtStatus_t status = report.open();
    if (status != EAPI_STATUS_SUCCESS)
        return status;
    while (report.next())
        if (const char *v = report.value("Signal strength: "))
            *pValue = digitRuns(v);
    return report.close();
}

VornModemMgmtStatus_t VornMMTGetAdvancedSignalInfo(uint32_t Index,
                                                   ConnMgrModemAdvSignalInfo_t *pAdvSignalInfo)
{
    LOGFILE("vornMMTGetAdvancedSignalInfo() Index:%d \n", Index);
    Number index(Index);
    const char *const argv[] = {kCellctl, "signal_adv", index.text, nullptr};
    ConnMgrModemAdvSignalInfo_t &s = *pAdvSignalInfo;
    struct Measurement {
        const char *label;
        float *field;
        uint32_t *validFlag;
        uint32_t bit;
    } const measurements[] = {
        {"Evdo rssi: ", &s.Evdo.rssi, &s.Evdo.validFlag, 1},
        {"Evdo ecio: ", &s.Evdo.ecio, &s.Evdo.validFlag, 2},
        {"Evdo sinr: ", &s.Evdo.sinr, &s.Evdo.validFlag, 4},
        {"Evdo io: ", &s.Evdo.io, &s.Evdo.validFlag, 8},
        {"Gsm rssi: ", &s.Gsm.rssi, &s.Gsm.validFlag, 1},
        {"Umts rssi: ", &s.Umts.rssi, &s.Umts.validFlag, 1},
        {"Umts rscp: ", &s.Umts.rscp, &s.Umts.validFlag, 2},
        {"Umts ecio: ", &s.Umts.ecio, &s.Umts.validFlag, 4},
        {"Lte rssi: ", &s.Lte.rssi, &s.Lte.validFlag, 1},
        {"Lte rsrq: ", &s.Lte.rsrq, &s.Lte.validFlag, 2},
        {"Lte rsrp: ", &s.Lte.rsrp, &s.Lte.validFlag, 4},
        {"Lte snr: ", &s.Lte.snr, &s.Lte.validFlag, 8},
    };
    Report report("vornMMTGetAdvancedSignalInfo", argv);
    VornModemMgmtStatus_t status = report.open();
    if (status != EAPI_STATUS_SUCCESS)
        return status;
    s.Evdo.validFlag = 0;
    s.Gsm.validFlag = 0;
    s.Umts.validFlag = 0;
    s.Lte.validFlag = 0;
    while (report.next()) {
        for (const Measurement &m : measurements) {
            if (char *v = report.value(m.label)) {
                storeMeasurement(v, m.field, m.validFlag, m.bit);
                break;
            }
        }
    }
    return report.close();
}

VornModemMgmtStatus_t VornMMTGetProfile(ConnMgrModemProfile_t *pProfile)
{
    LOGFILE("vornMMTGetProfile()\n");
    const char *const argv[] = {kCellctl, "get_profile", nullptr};
    const TextTarget targets[] = {
        {"Apn: ", pProfile->pApn, pProfile->pApnLen},
        {"User: ", pProfile->pUser, pProfile->pUserLen},
        {"Password: ", pProfile->pPassword, pProfile->pPasswordLen},
        {"Ipv4: ", pProfile->pIpv4Method, pProfile->pIpv4MethodLen},
        {"Ipv6: ", pProfile->pIpv6Method, pProfile->pIpv6MethodLen},
    };
    return readTextReport("vornMMTGetProfile", argv, targets);
}

VornModemMgmtStatus_t VornMMTGetCellLocationInfo(uint32_t Index,
                                                 ConnMgrModemCellLocationInfo_t *pCellLocInfo)
{
    LOGFILE("vornMMTGetCellLocationInfo() Index:%d \n", Index);
    const char *const argv[] = {kCellctl, "location_info", nullptr};
    ConnMgrModemCellLocationInfo_t &c = *pCellLocInfo;
    const TextTarget targets[] = {
        {"Operator code: ", c.pOperatorCode, c.pOperatorCodeLen},
        {"Operator name: ", c.pOperatorName, c.pOperatorNameLen},
        {"Location area code: ", c.pLocationAreaCode, c.pLocationAreaCodeLen},
        {"Tracking area code: ", c.pTrackingAreaCode, c.pTrackingAreaCodeLen},
        {"Cell id: ", c.pCellId, c.pCellIdLen},
    };
    return readTextReport("vornMMTGetCellLocationInfo", argv, targets);
}

VornModemMgmtStatus_t VornMMTGetKeepAliveStatus(uint32_t *pValue)
{
    LOGFILE("vornMMTGetKeepAliveStatus()\n");
    const char *const argv[] = {kCellctl, "keepalive", "status", nullptr};
    Report report("vornMMTGetKeepAliveStatus", argv);
    VornModemMgmtStatus_t status = report.open();
    if (status != EAPI_STATUS_SUCCESS)
        return status;
    while (report.next()) {
        const char *v = report.value("Keepalive status:");
        if (v == nullptr)
            continue;
        if (strncmp(v, "on", 2) == 0)
            *pValue = 1;
        else if (strncmp(v, "off", 3) == 0)
            *pValue = 0;
        else
            return report.stop(EAPI_STATUS_UNSUPPORTED);
    }
    return report.close();
}

// -------------------------------------------------- failover and keep-alive

VornModemMgmtStatus_t VornCMTSetFailover(uint32_t Enable)
{
    LOGFILE("vornCMTSetFailover() Enable:%d \n", Enable);
    if (!checkBinExists(kLinkswapPath))
        return EAPI_STATUS_UNSUPPORTED;
    const char *const argv[] = {kLinkswap, "set", "status", Enable != 0 ? "on" : "off", nullptr};
    ChildProcess child;
    if (!child.start(argv)) {
        traceStartFailure("vornCMTSetFailover", kLinkswap);
        return EAPI_STATUS_ERROR;
    }
    // The answer is not looked at; it is read to the end so that the tool
    // is not cut off while it writes, and its exit status decides.
    child.drain();
    int waitStatus = child.finish();
    if (!ChildProcess::succeeded(waitStatus)) {
        LOGFILE("vornCMTSetFailover() ERROR linkswap wait status:0x%x\n",
                static_cast<unsigned>(waitStatus));
        return EAPI_STATUS_ERROR;
    }
    return EAPI_STATUS_SUCCESS;
}

VornModemMgmtStatus_t VornCMTGetFailoverStatus(uint32_t *pValue)
{
    LOGFILE("vornCMTGetFailoverStatus()\n");
    if (!checkBinExists(kLinkswapPath))
        return EAPI_STATUS_UNSUPPORTED;
    const char *const argv[] = {kLinkswap, "show", "status", nullptr};
    char line[128];
    if (!linkswapFirstLine("vornCMTGetFailoverStatus", argv, line, sizeof line))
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
    LOGFILE("vornCMTGetFailoverGroup()\n");
    if (!checkBinExists(kLinkswapPath))
        return EAPI_STATUS_UNSUPPORTED;
    const char *const argv[] = {kLinkswap, "show", "group", nullptr};
    char line[512];
    if (!linkswapFirstLine("vornCMTGetFailoverGroup", argv, line, sizeof line))
        return EAPI_STATUS_ERROR;

    // The names are split off the line where they stand, so every name of
    // the line (up to 256 in 511 characters) is counted and copied.
    uint32_t names = 0;
    for (const char *p = line; *p != '\0';) {
        while (*p != '\0' && isGroupSeparator(*p))
            ++p;
        if (*p == '\0')
            break;
        ++names;
        while (*p != '\0' && !isGroupSeparator(*p))
            ++p;
    }
    if (names == 0) {
        *ByteCntOfRow = 0;
        return EAPI_STATUS_SUCCESS;
    }
    if (names > *ByteCntOfRow) {
        LOGFILE("vornCMTGetFailoverGroup() ERROR totalNumOfInterface:%d \n", names);
        return EAPI_STATUS_MORE_DATA;
    }
    // A row the names need that is not there: refused before anything is
    // written (rows past the names are not looked at).
    for (uint32_t i = 0; i < names; ++i) {
        if (pInterface[i] == NULL) {
            LOGFILE("vornCMTGetFailoverGroup() ERROR pInterface[%d] is NULL\n", i);
            return EAPI_STATUS_INVALID_PARAMETER;
        }
    }
    *ByteCntOfRow = names;
    uint32_t row = 0;
    for (const char *p = line; *p != '\0';) {
        while (*p != '\0' && isGroupSeparator(*p))
            ++p;
        if (*p == '\0')
            break;
        const char *start = p;
        while (*p != '\0' && !isGroupSeparator(*p))
            ++p;
        size_t len = static_cast<size_t>(p - start);
        if (len + 1 > ByteCndOfColumn) {
            LOGFILE("vornCMTGetFailoverGroup() ERROR pStrLen:%d \n", static_cast<int>(len + 1));
            return EAPI_STATUS_MORE_DATA;
        }
        memset(pInterface[row], 0, ByteCndOfColumn);
        memcpy(pInterface[row], start, len);
        ++row;
    }
    return EAPI_STATUS_SUCCESS;
}

VornModemMgmtStatus_t VornCMTSetFailoverGroup(char **pInterface, uint32_t InterfaceCnt)
{
    LOGFILE("vornCMTSetFailoverGroup()\n");
    if (!checkBinExists(kLinkswapPath))
        return EAPI_STATUS_UNSUPPORTED;
    bool empty = pInterface == nullptr || InterfaceCnt == 0;
    // "linkswap set group", the names (or "null") and the terminating NULL
    size_t words = (empty ? 1 : static_cast<size_t>(InterfaceCnt)) + 4;
    const char **argv = static_cast<const char **>(calloc(words, sizeof *argv));
    if (argv == nullptr) {
        LOGFILE("vornCMTSetFailoverGroup() ERROR out of memory for %u names\n", InterfaceCnt);
        return EAPI_STATUS_ERROR;
    }
    argv[0] = kLinkswap;
    argv[1] = "set";
    argv[2] = "group";
    if (empty) {
        argv[3] = "null";
    } else {
        for (uint32_t i = 0; i < InterfaceCnt; ++i) {
            LOGFILE("vornCMTSetFailoverGroup() pInterface[%d]:%s, strlen:%d\n", i, pInterface[i],
                    static_cast<int>(strlen(pInterface[i])));
            argv[3 + i] = pInterface[i];
        }
    }
    char line[512];
    bool started = linkswapFirstLine("vornCMTSetFailoverGroup", argv, line, sizeof line);
    free(argv);
    if (!started)
        return EAPI_STATUS_ERROR;
    if (line[0] == '\0' || strcmp(line, "\n") == 0)
        return EAPI_STATUS_SUCCESS;
    return EAPI_STATUS_ERROR;
}

VornModemMgmtStatus_t VornMMTSetKeepAlive(uint32_t Enable)
{
    LOGFILE("vornMMTSetKeepAlive() Enable:%d \n", Enable);
    if (Enable > 1)
        return EAPI_STATUS_ERROR;
    const char *const argv[] = {kLinkswap, "set", "mm_keepalive", Enable == 1 ? "on" : "off",
                                nullptr};
    return runCommand("vornMMTSetKeepAlive", argv);
}

}  // extern "C"
