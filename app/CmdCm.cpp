// The cm commands: cellular modems, the data profile, failover and
// keep-alive. Word 3 is the operation, word 4 the modem index where the
// operation takes one; numbers are read with strtol base 0, texts copied
// into zeroed 1,024-byte buffers. The PIN and the password never reach the
// tool log.
#include <stdlib.h>
#include <string.h>

#include "CBuffer.h"
#include "Commands.h"

namespace {

constexpr const char kPrefix[] = "eapiModemMgmt";
// Size of the buffers in Text, OutField and identity: 1,023 characters and the NUL. The last two
// also hand it to the library as the starting length.
constexpr uint32_t kTextSize = 1024;

// Base 0 lets the prefix choose the base: 16, 0x10 and 020 give the same number. A word without
// digits gives 0 with no error raised, and -1 becomes 0xFFFFFFFF through the cast.
uint32_t number(const char *word) { return static_cast<uint32_t>(strtol(word, nullptr, 0)); }

// A caller text in a zeroed buffer, cut so that the NUL always fits.
struct Text {
    char buf[kTextSize];
    explicit Text(const char *word)
    {
        memset(buf, 0, sizeof buf);
        // A word of 2,000 characters keeps its first 1,023. The last byte stays the 0 set by
        // memset, which strncpy would not add for a word that long.
        strncpy(buf, word, sizeof buf - 1);
    }
};

// A text out-field of a record: a zeroed buffer and its length.
struct OutField {
    char buf[kTextSize];
    // Starts as the capacity and is passed to the library by address beside buf, so after the call
    // it holds the length left there. The records keep pointers to both members, so an OutField
    // must stay alive and in place until the call has returned.
    uint32_t len = kTextSize;
    OutField() { memset(buf, 0, sizeof buf); }
};

// Field line: the result line, then the returned length in the log.
void fieldLine(const char *fmt, const OutField &f)
{
    resultLine(fmt, f.buf);
    // The length is a log line of its own without a label and belongs to the field line before it,
    // so the two calls must stay together and in this order.
    LOG_FILE("%d\n", static_cast<int>(f.len));
}

// The skeleton around one operation.
template <typename Op>
int cm(Op op)
{
    // Fits an operation without parameters to the callback of runCommand, whose bool reference the
    // cm operations do not use. The status returned by op is passed straight on.
    return runCommand(kPrefix, [&](bool &) -> uint32_t { return op(); });
}

// An operation on the modem of word 4, traced with the operation word and the index.
template <typename Op>
int cmIndexed(char **argv, Op op)
{
    return cm([&] {
        // argv[3] is read without a look at argc, so word 4 must be known to exist before a
        // handler built on this runs.
        uint32_t index = number(argv[3]);
        // The trace is written before op, so the log shows which operation was tried even when the
        // library call fails.
        LOG_FILE("eapiModemMgmt() %s, index:%d\n", argv[2], static_cast<int>(index));
        return op(index);
    });
}

// An operation without index, traced with the operation word.
template <typename Op>
int cmPlain(char **argv, Op op)
{
    return cm([&] {
        LOG_FILE("eapiModemMgmt() %s\n", argv[2]);
        return op();
    });
}

// A value read through a getter that starts at `start`, printed as "%d\n".
uint32_t printValue(uint32_t status, uint32_t value)
{
    // The status is tested first, so a failed getter prints the status name and not the 0 its
    // caller started from.
    if (failed(status))
        return status;
    resultLine("%d\n", static_cast<int>(value));
    return status;
}

// Shared by cmGetIccid and cmGetImsi, which differ in the library getter they pass. The text is
// printed bare, without the label and length line that fieldLine would give it.
uint32_t identity(uint32_t index, EApiStatus_t (*get)(uint32_t, char *, uint32_t *))
{
    char buf[kTextSize];
    memset(buf, 0, sizeof buf);
    uint32_t len = sizeof buf;
    uint32_t status = get(index, buf, &len);
    if (failed(status))
        return status;
    LOG_FILE("%s\n", buf);
    puts(buf);
    return status;
}

uint32_t numberOfModems(uint32_t &count)
{
    // Replaces the caller's value before the library sees it. After a failure count may still hold
    // this 20, so callers must look at the status before they use it.
    count = 20;
    uint32_t status = VornConnMgrModemGetNumberofModems(&count);
    (void)failed(status);
    // failed was called for its printing alone and its answer dropped. Callers compare the status
    // themselves, because a second call of failed would print the name twice.
    return status;
}

}  // namespace

// ------------------------------------------------ operations on one modem

int cmStartNetwork(int, char **argv)
{
    // passOrError prints PASS or the status name and returns the status, which becomes the result
    // of the operation. The next four handlers take the same path with another library call.
    return cmIndexed(argv, [](uint32_t i) { return passOrError(VornConnMgrModemStartNetwork(i)); });
}

int cmStopNetwork(int, char **argv)
{
    return cmIndexed(argv, [](uint32_t i) { return passOrError(VornConnMgrModemStopNetwork(i)); });
}

int cmPowerOn(int, char **argv)
{
    return cmIndexed(argv, [](uint32_t i) { return passOrError(VornConnMgrModemPowerOn(i)); });
}

int cmPowerOff(int, char **argv)
{
    return cmIndexed(argv, [](uint32_t i) { return passOrError(VornConnMgrModemPowerOff(i)); });
}

int cmRestart(int, char **argv)
{
    return cmIndexed(argv, [](uint32_t i) { return passOrError(VornConnMgrModemRestart(i)); });
}

int cmGetAttachedStatus(int, char **argv)
{
    return cmIndexed(argv, [](uint32_t i) {
        ConnMgrModemAttachedStatus_t st;
        // Zeroed so that a field the library leaves alone prints as 0 and not as stack garbage.
        memset(&st, 0, sizeof st);
        uint32_t status = VornConnMgrModemGetAttachedStatus(i, &st);
        if (failed(status))
            return status;
        resultLine("RegistrationState:%d\n", static_cast<int>(st.RegistrationState));
        resultLine("RadioInterface:%d\n", static_cast<int>(st.RadioInterface));
        resultLine("FlightModeState:%d\n", static_cast<int>(st.FlightModeState));
        return status;
    });
}

int cmGetStatus(int, char **argv)
{
    return cmIndexed(argv, [](uint32_t i) {
        // Twelve OutFields of a little over 1,024 bytes each put about 12 KB on the stack.
        OutField connected, interface, apn, roaming, v4[4], v6[4];
        // Filled by position, a text pointer and its length pointer in turn: address, gateway,
        // MTU, DNS. The order must agree with the field lines below, or a value is printed under
        // the wrong label.
        ConnMgrModemIpv4Status_t ipv4 = {v4[0].buf, &v4[0].len, v4[1].buf, &v4[1].len,
                                         v4[2].buf, &v4[2].len, v4[3].buf, &v4[3].len};
        ConnMgrModemIpv6Status_t ipv6 = {v6[0].buf, &v6[0].len, v6[1].buf, &v6[1].len,
                                         v6[2].buf, &v6[2].len, v6[3].buf, &v6[3].len};
        // The outer record holds pointers to the four plain fields and to the two IP records. It
        // copies no text itself; the library reaches the OutFields above through it.
        ConnMgrModemStatus_t st = {connected.buf, &connected.len, interface.buf, &interface.len,
                                   apn.buf,       &apn.len,       roaming.buf,   &roaming.len,
                                   &ipv4,         &ipv6};
        uint32_t status = VornConnMgrModemGetStatus(i, &st);
        if (failed(status))
            return status;
        fieldLine("Connected:%s\n", connected);
        fieldLine("Interface:%s\n", interface);
        fieldLine("Apn:%s\n", apn);
        fieldLine("Roaming:%s\n", roaming);
        fieldLine("IPv4_Address:%s\n", v4[0]);
        fieldLine("IPv4_Gateway:%s\n", v4[1]);
        fieldLine("IPv4_Mtu:%s\n", v4[2]);
        fieldLine("IPv4_Dns:%s\n", v4[3]);
        fieldLine("IPv6_Address:%s\n", v6[0]);
        fieldLine("IPv6_Gateway:%s\n", v6[1]);
        fieldLine("IPv6_Mtu:%s\n", v6[2]);
        fieldLine("IPv6_Dns:%s\n", v6[3]);
        return status;
    });
}

int cmGetAdvancedSignalInfo(int, char **argv)
{
    return cmIndexed(argv, [](uint32_t i) {
        ConnMgrModemAdvSignalInfo_t s;
        memset(&s, 0, sizeof s);
        uint32_t status = VornConnMgrModemGetAdvancedSignalInfo(i, &s);
        if (failed(status))
            return status;
        // The headings go to standard output and not to the log. In the log, repeated labels such
        // as RSSI can be told apart by their order alone: Evdo, GSM, UMTS, LTE.
        puts("Evdo===============================================");
        // The flag is shown but not tested, so the values after it are printed whatever it says.
        // The same holds for the other three groups.
        resultLine("Valid Flag: 0x%02x\n", s.Evdo.validFlag);
        resultLine("RSSI: %f\n", static_cast<double>(s.Evdo.rssi));
        resultLine("ECIO: %f\n", static_cast<double>(s.Evdo.ecio));
        resultLine("SINR: %f\n", static_cast<double>(s.Evdo.sinr));
        resultLine("IO: %f\n", static_cast<double>(s.Evdo.io));
        puts("GSM================================================");
        resultLine("Valid Flag: 0x%02x\n", s.Gsm.validFlag);
        resultLine("RSSI: %f\n", static_cast<double>(s.Gsm.rssi));
        puts("UMTS===============================================");
        resultLine("Valid Flag: 0x%02x\n", s.Umts.validFlag);
        resultLine("RSSI: %f\n", static_cast<double>(s.Umts.rssi));
        resultLine("RSCP: %f\n", static_cast<double>(s.Umts.rscp));
        resultLine("ECIO: %f\n", static_cast<double>(s.Umts.ecio));
        puts("LTE================================================");
        resultLine("Valid Flag: 0x%02x\n", s.Lte.validFlag);
        resultLine("RSSI: %f\n", static_cast<double>(s.Lte.rssi));
        resultLine("RSRQ: %f\n", static_cast<double>(s.Lte.rsrq));
        resultLine("RSRP: %f\n", static_cast<double>(s.Lte.rsrp));
        resultLine("SNR: %f\n", static_cast<double>(s.Lte.snr));
        return status;
    });
}

int cmCheckCarrier(int, char **argv)
{
    return cmIndexed(argv, [](uint32_t i) {
        OutField mcc, mnc, name;
        // Each part has a small record pointing to a text and its length, and info points to the
        // three records. The lengths start at the capacity here, while cmSwitchCarrier passes the
        // lengths of texts it already has.
        ConnMgrModemCarrierMcc_t m = {mcc.buf, &mcc.len};
        ConnMgrModemCarrierMnc_t n = {mnc.buf, &mnc.len};
        ConnMgrModemCarrierName_t o = {name.buf, &name.len};
        ConnMgrModemCarrierInfo_t info = {&m, &n, &o};
        uint32_t status = VornConnMgrModemCheckCarrier(i, &info);
        if (failed(status))
            return status;
        fieldLine("Mcc:%s\n", mcc);
        fieldLine("Mnc:%s\n", mnc);
        fieldLine("OperatorName:%s\n", name);
        return status;
    });
}

int cmGetIccid(int, char **argv)
{
    // The getter is passed as a function pointer, so it must keep the signature that identity
    // declares: index, buffer, length pointer.
    return cmIndexed(argv, [](uint32_t i) { return identity(i, VornConnMgrModemGetICCID); });
}

int cmGetImsi(int, char **argv)
{
    return cmIndexed(argv, [](uint32_t i) { return identity(i, VornConnMgrModemGetIMSI); });
}

int cmGetSignalStrength(int, char **argv)
{
    return cmIndexed(argv, [](uint32_t i) {
        uint32_t value = 0;
        uint32_t status = VornConnMgrModemGetSignalStrength(i, &value);
        return printValue(status, value);
    });
}

int cmGetCellLocationInfo(int, char **argv)
{
    return cmIndexed(argv, [](uint32_t i) {
        OutField code, name, lac, tac, cell;
        // Five pairs by position, as in cmGetStatus: operator code, operator name, location area,
        // tracking area, cell. The field lines below rely on this order.
        ConnMgrModemCellLocationInfo_t info = {code.buf, &code.len, name.buf, &name.len,
                                               lac.buf,  &lac.len,  tac.buf,  &tac.len,
                                               cell.buf, &cell.len};
        uint32_t status = VornConnMgrModemGetCellLocationInfo(i, &info);
        if (failed(status))
            return status;
        fieldLine("OperatorCode:%s\n", code);
        fieldLine("OperatorName:%s\n", name);
        fieldLine("LocationAreaCode:%s\n", lac);
        fieldLine("TrackingAreaCode:%s\n", tac);
        fieldLine("CellId:%s\n", cell);
        return status;
    });
}

int cmSwitchSim(int, char **argv)
{
    return cm([&] {
        // Words 4 and 5 must both exist. cmIndexed reads and traces one number, so a handler with
        // a second one is built on cm directly.
        uint32_t index = number(argv[3]), slot = number(argv[4]);
        LOG_FILE("eapiModemMgmt() %s, index:%d, slotid:%d\n", argv[2], static_cast<int>(index),
                 static_cast<int>(slot));
        return passOrError(VornConnMgrModemSwitchSIM(index, slot));
    });
}

int cmSetFlightMode(int, char **argv)
{
    return cm([&] {
        uint32_t index = number(argv[3]), mode = number(argv[4]);
        LOG_FILE("eapiModemMgmt() %s, index:%d, flightMode:%d\n", argv[2], static_cast<int>(index),
                 static_cast<int>(mode));
        // The mode is given as a number and cast to the library's enum. A word spelled as a name
        // would be read as 0 by number.
        return passOrError(
            VornConnMgrModemSetFlightMode(index, static_cast<VORN_CMM_FLIGHT_MODE_STATE>(mode)));
    });
}

// --------------------------------------------------------- texts to the tool

int cmUnlockPin(int, char **argv)
{
    return cm([&] {
        uint32_t index = number(argv[3]);
        // The copy is what the library gets. pin.buf has to stay out of the trace below, since
        // LOG_FILE writes its arguments to the log as plain text.
        Text pin(argv[4]);
        LOG_FILE("eapiModemMgmt() %s, index:%d\n", argv[2], static_cast<int>(index));  // no PIN
        return passOrError(VornConnMgrModemUnlockSIMByPIN(index, pin.buf));
    });
}

int cmSwitchCarrier(int, char **argv)
{
    return cm([&] {
        uint32_t index = number(argv[3]);
        Text mcc(argv[4]), mnc(argv[5]);
        // The lengths leave out the NUL, so 001 gives 3. Measuring the copy and not argv[4] keeps
        // the length right even for a word that Text has cut.
        uint32_t mccLen = static_cast<uint32_t>(strlen(mcc.buf));
        uint32_t mncLen = static_cast<uint32_t>(strlen(mnc.buf));
        ConnMgrModemCarrierMcc_t m = {mcc.buf, &mccLen};
        ConnMgrModemCarrierMnc_t n = {mnc.buf, &mncLen};
        LOG_FILE("eapiModemMgmt() %s, index:%d, mcc:%s, mnc:%s\n", argv[2], static_cast<int>(index),
                 mcc.buf, mnc.buf);
        return passOrError(VornConnMgrModemSwitchCarrier(index, &m, &n));
    });
}

int cmSetApn(int, char **argv)
{
    return cm([&] {
        // The profile settings take no modem index, so word 4 is the text itself. cmSetUser and
        // cmSetPassword read it the same way.
        Text apn(argv[3]);
        LOG_FILE("eapiModemMgmt() %s, apn:%s\n", argv[2], apn.buf);
        return passOrError(VornConnMgrModemSetAPN(apn.buf));
    });
}

int cmSetUser(int, char **argv)
{
    return cm([&] {
        Text user(argv[3]);
        LOG_FILE("eapiModemMgmt() %s, user:%s\n", argv[2], user.buf);
        return passOrError(VornConnMgrModemSetUser(user.buf));
    });
}

int cmSetPassword(int, char **argv)
{
    return cm([&] {
        Text password(argv[3]);
        // The trace holds the operation word alone. The pattern of cmSetUser, which logs its text,
        // must not be carried over here.
        LOG_FILE("eapiModemMgmt() %s\n", argv[2]);  // no password
        return passOrError(VornConnMgrModemSetPassword(password.buf));
    });
}

int cmSetIpType(int, char **argv)
{
    return cm([&] {
        uint32_t type = number(argv[3]);
        // Traced in decimal whatever base was typed: 0x10 shows as 16.
        LOG_FILE("eapiModemMgmt() %s, iptype:%d\n", argv[2], static_cast<int>(type));
        return passOrError(VornConnMgrModemSetIPType(type));
    });
}

// ------------------------------------------------------ without modem index

int cmGetNumberOfModems(int, char **argv)
{
    return cmPlain(argv, [] {
        uint32_t count = 0;
        uint32_t status = numberOfModems(count);
        // numberOfModems has already printed the name of a failed status, so the status is
        // compared directly and a failure adds no second line.
        if (status == EAPI_STATUS_SUCCESS)
            resultLine("Number of Modems: %d\n", static_cast<int>(count));
        return status;
    });
}

int cmGetModemInfo(int, char **argv)
{
    // Asks the library twice: first for the number of modems, which sizes the list, then for the
    // records themselves.
    return cmPlain(argv, [] {
        uint32_t count = 0;
        uint32_t status = numberOfModems(count);
        if (status != EAPI_STATUS_SUCCESS)
            return status;
        // Ends before a list of zero records is requested. The line reads ERROR, but the returned
        // status stays EAPI_STATUS_SUCCESS.
        if (count == 0) {
            resultLine("ERROR, Number of Modems: %d\n", static_cast<int>(count));
            return status;
        }
        vorn::CBuffer<ConnMgrModemInfo_t> list(count);
        // The list must be tested before list.get() goes to the library. parseErrorCode prints the
        // name here because no library call has produced this status.
        if (!list) {
            parseErrorCode(EAPI_STATUS_ALLOC_ERROR);
            return EAPI_STATUS_ALLOC_ERROR;
        }
        // count goes in as the number of records the list was made for, and the lines below use
        // the value this call leaves in it.
        status = VornConnMgrModemGetModemInfo(list.get(), &count);
        LOG_FILE("Number of Modems: %d\n", static_cast<int>(count));
        if (status != EAPI_STATUS_SUCCESS) {
            // printf and not resultLine, because the LOG_FILE call above has already put the same
            // line in the log. The same goes for the zero case below.
            printf("Number of Modems: %d\n", static_cast<int>(count));
            parseErrorCode(status);
        } else if (count == 0) {
            printf("Number of Modems: %d\n", static_cast<int>(count));
        } else {
            // Prints one line in JSON style for each modem. Index goes through %c, so it is
            // printed as a character and not converted from a number.
            for (uint32_t i = 0; i < count; ++i)
                resultLine("{\"index\":%c,\"FirmwareRevision\":\"%s\",\"ModemName\":\"%s\","
                           "\"Manufacturer\":\"%s\",\"Path\":\"%s\"}\n",
                           list[i].Index, list[i].FirmwareRevision, list[i].ModemName,
                           list[i].Manufacturer, list[i].Path);
        }
        return status;
    });
}

int cmResetProfile(int, char **argv)
{
    return cmPlain(argv, [] { return passOrError(VornConnMgrModemResetProfile()); });
}

int cmGetProfile(int, char **argv)
{
    return cmPlain(argv, [] {
        OutField apn, user, password, ipv4, ipv6;
        ConnMgrModemProfile_t p = {apn.buf,      &apn.len,      user.buf, &user.len,
                                   password.buf, &password.len, ipv4.buf, &ipv4.len,
                                   ipv6.buf,     &ipv6.len};
        uint32_t status = VornConnMgrModemGetProfile(&p);
        if (failed(status))
            return status;
        fieldLine("Apn:%s\n", apn);
        fieldLine("UserName:%s\n", user);
        // fieldLine would send the password to the log through resultLine. Of this field the log
        // gets the length alone, at the place where fieldLine would write it.
        printf("Password:%s\n", password.buf);  // standard output only
        LOG_FILE("%d\n", static_cast<int>(password.len));
        fieldLine("IPv4Method:%s\n", ipv4);
        fieldLine("IPv6Method:%s\n", ipv6);
        return status;
    });
}

int cmSetKeepAlive(int, char **argv)
{
    return cm([&] {
        // The switch is a number: on and off typed as words would both be read as 0. cmSetFailover
        // reads its word the same way.
        uint32_t enable = number(argv[3]);
        LOG_FILE("eapiModemMgmt() %s, enable:%d\n", argv[2], static_cast<int>(enable));
        return passOrError(VornConnMgrModemSetKeepAlive(enable));
    });
}

int cmSetFailover(int, char **argv)
{
    return cm([&] {
        uint32_t enable = number(argv[3]);
        LOG_FILE("eapiModemMgmt() %s, enable:%d\n", argv[2], static_cast<int>(enable));
        return passOrError(VornConnMgrSetFailover(enable));
    });
}

int cmGetKeepAliveStatus(int, char **argv)
{
    return cmPlain(argv, [] {
        uint32_t value = 0;
        uint32_t status = VornConnMgrModemGetKeepAliveStatus(&value);
        return printValue(status, value);
    });
}

int cmGetFailoverStatus(int, char **argv)
{
    return cmPlain(argv, [] {
        uint32_t value = 0;
        uint32_t status = VornConnMgrGetFailoverStatus(&value);
        return printValue(status, value);
    });
}

namespace {

// Rows offered to the library when the group is read. cmSetFailoverGroup does not use this limit
// and sizes its table by the number of words given.
constexpr uint32_t kGroupRows = 30;
// Bytes per row, used both as the distance between rows and as the limit of a name, so a row holds
// 255 characters and the NUL.
constexpr uint32_t kGroupColumns = 256;

}  // namespace

int cmGetFailoverGroup(int, char **argv)
{
    return cm([&]() -> uint32_t {
        char *rows[kGroupRows] = {};
        // One block of 30 * 256 = 7,680 bytes holds the texts, while the row pointers stay on the
        // stack.
        vorn::CBuffer<char> table(kGroupRows * kGroupColumns);
        if (!table) {
            parseErrorCode(EAPI_STATUS_ALLOC_ERROR);
            return EAPI_STATUS_ALLOC_ERROR;
        }
        // Points each row at its slice of the block, so rows[2] starts at byte 512. This has to
        // follow the allocation test and come before the library call, which is handed the
        // pointers.
        for (uint32_t i = 0; i < kGroupRows; ++i)
            rows[i] = table.get() + i * kGroupColumns;
        // Goes in as the number of rows offered; after the call it is read as the number of
        // interfaces.
        uint32_t count = kGroupRows;
        LOG_FILE("eapiModemMgmt() %s, cntRow:%d, cntColumn:%d\n", argv[2],
                 static_cast<int>(kGroupRows), static_cast<int>(kGroupColumns));
        uint32_t status = VornConnMgrGetFailoverGroup(rows, &count, kGroupColumns);
        if (status != EAPI_STATUS_SUCCESS) {
            parseErrorCode(status);
        } else if (count == 0) {
            resultLine("NumberOfInterfaces:%d\n", static_cast<int>(count));
        } else {
            LOG_FILE("inCntRow:%d\n", static_cast<int>(count));
            // The second condition keeps the loop inside rows if the returned count is larger than
            // the table: a count of 40 would print 30 lines.
            for (uint32_t i = 0; i < count && i < kGroupRows; ++i) {
                resultLine("pInterface[%d]:%s\n", static_cast<int>(i), rows[i]);
                LOG_FILE("strlen:%d\n", static_cast<int>(strlen(rows[i])));
            }
        }
        // Logs the capacity, 30, whether the call succeeded or failed. The returned count is in
        // the inCntRow line.
        LOG_FILE("cntRow:%d\n", static_cast<int>(kGroupRows));
        return status;
    });
}

int cmCleanFailoverGroup(int, char **argv)
{
    // Clearing is the same library call as in cmSetFailoverGroup, made with no rows and a count of
    // 0.
    return cmPlain(argv, [] { return passOrError(VornConnMgrSetFailoverGroup(NULL, 0)); });
}

int cmSetFailoverGroup(int argc, char **argv)
{
    return cm([&]() -> uint32_t {
        // The names start at word 4, so argc 5 gives two rows. argc must be at least 3, since a
        // negative difference would turn into a huge unsigned count.
        uint32_t count = static_cast<uint32_t>(argc - 3);
        // The cast makes the multiplication run in size_t, so on a 64-bit system a large count
        // does not wrap at 32 bits.
        vorn::CBuffer<char> table(static_cast<size_t>(count) * kGroupColumns);
        vorn::CBuffer<char *> rows(count);
        // Both blocks are tested together, because the loop below writes to the two of them.
        if (!table || !rows) {
            parseErrorCode(EAPI_STATUS_ALLOC_ERROR);
            return EAPI_STATUS_ALLOC_ERROR;
        }
        LOG_FILE("setfailovergroup() cntRow:%d,cntColumn:%d\n", static_cast<int>(count),
                 static_cast<int>(kGroupColumns));
        for (uint32_t i = 0; i < count; ++i) {
            rows[i] = table.get() + i * kGroupColumns;
            // Copies at most 255 characters and pads shorter names with zeros. The last byte of
            // the row is not written here, so a name that fills the 255 relies on the table
            // starting out zeroed.
            strncpy(rows[i], argv[3 + i], kGroupColumns - 1);
            LOG_FILE("setfailovergroup() pInterface[%d]:%s\n", static_cast<int>(i), rows[i]);
        }
        LOG_FILE("eapiModemMgmt() %s, cntRow:%d\n", argv[2], static_cast<int>(count));
        return passOrError(VornConnMgrSetFailoverGroup(rows.get(), count));
    });
}
