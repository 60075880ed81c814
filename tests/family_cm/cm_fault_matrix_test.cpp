// Every way the two tools can fail, against all 31 connectivity functions:
// the tool absent, present but not executable, ending with status 1, or
// killed by a signal after its answer. Each function gives the status of
// its kind: a modem-tool function follows the modem tool (absent:
// UNSUPPORTED; not startable, failed or killed: ERROR); the keep-alive
// switch checks the modem tool's presence but runs the failover tool and
// is judged by its exit status; the failover functions follow the failover
// tool (absent: UNSUPPORTED; not startable: ERROR), where only switching
// failover looks at the exit status and the status and group answers are
// taken as printed. One test case per condition, each on a fresh board, so
// the leak check (descriptors, children, temporary files) runs after each.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "cm_fixture.h"
#include "spawn_probe.h"

using namespace cmtest;

namespace {

// ModemList: the modem list counts the modems first without looking at the
// count's status, so a tool that cannot be started gives it no modem
// (UNSUPPORTED).
enum Kind { Modem, ModemList, KeepAlive, SetFailover, FailoverStatus, SetGroup, GetGroup, kKinds };

struct Condition {
    const char* name;
    void (*apply)();
    uint32_t expected[kKinds];  // per kind
    bool notExecutable = false;  // the tool is there but cannot be started

    friend void PrintTo(const Condition& c, std::ostream* os) { *os << c.name; }
};

constexpr uint32_t OK = EAPI_STATUS_SUCCESS, ERR = EAPI_STATUS_ERROR, UNS = EAPI_STATUS_UNSUPPORTED;

const Condition kConditions[] = {
    // expected: Modem, ModemList, KeepAlive, SetFailover, FailoverStatus, SetGroup, GetGroup
    {"cellctl_exit1", [] { ASSERT_TRUE(simSet("cell.fault.all", "exit=1")); }, {ERR, ERR, OK, OK, OK, OK, OK}},
    {"cellctl_signal9", [] { ASSERT_TRUE(simSet("cell.fault.all", "signal=9")); },
     {ERR, ERR, OK, OK, OK, OK, OK}},
    {"cellctl_absent", [] { removeFile("/sbin/vorn_cellctl"); }, {UNS, UNS, UNS, OK, OK, OK, OK}},
    {"cellctl_noexec", [] { ASSERT_EQ(chmod("/sbin/vorn_cellctl", 0644), 0); }, {ERR, UNS, OK, OK, OK, OK, OK}, true},
    {"linkswap_exit1", [] { ASSERT_TRUE(simSet("linkswap.fault.all", "exit=1")); },
     {OK, OK, ERR, ERR, OK, OK, OK}},
    {"linkswap_signal9", [] { ASSERT_TRUE(simSet("linkswap.fault.all", "signal=9")); },
     {OK, OK, ERR, ERR, OK, OK, OK}},
    {"linkswap_absent", [] { removeFile("/sbin/linkswap"); }, {OK, OK, ERR, UNS, UNS, UNS, UNS}},
    {"linkswap_noexec", [] { ASSERT_EQ(chmod("/sbin/linkswap", 0644), 0); }, {OK, OK, ERR, ERR, ERR, ERR, ERR},
     true},
};

struct Call {
    const char* name;
    Kind kind;
    uint32_t (*run)();
};

// In an order that a healthy modem tool answers with success throughout.
const Call kCalls[] = {
    {"VornConnMgrModemGetNumberofModems", Modem,
     [] {
         uint32_t v = 0;
         return VornConnMgrModemGetNumberofModems(&v);
     }},
    {"VornConnMgrModemGetModemInfo", ModemList,
     [] {
         static ConnMgrModemInfo_t list[4];
         uint32_t count = 4;
         return VornConnMgrModemGetModemInfo(list, &count);
     }},
    {"VornConnMgrModemStartNetwork", Modem, [] { return VornConnMgrModemStartNetwork(0); }},
    {"VornConnMgrModemStopNetwork", Modem, [] { return VornConnMgrModemStopNetwork(0); }},
    {"VornConnMgrModemPowerOff", Modem, [] { return VornConnMgrModemPowerOff(0); }},
    {"VornConnMgrModemPowerOn", Modem, [] { return VornConnMgrModemPowerOn(0); }},
    {"VornConnMgrModemRestart", Modem, [] { return VornConnMgrModemRestart(0); }},
    {"VornConnMgrModemSwitchSIM", Modem, [] { return VornConnMgrModemSwitchSIM(0, 0); }},
    {"VornConnMgrModemUnlockSIMByPIN", Modem, [] { return VornConnMgrModemUnlockSIMByPIN(0, "1234"); }},
    {"VornConnMgrModemSetFlightMode", Modem,
     [] { return VornConnMgrModemSetFlightMode(0, VORN_CMM_FLIGHT_MODE_OFF); }},
    {"VornConnMgrModemSetAPN", Modem, [] { return VornConnMgrModemSetAPN("internet"); }},
    {"VornConnMgrModemSetUser", Modem, [] { return VornConnMgrModemSetUser("user"); }},
    {"VornConnMgrModemSetPassword", Modem, [] { return VornConnMgrModemSetPassword("secret"); }},
    {"VornConnMgrModemSetIPType", Modem, [] { return VornConnMgrModemSetIPType(2); }},
    {"VornConnMgrModemResetProfile", Modem, [] { return VornConnMgrModemResetProfile(); }},
    {"VornConnMgrModemGetAttachedStatus", Modem,
     [] {
         ConnMgrModemAttachedStatus_t s{};
         return VornConnMgrModemGetAttachedStatus(0, &s);
     }},
    {"VornConnMgrModemGetStatus", Modem,
     [] {
         StatusRecord s;
         return VornConnMgrModemGetStatus(0, &s.rec);
     }},
    {"VornConnMgrModemCheckCarrier", Modem,
     [] {
         CarrierRecord c;
         return VornConnMgrModemCheckCarrier(0, &c.rec);
     }},
    {"VornConnMgrModemSwitchCarrier", Modem,
     [] {
         char mcc[] = "001", mnc[] = "01";
         uint32_t mccLen = 3, mncLen = 2;
         ConnMgrModemCarrierMcc_t m{mcc, &mccLen};
         ConnMgrModemCarrierMnc_t n{mnc, &mncLen};
         return VornConnMgrModemSwitchCarrier(0, &m, &n);
     }},
    {"VornConnMgrModemGetICCID", Modem,
     [] {
         char buf[64];
         uint32_t len = sizeof buf;
         return VornConnMgrModemGetICCID(0, buf, &len);
     }},
    {"VornConnMgrModemGetIMSI", Modem,
     [] {
         char buf[64];
         uint32_t len = sizeof buf;
         return VornConnMgrModemGetIMSI(0, buf, &len);
     }},
    {"VornConnMgrModemGetSignalStrength", Modem,
     [] {
         uint32_t v = 0;
         return VornConnMgrModemGetSignalStrength(0, &v);
     }},
    {"VornConnMgrModemGetAdvancedSignalInfo", Modem,
     [] {
         ConnMgrModemAdvSignalInfo_t info{};
         return VornConnMgrModemGetAdvancedSignalInfo(0, &info);
     }},
    {"VornConnMgrModemGetProfile", Modem,
     [] {
         ProfileRecord p;
         return VornConnMgrModemGetProfile(&p.rec);
     }},
    {"VornConnMgrModemGetCellLocationInfo", Modem,
     [] {
         CellRecord c;
         return VornConnMgrModemGetCellLocationInfo(0, &c.rec);
     }},
    {"VornConnMgrModemGetKeepAliveStatus", Modem,
     [] {
         uint32_t v = 0;
         return VornConnMgrModemGetKeepAliveStatus(&v);
     }},
    {"VornConnMgrModemSetKeepAlive", KeepAlive, [] { return VornConnMgrModemSetKeepAlive(1); }},
    {"VornConnMgrSetFailover", SetFailover, [] { return VornConnMgrSetFailover(1); }},
    {"VornConnMgrGetFailoverStatus", FailoverStatus,
     [] {
         uint32_t v = 0;
         return VornConnMgrGetFailoverStatus(&v);
     }},
    {"VornConnMgrSetFailoverGroup", SetGroup,
     [] {
         char a[] = "wwan0", b[] = "eth0";
         char* names[] = {a, b};
         return VornConnMgrSetFailoverGroup(names, 2);
     }},
    {"VornConnMgrGetFailoverGroup", GetGroup,
     [] {
         static char rows[4][32];
         char* p[] = {rows[0], rows[1], rows[2], rows[3]};
         uint32_t count = 4;
         return VornConnMgrGetFailoverGroup(p, &count, sizeof rows[0]);
     }},
};

class ToolFault : public ::testing::TestWithParam<Condition> {
protected:
    void SetUp() override { ASSERT_TRUE(onBoard()) << "run this test with vornsim"; }
};

TEST_P(ToolFault, EveryFunctionGivesItsStatus)
{
    // the whole family once with healthy tools
    session([] {
        for (const Call& c : kCalls)
            EXPECT_EQ(c.run(), EAPI_STATUS_SUCCESS) << c.name << " with healthy tools";
    });
    const Condition& cond = GetParam();
    uint32_t expected[kKinds];
    std::copy(std::begin(cond.expected), std::end(cond.expected), expected);
    // Where posix_spawn cannot hand back a failed exec (qemu-user), a tool
    // that is not executable looks like one that ran, said nothing and
    // ended with 127: the group functions take that silence as their answer.
    if (cond.notExecutable && !spawnReportsExecFailure())
        expected[SetGroup] = expected[GetGroup] = OK;
    cond.apply();
    session([&] {
        for (const Call& c : kCalls)
            EXPECT_EQ(c.run(), expected[c.kind]) << c.name;
    });
}

INSTANTIATE_TEST_SUITE_P(FaultMatrix, ToolFault, ::testing::ValuesIn(kConditions),
                         [](const ::testing::TestParamInfo<Condition>& p) { return std::string(p.param.name); });

}  // namespace
