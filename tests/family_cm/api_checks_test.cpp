// The API layer's checks of the 31 functions, each table in the order the
// checks are made: the first failing check is reported with its text and
// returned, nothing below the API layer runs, and the initialised check
// comes before every argument check.
#include "cm_fixture.h"

using namespace cmtest;

namespace {

// Runs API calls with bad arguments and compares the status and the complete log with what is
// expected. A test builds a table of report texts and failing calls; expectChecks makes each call
// in a session of its own, then repeats them all without a session to see the initialised check
// answer instead. For functions that take a record, recordChecks builds the table from small
// functions that each spoil one field of a fresh record. Calls whose trace varies with their
// arguments get a table per trace, or compare their log directly.
struct Check {
    // Must match the API's report character for character, parentheses included; it also labels
    // the case in failure messages.
    std::string text;                // report text of the failing check
    // Runs twice, once inside a session and once after it, so it has to build or own its data and
    // may not depend on what an earlier run left behind.
    std::function<uint32_t()> call;  // the call with that check failing
};

// One trace string serves a whole table, so every row has to pass arguments that print alike.
// Where a row needs another printed value, as with the failover group's column size, it goes into
// a second expectChecks call.
class ApiChecks : public CmTest {
protected:
    // Each case alone in a session: its trace, its report and nothing else.
    void expectChecks(const char *func, const std::string &trace, const std::vector<Check> &checks)
    {
        // The session wraps a single call, so the log holds that call's lines alone and a row
        // cannot profit from what an earlier row left.
        for (const Check &c : checks) {
            SCOPED_TRACE(c.text);
            uint32_t status = 0;
            auto log = session([&] { status = c.call(); });
            EXPECT_EQ(status, EAPI_STATUS_INVALID_PARAMETER);
            // Compares the whole list: a second report, a line from a lower layer or a missing
            // trace fails as surely as a wrong text. The trace comes first, so it is written even
            // for arguments that are then refused.
            EXPECT_EQ(log, (std::vector<std::string>{trace, apiError(func, c.text)}));
        }
        // Before initialisation the first check is not reached.
        for (const Check &c : checks)
            EXPECT_EQ(c.call(), EAPI_STATUS_NOT_INITIALIZED) << c.text;
    }
};

// The output pointer is the one argument refused here. The index is only echoed in the trace: 4
// gives "Index:4 ", with a trailing space that belongs to the expected line.
TEST_F(ApiChecks, NumberAndValueGetters)
{
    expectChecks("VornConnMgrModemGetNumberofModems", "vornConnMgrModemGetNumberofModems() ",
                 {{"(pValue == NULL)", [] { return VornConnMgrModemGetNumberofModems(nullptr); }}});
    expectChecks("VornConnMgrModemGetKeepAliveStatus", "vornConnMgrModemGetKeepAliveStatus() ",
                 {{"(pValue == NULL)", [] { return VornConnMgrModemGetKeepAliveStatus(nullptr); }}});
    expectChecks("VornConnMgrGetFailoverStatus", "vornConnMgrGetFailoverStatus() ",
                 {{"(pValue == NULL)", [] { return VornConnMgrGetFailoverStatus(nullptr); }}});
    expectChecks("VornConnMgrModemGetSignalStrength", "vornConnMgrModemGetSignalStrength() Index:4 ",
                 {{"(pValue == NULL)", [] { return VornConnMgrModemGetSignalStrength(4, nullptr); }}});
    expectChecks("VornConnMgrModemGetAttachedStatus", "vornConnMgrModemGetAttachedStatus() Index:1 ",
                 {{"(pStatus == NULL)", [] { return VornConnMgrModemGetAttachedStatus(1, nullptr); }}});
}

TEST_F(ApiChecks, ModemList)
{
    // Static storage lets the lambdas below use the array and the zero without capturing them, and
    // keeps both alive for the second round of calls.
    static ConnMgrModemInfo_t list[1];
    static uint32_t zero = 0;
    // The first row passes NULL for both pointers and expects the list to be named, which fixes
    // the order of these two checks. A NULL count prints as 0 in the trace, the same as a count of
    // zero, so the three rows can share one trace.
    expectChecks("VornConnMgrModemGetModemInfo", "vornConnMgrModemGetModemInfo() *pModemCnt:0 ",
                 {{"(pModemList == NULL)", [] { return VornConnMgrModemGetModemInfo(nullptr, nullptr); }},
                  {"(pModemCnt == NULL)", [] { return VornConnMgrModemGetModemInfo(list, nullptr); }},
                  {"(*pModemCnt == 0)", [] { return VornConnMgrModemGetModemInfo(list, &zero); }}});
}

TEST_F(ApiChecks, RangeChecks)
{
    // The on/off settings are tried with 2, the first value above 0 and 1. The refused value still
    // appears in the trace, because tracing comes before the range check.
    expectChecks("VornConnMgrModemSetKeepAlive", "vornConnMgrModemSetKeepAlive() Enable:2 ",
                 {{"Unsupported keep alive setting", [] { return VornConnMgrModemSetKeepAlive(2); }}});
    expectChecks("VornConnMgrSetFailover", "vornConnMgrSetFailover() Enable:2 ",
                 {{"Unsupported failover setting", [] { return VornConnMgrSetFailover(2); }}});
    // Modem index 7 draws no report of its own; the slot is what gets refused.
    expectChecks("VornConnMgrModemSwitchSIM", "vornConnMgrModemSwitchSIM() Index:7, SimSlotId:2 ",
                 {{"Unsupported SIM Slot Id", [] { return VornConnMgrModemSwitchSIM(7, 2); }}});
    expectChecks("VornConnMgrModemSetFlightMode", "vornConnMgrModemSetFlightMode() Index:0, FlightMode:2 ",
                 {{"Unsupported flight mode", [] {
                       // The cast is needed to get a number that is no named state through the
                       // typed parameter.
                       return VornConnMgrModemSetFlightMode(0, static_cast<VORN_CMM_FLIGHT_MODE_STATE>(2));
                   }}});
    expectChecks("VornConnMgrModemSetIPType", "vornConnMgrModemSetIPType() IpType:3 ",
                 {{"Unsupported IP type", [] { return VornConnMgrModemSetIPType(3); }}});
}

TEST_F(ApiChecks, CallerTexts)
{
    // One character over the limit, the shortest text that must be refused: with the 1023 of the
    // report texts that makes 1024 characters. A text of exactly the limit would pass the check
    // and reach the layers below.
    static const std::string tooLong(VORN_CMM_MAX_TEXT_LEN + 1, 'a');
    // The trace gives the index but nothing of the PIN, and those of the three setters below show
    // no argument at all. That keeps the secrets out of the log and lets the NULL row and the
    // overlong row share a trace.
    expectChecks("VornConnMgrModemUnlockSIMByPIN", "vornConnMgrModemUnlockSIMByPIN() Index:0 ",
                 {{"(pPinCode == NULL)", [] { return VornConnMgrModemUnlockSIMByPIN(0, nullptr); }},
                  {"(strlen(pPinCode) > 1023)",
                   [] { return VornConnMgrModemUnlockSIMByPIN(0, tooLong.c_str()); }}});
    expectChecks("VornConnMgrModemSetAPN", "vornConnMgrModemSetAPN() ",
                 {{"(pApn == NULL)", [] { return VornConnMgrModemSetAPN(nullptr); }},
                  {"(strlen(pApn) > 1023)", [] { return VornConnMgrModemSetAPN(tooLong.c_str()); }}});
    expectChecks("VornConnMgrModemSetUser", "vornConnMgrModemSetUser() ",
                 {{"(pUser == NULL)", [] { return VornConnMgrModemSetUser(nullptr); }},
                  {"(strlen(pUser) > 1023)", [] { return VornConnMgrModemSetUser(tooLong.c_str()); }}});
    expectChecks("VornConnMgrModemSetPassword", "vornConnMgrModemSetPassword() ",
                 {{"(pPassword == NULL)", [] { return VornConnMgrModemSetPassword(nullptr); }},
                  {"(strlen(pPassword) > 1023)",
                   [] { return VornConnMgrModemSetPassword(tooLong.c_str()); }}});
}

TEST_F(ApiChecks, IdentityBuffers)
{
    static char buf[8];
    static uint32_t zero = 0;
    // Both getters have the same signature, so one loop covers them through a function pointer.
    // The lambdas copy fn, since the table outlives neither the loop's iteration nor its variable
    // but must not refer to a changing one.
    for (auto fn : {&VornConnMgrModemGetICCID, &VornConnMgrModemGetIMSI}) {
        bool iccid = fn == &VornConnMgrModemGetICCID;
        const char *func = iccid ? "VornConnMgrModemGetICCID" : "VornConnMgrModemGetIMSI";
        // The trace spells the function with a small v and the report with a capital V, hence two
        // strings. The length prints as 0 both for a NULL pointer and for a real zero.
        std::string trace = std::string(iccid ? "vornConnMgrModemGetICCID" : "vornConnMgrModemGetIMSI") +
                            "() Index:2, *pBufLen:0 ";
        // The first row has two faults, a NULL buffer and a length of 0, and expects the buffer to
        // be reported.
        expectChecks(func, trace,
                     {{"(pBuffer == NULL)", [fn] { return fn(2, nullptr, &zero); }},
                      {"(pBufLen == NULL)", [fn] { return fn(2, buf, nullptr); }},
                      {"(*pBufLen == 0)", [fn] { return fn(2, buf, &zero); }}});
    }
}

// Cases for a record: each check made to fail on an otherwise valid record.
template <typename Rec>
std::vector<Check> recordChecks(std::vector<std::pair<std::string, std::function<void(Rec &)>>> breakers,
                                std::function<uint32_t(Rec &)> call)
{
    // Each row owns copies of its breaker and of the call, because the arguments of recordChecks
    // are gone by the time expectChecks runs the rows.
    std::vector<Check> out;
    for (auto &breaker : breakers)
        out.push_back({breaker.first, [brk = breaker.second, call] {
                           // A new record for every run: default construction must give one that
                           // passes all checks, so that the breaker's single fault is the only
                           // one. It stays in place and is passed by reference, as the breakers
                           // change it directly and the call reads it before it goes out of scope.
                           Rec r;
                           brk(r);
                           return call(r);
                       }});
    return out;
}

// Covers 40 calls: 38 records with one fault each, a NULL record and an empty one. A row with one
// fault proves that its check exists and how it is worded; the order is only put to the test by
// rows with several faults, such as the empty record at the end.
TEST_F(ApiChecks, StatusRecord)
{
    using R = StatusRecord;
    // Text pairs of the record, in the order of the checks.
    struct P {
        // Field name as the report spells it, without parentheses or the Len suffix, which addPair
        // adds.
        std::string path;
        // Gives a reference to the pointer field itself, so that a breaker can set the field to
        // NULL. A returned copy of the pointer would leave the record unchanged.
        std::function<char *&(R &)> buf;
        // Used in two ways: assigning to the result makes the length pointer NULL, while writing
        // through it makes the length 0.
        std::function<uint32_t *&(R &)> len;
    };
    // These four lie in the status record itself and are checked before the two address pointers,
    // so they are kept apart from the eight pairs in addr.
    std::vector<P> first = {
        {"pStatus->pConnected", [](R &r) -> char *& { return r.rec.pConnected; },
         [](R &r) -> uint32_t *& { return r.rec.pConnectedLen; }},
        {"pStatus->pInterface", [](R &r) -> char *& { return r.rec.pInterface; },
         [](R &r) -> uint32_t *& { return r.rec.pInterfaceLen; }},
        {"pStatus->pApn", [](R &r) -> char *& { return r.rec.pApn; },
         [](R &r) -> uint32_t *& { return r.rec.pApnLen; }},
        {"pStatus->pRoaming", [](R &r) -> char *& { return r.rec.pRoaming; },
         [](R &r) -> uint32_t *& { return r.rec.pRoamingLen; }},
    };
    std::vector<P> addr;
    // The four pairs of an address record (both records have these fields).
    auto addAddress = [&addr](const std::string &prefix, auto record) {
        // The accessor is copied into the lambda because addAddress has returned long before the
        // row runs. The explicit reference return type is required: without it the lambda would
        // yield a copy of the pointer.
        addr.push_back({prefix + "pAddress", [record](R &r) -> char *& { return record(r).pAddress; },
                        [record](R &r) -> uint32_t *& { return record(r).pAddressLen; }});
        addr.push_back({prefix + "pGateway", [record](R &r) -> char *& { return record(r).pGateway; },
                        [record](R &r) -> uint32_t *& { return record(r).pGatewayLen; }});
        addr.push_back({prefix + "pMtu", [record](R &r) -> char *& { return record(r).pMtu; },
                        [record](R &r) -> uint32_t *& { return record(r).pMtuLen; }});
        addr.push_back({prefix + "pDns", [record](R &r) -> char *& { return record(r).pDns; },
                        [record](R &r) -> uint32_t *& { return record(r).pDnsLen; }});
    };
    // The prefix ends in an arrow, so the first path becomes pStatus->pIpv4Status->pAddress. The
    // two address records are different types, which is why addAddress takes its accessor as auto.
    addAddress("pStatus->pIpv4Status->", [](R &r) -> ConnMgrModemIpv4Status_t & { return r.ipv4; });
    addAddress("pStatus->pIpv6Status->", [](R &r) -> ConnMgrModemIpv6Status_t & { return r.ipv6; });
    std::vector<std::pair<std::string, std::function<void(R &)>>> breakers;
    auto addPair = [&](const P &p) {
        // Each pair gives three rows. For pStatus->pApn the texts are (pStatus->pApn == NULL),
        // (pStatus->pApnLen == NULL) and (*(pStatus->pApnLen) == 0). The pointer checks have to
        // precede the zero check, which reads through the length pointer. Copying p keeps the
        // accessors alive inside the breaker.
        breakers.push_back({"(" + p.path + " == NULL)", [p](R &r) { p.buf(r) = nullptr; }});
        breakers.push_back({"(" + p.path + "Len == NULL)", [p](R &r) { p.len(r) = nullptr; }});
        breakers.push_back({"(*(" + p.path + "Len) == 0)", [p](R &r) { *p.len(r) = 0; }});
    };
    for (const P &p : first)
        addPair(p);
    // Both address pointers are checked before any field behind either of them, since those later
    // checks have to go through the pointers.
    breakers.push_back({"(pStatus->pIpv4Status == NULL)", [](R &r) { r.rec.pIpv4Status = nullptr; }});
    breakers.push_back({"(pStatus->pIpv6Status == NULL)", [](R &r) { r.rec.pIpv6Status = nullptr; }});
    for (const P &p : addr)
        addPair(p);
    // Four pairs with three checks, two address pointers and eight pairs with three checks: 12 + 2
    // + 24 = 38. A pair lost from the lists would otherwise just shrink the table and go
    // unnoticed.
    ASSERT_EQ(breakers.size(), 4u * 3 + 2 + 8 * 3);

    auto checks = recordChecks<R>(breakers, [](R &r) { return VornConnMgrModemGetStatus(5, &r.rec); });
    // Needs no record, so it cannot come from a breaker; it goes to the front to keep the table in
    // the order of the checks.
    checks.insert(checks.begin(), {"(pStatus == NULL)", [] { return VornConnMgrModemGetStatus(5, nullptr); }});
    // The second check wins even when everything after it is NULL too.
    checks.push_back({"(pStatus->pConnected == NULL)", [] {
                          // Value initialisation makes every pointer NULL. Code that looked at a
                          // length or an address record before pConnected would report another
                          // text or crash.
                          ConnMgrModemStatus_t empty{};
                          return VornConnMgrModemGetStatus(5, &empty);
                      }});
    expectChecks("VornConnMgrModemGetStatus", "vornConnMgrModemGetStatus() Index:5 ", checks);
}

TEST_F(ApiChecks, ProfileAndCellRecords)
{
    using P = ProfileRecord;
    std::vector<std::pair<std::string, std::function<void(P &)>>> pb;
    // The position in this list selects the field in both arrays below, so the three orders must
    // agree. At i = 3 the text names pIpv4Method and the arrays give pIpv4Method and
    // pIpv4MethodLen; a mismatch would spoil one field and expect the report of another.
    const char *pnames[] = {"Apn", "User", "Password", "Ipv4Method", "Ipv6Method"};
    for (int i = 0; i < 5; ++i) {
        auto buf = [i](P &r) -> char *& {
            // The array holds addresses of fields in the record passed in, so the returned
            // reference is to the record and stays valid after the local array is gone.
            char **b[] = {&r.rec.pApn, &r.rec.pUser, &r.rec.pPassword, &r.rec.pIpv4Method, &r.rec.pIpv6Method};
            return *b[i];
        };
        auto len = [i](P &r) -> uint32_t *& {
            uint32_t **l[] = {&r.rec.pApnLen, &r.rec.pUserLen, &r.rec.pPasswordLen,
                              &r.rec.pIpv4MethodLen, &r.rec.pIpv6MethodLen};
            return *l[i];
        };
        std::string path = std::string("pProfile->p") + pnames[i];
        // buf and len are copied because they end with the loop's iteration; each has already
        // copied its own i.
        pb.push_back({"(" + path + " == NULL)", [buf](P &r) { buf(r) = nullptr; }});
        pb.push_back({"(" + path + "Len == NULL)", [len](P &r) { len(r) = nullptr; }});
        pb.push_back({"(*(" + path + "Len) == 0)", [len](P &r) { *len(r) = 0; }});
    }
    auto pc = recordChecks<P>(pb, [](P &r) { return VornConnMgrModemGetProfile(&r.rec); });
    // Brings the table to 16 rows: five fields with three checks each, and the NULL record in
    // front.
    pc.insert(pc.begin(), {"(pProfile == NULL)", [] { return VornConnMgrModemGetProfile(nullptr); }});
    expectChecks("VornConnMgrModemGetProfile", "vornConnMgrModemGetProfile() ", pc);

    using C = CellRecord;
    std::vector<std::pair<std::string, std::function<void(C &)>>> cb;
    // Same scheme as for the profile: the order here must match the buffer and length arrays of
    // the cell record.
    const char *cnames[] = {"OperatorCode", "OperatorName", "LocationAreaCode", "TrackingAreaCode", "CellId"};
    for (int i = 0; i < 5; ++i) {
        auto buf = [i](C &r) -> char *& {
            char **b[] = {&r.rec.pOperatorCode, &r.rec.pOperatorName, &r.rec.pLocationAreaCode,
                          &r.rec.pTrackingAreaCode, &r.rec.pCellId};
            return *b[i];
        };
        auto len = [i](C &r) -> uint32_t *& {
            uint32_t **l[] = {&r.rec.pOperatorCodeLen, &r.rec.pOperatorNameLen, &r.rec.pLocationAreaCodeLen,
                              &r.rec.pTrackingAreaCodeLen, &r.rec.pCellIdLen};
            return *l[i];
        };
        std::string path = std::string("pCellLocInfo->p") + cnames[i];
        cb.push_back({"(" + path + " == NULL)", [buf](C &r) { buf(r) = nullptr; }});
        cb.push_back({"(" + path + "Len == NULL)", [len](C &r) { len(r) = nullptr; }});
        cb.push_back({"(*(" + path + "Len) == 0)", [len](C &r) { *len(r) = 0; }});
    }
    // The index is part of the printed trace, so it must be the same 1 here and in the NULL row
    // added below.
    auto cc = recordChecks<C>(cb, [](C &r) { return VornConnMgrModemGetCellLocationInfo(1, &r.rec); });
    cc.insert(cc.begin(),
              {"(pCellLocInfo == NULL)", [] { return VornConnMgrModemGetCellLocationInfo(1, nullptr); }});
    expectChecks("VornConnMgrModemGetCellLocationInfo", "vornConnMgrModemGetCellLocationInfo() Index:1 ", cc);
}

TEST_F(ApiChecks, CarrierRecords)
{
    using C = CarrierRecord;
    // The order differs from the status record: first the three nested pointers, then the three
    // text buffers, and only then the lengths, each for NULL and for 0. The fields behind a nested
    // pointer can be read only once that pointer has passed.
    std::vector<std::pair<std::string, std::function<void(C &)>>> b = {
        {"(pCarrierInfo->pMcc == NULL)", [](C &r) { r.rec.pMcc = nullptr; }},
        {"(pCarrierInfo->pMnc == NULL)", [](C &r) { r.rec.pMnc = nullptr; }},
        {"(pCarrierInfo->pName == NULL)", [](C &r) { r.rec.pName = nullptr; }},
        {"(pCarrierInfo->pMcc->pMcc == NULL)", [](C &r) { r.m.pMcc = nullptr; }},
        {"(pCarrierInfo->pMnc->pMnc == NULL)", [](C &r) { r.n.pMnc = nullptr; }},
        {"(pCarrierInfo->pName->pOperatorName == NULL)", [](C &r) { r.o.pOperatorName = nullptr; }},
        {"(pCarrierInfo->pMcc->pMccLen == NULL)", [](C &r) { r.m.pMccLen = nullptr; }},
        {"(*(pCarrierInfo->pMcc->pMccLen) == 0)", [](C &r) { r.mcc.len = 0; }},
        {"(pCarrierInfo->pMnc->pMncLen == NULL)", [](C &r) { r.n.pMncLen = nullptr; }},
        {"(*(pCarrierInfo->pMnc->pMncLen) == 0)", [](C &r) { r.mnc.len = 0; }},
        {"(pCarrierInfo->pName->pOperatorNameLen == NULL)", [](C &r) { r.o.pOperatorNameLen = nullptr; }},
        {"(*(pCarrierInfo->pName->pOperatorNameLen) == 0)", [](C &r) { r.name.len = 0; }},
    };
    auto checks = recordChecks<C>(b, [](C &r) { return VornConnMgrModemCheckCarrier(0, &r.rec); });
    checks.insert(checks.begin(),
                  {"(pCarrierInfo == NULL)", [] { return VornConnMgrModemCheckCarrier(0, nullptr); }});
    // All buffers are checked before any length.
    checks.push_back({"(pCarrierInfo->pName->pOperatorName == NULL)", [] {
                          // Two faults at once: the last buffer is NULL and the first length is 0.
                          // If each buffer were checked together with its length, the Mcc length
                          // would be reported instead of the operator name.
                          C r;
                          r.o.pOperatorName = nullptr;
                          r.mcc.len = 0;
                          return VornConnMgrModemCheckCarrier(0, &r.rec);
                      }});
    expectChecks("VornConnMgrModemCheckCarrier", "vornConnMgrModemCheckCarrier() Index:0 ", checks);

    static const std::string tooLong(VORN_CMM_MAX_TEXT_LEN + 1, '1');
    // The length checks of both records come before either strlen check. The overlong rows leave
    // the length fields alone, so it is the text itself that is measured.
    std::vector<std::pair<std::string, std::function<void(C &)>>> s = {
        {"(pMcc->pMcc == NULL)", [](C &r) { r.m.pMcc = nullptr; }},
        {"(pMnc->pMnc == NULL)", [](C &r) { r.n.pMnc = nullptr; }},
        {"(pMcc->pMccLen == NULL)", [](C &r) { r.m.pMccLen = nullptr; }},
        {"(*(pMcc->pMccLen) == 0)", [](C &r) { r.mcc.len = 0; }},
        {"(pMnc->pMncLen == NULL)", [](C &r) { r.n.pMncLen = nullptr; }},
        {"(*(pMnc->pMncLen) == 0)", [](C &r) { r.mnc.len = 0; }},
        {"(strlen(pMcc->pMcc) > 1023)", [](C &r) { r.m.pMcc = const_cast<char *>(tooLong.c_str()); }},
        {"(strlen(pMnc->pMnc) > 1023)", [](C &r) { r.n.pMnc = const_cast<char *>(tooLong.c_str()); }},
    };
    auto sw = recordChecks<C>(s, [](C &r) { return VornConnMgrModemSwitchCarrier(3, &r.m, &r.n); });
    // Both records are NULL in the first row and pMcc is named. The second row needs a valid Mcc
    // record to get as far as the check of pMnc.
    sw.insert(sw.begin(), {{"(pMcc == NULL)", [] { return VornConnMgrModemSwitchCarrier(3, nullptr, nullptr); }},
                           {"(pMnc == NULL)", [] {
                                C r;
                                return VornConnMgrModemSwitchCarrier(3, &r.m, nullptr);
                            }}});
    expectChecks("VornConnMgrModemSwitchCarrier", "vornConnMgrModemSwitchCarrier() Index:3 ", sw);
}

TEST_F(ApiChecks, FailoverGroupTable)
{
    static char row[8];
    static char *rows[1] = {row};
    static uint32_t zero = 0, one = 1;
    // Column size 8 is valid here, so the pointers and the row count are what fail. A NULL row
    // count is traced as 0, like the real zero.
    expectChecks("VornConnMgrGetFailoverGroup", "vornConnMgrGetFailoverGroup() *ByteCntOfRow:0, ByteCndOfColumn:8",
                 {{"(pInterface == NULL)", [] { return VornConnMgrGetFailoverGroup(nullptr, &zero, 8); }},
                  {"(ByteCntOfRow == NULL)", [] { return VornConnMgrGetFailoverGroup(rows, nullptr, 8); }},
                  {"(*ByteCntOfRow == 0)", [] { return VornConnMgrGetFailoverGroup(rows, &zero, 8); }}});
    // A table of its own, because reaching the column check takes a non-zero row count and that
    // changes the trace to 1 and 0.
    expectChecks("VornConnMgrGetFailoverGroup", "vornConnMgrGetFailoverGroup() *ByteCntOfRow:1, ByteCndOfColumn:0",
                 {{"(ByteCndOfColumn == 0)", [] { return VornConnMgrGetFailoverGroup(rows, &one, 0); }}});
}

TEST_F(ApiChecks, SetFailoverGroupEntries)
{
    char a[] = "wwan0", b[] = "eth0";
    // The NULL sits in the middle to show where the loop stops: entry 0 is traced and accepted,
    // entry 1 is traced as (null) and refused, and entry 2 never appears in the log.
    char *withNull[] = {a, nullptr, b};
    uint32_t status = 0;
    auto log = session([&] { status = VornConnMgrSetFailoverGroup(withNull, 3); });
    EXPECT_EQ(status, EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "vornConnMgrSetFailoverGroup() InterfaceCnt:3",
                       "vornConnMgrSetFailoverGroup() pInterface[0]:wwan0",
                       "vornConnMgrSetFailoverGroup() pInterface[1]:(null)",
                       apiError("VornConnMgrSetFailoverGroup", "(pInterface[i] == NULL)")}));

    // With a NULL array the count is traced but no entry is, since the pointer is refused before
    // the loop would read it.
    log = session([&] { status = VornConnMgrSetFailoverGroup(nullptr, 2); });
    EXPECT_EQ(status, EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(log, (std::vector<std::string>{"vornConnMgrSetFailoverGroup() InterfaceCnt:2",
                                             apiError("VornConnMgrSetFailoverGroup", "(pInterface == NULL)")}));

    // An array with a count of 0: a trace, no report.
    log = session([&] { status = VornConnMgrSetFailoverGroup(withNull, 0); });
    EXPECT_EQ(status, EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "vornConnMgrSetFailoverGroup() InterfaceCnt:0",
                       "vornConnMgrSetFailoverGroup() ERROR pInterface != NULL with InterfaceCnt:0"}));
    // The refused calls have left the stored group alone; in particular, the count of 0 has not
    // emptied it.
    EXPECT_EQ(simGet("linkswap.group"), "wwan0 eth0");
    EXPECT_EQ(VornConnMgrSetFailoverGroup(nullptr, 0), EAPI_STATUS_NOT_INITIALIZED);
}

// No session is opened, so every call meets the library uninitialised. The arguments are plain
// zeros, and the status has to come from the initialised check.
TEST_F(ApiChecks, FunctionsWithoutArgumentsStillNeedTheLibrary)
{
    EXPECT_EQ(VornConnMgrModemStartNetwork(0), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(VornConnMgrModemStopNetwork(0), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(VornConnMgrModemPowerOn(0), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(VornConnMgrModemPowerOff(0), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(VornConnMgrModemRestart(0), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(VornConnMgrModemResetProfile(), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(VornConnMgrModemSetKeepAlive(0), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(VornConnMgrSetFailover(0), EAPI_STATUS_NOT_INITIALIZED);
    // PowerOff and Restart were among the calls, so a modem that is still on shows that they
    // stopped before acting on it.
    EXPECT_EQ(simGet("cell.modem.0.power"), "on");
}

}  // namespace
