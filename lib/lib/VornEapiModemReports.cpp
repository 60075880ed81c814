// Board-support layer of cellular connectivity: the modem tool's reports.
// Each runs one report command (a row, as the commands of
// VornEapiModemMgmt.cpp) through a Report (ModemTool.h) and turns the value
// lines of its output into the caller's records.
#include <float.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "ModemTool.h"
#include "Pattern.h"
#include "VornEApiModemMgmt.h"

namespace {

using vorn::ChildProcess;
using vorn::LineStore;
using vorn::modem::Arg;
using vorn::modem::kCellctl;
using vorn::modem::Report;
using vorn::modem::ToolArgv;
using vorn::modem::ToolCommand;
using vorn::modem::ToolValues;

// The modem tool's reports.
constexpr ToolCommand kGetModems{kCellctl, {"get_modems"}, {}};
// Rows with Arg::Index put the caller's modem index on the command line, so their readers must
// hand the index to Report; rows with an empty last list run with their fixed words alone.
constexpr ToolCommand kAttachStatus{kCellctl, {"attach_status"}, {Arg::Index}};
constexpr ToolCommand kStatus{kCellctl, {"status"}, {Arg::Index}};
constexpr ToolCommand kCheckCarrier{kCellctl, {"check_carrier"}, {Arg::Index}};
constexpr ToolCommand kIccid{kCellctl, {"iccid"}, {Arg::Index}};
constexpr ToolCommand kImsi{kCellctl, {"imsi"}, {Arg::Index}};
constexpr ToolCommand kSignal{kCellctl, {"signal"}, {Arg::Index}};
constexpr ToolCommand kSignalAdv{kCellctl, {"signal_adv"}, {Arg::Index}};
constexpr ToolCommand kGetProfile{kCellctl, {"get_profile"}, {}};
constexpr ToolCommand kLocationInfo{kCellctl, {"location_info"}, {}};
// The two words are separate entries of the row, not one string with a space in it.
constexpr ToolCommand kKeepAliveStatus{kCellctl, {"keepalive", "status"}, {}};

// Text out-field: length = n + 1; the value is copied when that fits the
// capacity the caller gave (what the length held before the report), else
// EAPI_STATUS_MORE_DATA (buffer untouched).
VornModemMgmtStatus_t storeText(const char *value, char *buffer, uint32_t *pLen, uint32_t capacity)
{
    size_t n = strlen(value);
    // The clamp keeps n + 1 from wrapping to 0 in 32 bits, which would pass the capacity check
    // below. For a normal value such as "lte", n is 3 and the needed length is 4, the terminator
    // included.
    uint32_t needed = n >= UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(n + 1);
    *pLen = needed;
    // The length was already overwritten with the needed size, so after EAPI_STATUS_MORE_DATA the
    // caller can read from it how large a buffer to bring. With capacity 3 and "lte" it finds 4
    // there.
    if (needed > capacity)
        return EAPI_STATUS_MORE_DATA;
    // Copies n + 1 bytes so that the terminator goes along.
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
VornModemMgmtStatus_t readTextReport(const char *func, const ToolCommand &command,
                                     const ToolValues &values, const TextTarget (&targets)[N])
{
    // A label on several lines is stored each time, always against the
    // caller's capacity (a first, shorter value must not shrink it).
    uint32_t capacity[N];
    // Example: with a capacity of 16, a first value "a" sets the length to 2. A second line with
    // "internet" needs 9 and still fits, because it is measured against the saved 16 and not
    // against 2.
    for (size_t i = 0; i < N; ++i)
        capacity[i] = *targets[i].pLen;
    Report report(func, command, values);
    // The callback handles one output line per call. A label that never turns up leaves its buffer
    // and length as the caller set them, so that length still holds the capacity and not the size
    // of a text.
    return report.read([&]() -> VornModemMgmtStatus_t {
        for (size_t i = 0; i < N; ++i) {
            const TextTarget &t = targets[i];
            if (const char *v = report.value(t.label))
                return storeText(v, t.buffer, t.pLen, capacity[i]);
        }
        // A line with none of the labels is skipped and is no error, so additional lines in the
        // tool's output do no harm here.
        return EAPI_STATUS_SUCCESS;
    });
}

// Pairs a word printed by the tool with the API constant it stands for; lookupWord searches arrays
// of these.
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

// Words are compared whole, so "hspa" cannot catch "hspa_plus" and the order of the rows does not
// matter.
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
    // A linear search over the whole table; a text with anything added, such as a trailing blank,
    // matches no row and gives `other`.
    for (const Word &w : words)
        if (strcasecmp(text, w.word) == 0)
            return w.value;
    return other;
}

// Signal strength: every run of digits read as a number m, v = v * 10 + m.
uint32_t digitRuns(const char *text)
{
    // Signs and separators only end a run. "75%" gives 75; "3,15" gives 3 and then 3 * 10 + 15 =
    // 45. Text without digits gives 0, and large values wrap modulo 2^32 since the arithmetic is
    // unsigned.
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
    // Cuts in place, so the caller's text is changed: "-97.5 dBm" becomes "-97.5". Leading blanks
    // are stepped over first, otherwise the cut would land in front of the word and leave nothing
    // to read.
    char *p = value;
    while (isBlank(*p))
        ++p;
    while (*p != '\0' && !isBlank(*p))
        ++p;
    *p = '\0';
    // Returning early leaves both the field and its flag bit untouched, so the bit tells the
    // caller whether the field was filled.
    if (strcmp(value, "--") == 0)
        return;
    // "nan", "inf" or a number beyond float is no measurement: not valid.
    const double v = strtod(value, nullptr);
    // The range is tested while the value is still a double, because converting a double outside
    // float's range is undefined. 1e39, for example, is a finite double but lies above FLT_MAX.
    if (!isfinite(v) || fabs(v) > FLT_MAX)
        return;
    *field = static_cast<float>(v);
    *validFlag |= bit;
}

// The modem list's lines that hold the text "Index" anywhere, counted
// while the output is read in pieces.
uint32_t countIndexLines(ChildProcess &child)
{
    static const char kWord[] = "Index";
    uint32_t count = 0;
    // This and `found` live outside the read loop because a word or line may straddle two pieces:
    // "Ind" at the end of one and "ex" at the start of the next still match.
    size_t matched = 0;  // characters of kWord matched so far
    bool found = false;  // the current line holds the word
    char piece[4096];
    size_t n;
    while ((n = child.readPiece(piece, sizeof piece)) > 0) {
        for (size_t i = 0; i < n; ++i) {
            char c = piece[i];
            if (c == '\n') {
                // Counts lines and not occurrences, so a line with the word twice adds 1.
                count += found ? 1 : 0;
                found = false;
                matched = 0;
                continue;
            }
            if (found)
                continue;
            // After a mismatch the only possible restart is at the current character, because 'I'
            // occurs just once in the word. In "IIndex" the second 'I' sets the count back to 1
            // and the match goes on from there. A word with a repeated beginning would need a
            // fuller fallback.
            matched = c == kWord[matched] ? matched + 1 : (c == kWord[0] ? 1 : 0);
            if (matched == sizeof kWord - 1)
                found = true;
        }
    }
    return count + (found ? 1 : 0);  // a last line without a line feed
}

}  // namespace

extern "C" {

// Counts modems from the raw output without using Report. The count is written even when the tool
// fails to start (0) or exits badly (the lines seen so far), but not when the tool does not exist;
// callers that ignore the status must therefore preset the value.
VornModemMgmtStatus_t VornMMTGetNumberofModems(uint32_t *pValue)
{
    TRACE(" \n");
    if (!isVornCellctlExists())
        return EAPI_STATUS_UNSUPPORTED;
    const ToolArgv argv(kGetModems, {});
    ChildProcess child;
    uint32_t count = 0;
    VornModemMgmtStatus_t status = EAPI_STATUS_ERROR;
    if (!child.start(argv.get())) {
        vorn::modem::traceStartFailure(__func__, kCellctl);
    } else {
        // The output is read to its end before the exit status is asked for.
        count = countIndexLines(child);
        TRACE(" log:%u \n", count);
        status = vorn::modem::exitStatus(child);
    }
    *pValue = count;
    return status;
}

// Runs the tool twice, first to count the modems and then to fill the list. On entry *pModemCnt is
// the number of elements in pModemList; on return it is the number of modems counted.
VornModemMgmtStatus_t VornMMTGetModemInfo(ConnMgrModemInfo_t *pModemList, uint32_t *pModemCnt)
{
    TRACE(" *pModemCnt: %d \n", *pModemCnt);
    // Must start at 0, since the counting call returns without writing it when the tool does not
    // exist. Its status is dropped: a missing tool, a failed start and an empty list all end in
    // the n == 0 branch.
    uint32_t n = 0;
    (void)VornMMTGetNumberofModems(&n);
    if (n == 0) {
        TRACE(" ERROR unsupport, with ARRAY_SIZE(ModemMap): %d \n", n);
        *pModemCnt = 0;
        return EAPI_STATUS_UNSUPPORTED;
    }
    // With two modems and room for one, *pModemCnt becomes 2 and the list is not touched, so the
    // caller can come back with a larger array.
    if (n > *pModemCnt) {
        TRACE(" ERROR need more data, with ARRAY_SIZE(ModemMap): %d \n", n);
        *pModemCnt = n;
        return EAPI_STATUS_MORE_DATA;
    }
    *pModemCnt = n;

    Report report(__func__, kGetModems);
    // Acts as the parser's state across callback calls: an index line opens a block, and the field
    // lines after it belong to that block's element.
    uint32_t blocks = 0;  // "Index: " lines seen; the current element is blocks - 1
    const VornModemMgmtStatus_t status = report.read(
        [&]() -> VornModemMgmtStatus_t {
            if (const char *v = report.value("Index: ")) {
                ++blocks;
                // The second run may list more modems than the first one counted. Surplus blocks
                // are still counted, so that their field lines are dropped below and do not
                // overwrite the last element.
                if (blocks <= n)
                    pModemList[blocks - 1].Index = v[0];
                return EAPI_STATUS_SUCCESS;
            }
            // Skips field lines ahead of the first index line, where blocks - 1 would wrap, and
            // those of blocks beyond the counted n.
            if (blocks == 0 || blocks > n)
                return EAPI_STATUS_SUCCESS;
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
                    // Each field must hold at least 256 bytes. Clearing all 256 and copying at
                    // most 255 keeps the last byte zero, so longer text is truncated but still
                    // terminated.
                    memset(f.field, 0, 256);
                    strncpy(f.field, v, 255);
                    break;
                }
            }
            return EAPI_STATUS_SUCCESS;
        },
        true);
    // On failure *pModemCnt already holds n and some elements may have been filled, so the list
    // counts only when the status is success.
    if (status != EAPI_STATUS_SUCCESS)
        return status;
    TRACE(" Success with *pModemCnt: %d \n", *pModemCnt);
    return EAPI_STATUS_SUCCESS;
}

// Fills one field per recognised line; a field whose line is absent keeps the caller's value, so
// presetting the record makes such gaps visible.
VornModemMgmtStatus_t VornMMTGetAttachedStatus(uint32_t Index, ConnMgrModemAttachedStatus_t *pStatus)
{
    TRACE(" Index:%d \n", Index);
    Report report(__func__, kAttachStatus, {.index = Index});
    return report.read([&]() -> VornModemMgmtStatus_t {
        if (const char *v = report.value("Registration state: ")) {
            // An unlisted word becomes the unknown state, whereas an unlisted flight mode below
            // leaves its field unchanged.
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
        return EAPI_STATUS_SUCCESS;
    });
}

// The IPv4 and IPv6 sub-records are dereferenced while the table is built, before the tool runs,
// so both must be present even if the caller wants only one of them. Each length must hold its
// buffer's capacity on entry.
VornModemMgmtStatus_t VornMMTGetStatus(uint32_t Index, ConnMgrModemStatus_t *pStatus)
{
    TRACE(" Index:%d \n", Index);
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
    return readTextReport(__func__, kStatus, {.index = Index}, targets);
}

// The MCC, MNC and name sub-records must all be set, since their pointers are read before the
// report starts.
VornModemMgmtStatus_t VornMMTCheckCarrier(uint32_t Index, ConnMgrModemCarrierInfo_t *pCarrierInfo)
{
    TRACE(" Index:%d \n", Index);
    const TextTarget targets[] = {
        {"MCC: ", pCarrierInfo->pMcc->pMcc, pCarrierInfo->pMcc->pMccLen},
        {"MNC: ", pCarrierInfo->pMnc->pMnc, pCarrierInfo->pMnc->pMncLen},
        {"Operator name: ", pCarrierInfo->pName->pOperatorName,
         pCarrierInfo->pName->pOperatorNameLen},
    };
    return readTextReport(__func__, kCheckCarrier, {.index = Index}, targets);
}

VornModemMgmtStatus_t VornMMTGetICCID(uint32_t Index, char *pBuffer, uint32_t *pBufLen)
{
    TRACE(" Index:%d \n", Index);
    const TextTarget targets[] = {{"Iccid: ", pBuffer, pBufLen}};
    return readTextReport(__func__, kIccid, {.index = Index}, targets);
}

VornModemMgmtStatus_t VornMMTGetIMSI(uint32_t Index, char *pBuffer, uint32_t *pBufLen)
{
    TRACE(" Index:%d \n", Index);
    const TextTarget targets[] = {{"Imsi: ", pBuffer, pBufLen}};
    return readTextReport(__func__, kImsi, {.index = Index}, targets);
}

VornModemMgmtStatus_t VornMMTGetSignalStrength(uint32_t Index, uint32_t *pValue)
{
    TRACE(" Index:%d \n", Index);
    Report report(__func__, kSignal, {.index = Index});
    return report.read([&]() -> VornModemMgmtStatus_t {
        // Without such a line *pValue is not written, so a caller should preset it.
        if (const char *v = report.value("Signal strength: "))
            *pValue = digitRuns(v);
        return EAPI_STATUS_SUCCESS;
    });
}

VornModemMgmtStatus_t VornMMTGetAdvancedSignalInfo(uint32_t Index,
                                                   ConnMgrModemAdvSignalInfo_t *pAdvSignalInfo)
{
    TRACE(" Index:%d \n", Index);
    ConnMgrModemAdvSignalInfo_t &s = *pAdvSignalInfo;
    // One row per measurement. Bits are numbered within each technology and not shared: ecio is
    // bit 2 for Evdo but bit 4 for Umts, so a flag word has meaning only together with its own
    // record.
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
    Report report(__func__, kSignalAdv, {.index = Index});
    // Opens and steps through the report by hand, so that the flags are cleared after the tool has
    // started and before the first line is read. If opening fails, the caller's record stays as it
    // was.
    VornModemMgmtStatus_t status = report.open();
    if (status != EAPI_STATUS_SUCCESS)
        return status;
    // Only the flags are reset. A measurement that is missing from the output keeps its old number
    // in the field, so readers must test the bit first.
    s.Evdo.validFlag = 0;
    s.Gsm.validFlag = 0;
    s.Umts.validFlag = 0;
    s.Lte.validFlag = 0;
    while (report.next()) {
        for (const Measurement &m : measurements) {
            // The pointer is not const because storeMeasurement shortens the text in place; the
            // break then keeps the shortened line from being tested against further labels.
            if (char *v = report.value(m.label)) {
                storeMeasurement(v, m.field, m.validFlag, m.bit);
                break;
            }
        }
    }
    // The final status is known only here, so measurements may already be stored when it reports a
    // failure.
    return report.close();
}

VornModemMgmtStatus_t VornMMTGetProfile(ConnMgrModemProfile_t *pProfile)
{
    TRACE("\n");
    const TextTarget targets[] = {
        {"Apn: ", pProfile->pApn, pProfile->pApnLen},
        {"User: ", pProfile->pUser, pProfile->pUserLen},
        {"Password: ", pProfile->pPassword, pProfile->pPasswordLen},
        {"Ipv4: ", pProfile->pIpv4Method, pProfile->pIpv4MethodLen},
        {"Ipv6: ", pProfile->pIpv6Method, pProfile->pIpv6MethodLen},
    };
    return readTextReport(__func__, kGetProfile, {}, targets);
}

VornModemMgmtStatus_t VornMMTGetCellLocationInfo(uint32_t Index,
                                                 ConnMgrModemCellLocationInfo_t *pCellLocInfo)
{
    TRACE(" Index:%d \n", Index);
    ConnMgrModemCellLocationInfo_t &c = *pCellLocInfo;
    const TextTarget targets[] = {
        {"Operator code: ", c.pOperatorCode, c.pOperatorCodeLen},
        {"Operator name: ", c.pOperatorName, c.pOperatorNameLen},
        {"Location area code: ", c.pLocationAreaCode, c.pLocationAreaCodeLen},
        {"Tracking area code: ", c.pTrackingAreaCode, c.pTrackingAreaCodeLen},
        {"Cell id: ", c.pCellId, c.pCellIdLen},
    };
    // The tool's location report is not per modem: the index is only traced.
    return readTextReport(__func__, kLocationInfo, {}, targets);
}

VornModemMgmtStatus_t VornMMTGetKeepAliveStatus(uint32_t *pValue)
{
    TRACE("\n");
    Report report(__func__, kKeepAliveStatus);
    return report.read([&]() -> VornModemMgmtStatus_t {
        // This label ends at the colon, unlike the others, which include the blank after it.
        const char *v = report.value("Keepalive status:");
        if (v == nullptr)
            return EAPI_STATUS_SUCCESS;
        // Compares only the beginning and respects letter case, so text after "on" or "off" is
        // accepted but "On" is not. Any other value gives EAPI_STATUS_UNSUPPORTED and leaves
        // *pValue alone.
        if (strncmp(v, "on", 2) == 0)
            *pValue = 1;
        else if (strncmp(v, "off", 3) == 0)
            *pValue = 0;
        else
            return EAPI_STATUS_UNSUPPORTED;
        return EAPI_STATUS_SUCCESS;
    });
}

}  // extern "C"
