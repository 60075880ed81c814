// Shared helpers of the connectivity tests: a library session with a fresh
// log, the log lines of the calls, report lines in a comparable form, and
// the text out-field buffers of the report records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <vornapi/vornapi.h>

#include "board.h"
#include "spawn_probe.h"

namespace cmtest {

using namespace vorntest;

inline std::string apiError(const char *func, const std::string &text,
                            const char *status = "INVALID_PARAMETER")
{
    return reportLine('E', "lib/iotapi", func, status, text);
}

inline std::string emulReport(char kind, const char *func, const char *status)
{
    return reportLine(kind, "lib/lib/EApiEmulModemMgmt", func, status, "");
}

// Runs `call` in an initialised session with a fresh library log and
// returns the log lines it wrote.
inline std::vector<std::string> session(const std::function<void()> &call)
{
    enableLibraryLog();
    EXPECT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    call();
    EXPECT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
    return callLines();
}

inline bool contains(const std::vector<std::string> &lines, const std::string &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// True when some line holds `text`.
inline bool anyHolds(const std::vector<std::string> &lines, const std::string &text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string &l) { return l.find(text) != std::string::npos; });
}

// A text out-field: a buffer and its length.
struct Field {
    std::vector<char> buf;
    uint32_t len;
    explicit Field(uint32_t capacity = 64, char fill = '#') : buf(capacity ? capacity : 1, fill), len(capacity)
    {
        buf.back() = '\0';
    }
    char *p() { return buf.data(); }
    std::string text() const { return std::string(buf.data()); }
};

// The connection status record with its two address records.
struct StatusRecord {
    Field connected, interface, apn, roaming;
    Field v4[4], v6[4];  // address, gateway, mtu, dns
    ConnMgrModemIpv4Status_t ipv4{};
    ConnMgrModemIpv6Status_t ipv6{};
    ConnMgrModemStatus_t rec{};
    explicit StatusRecord(uint32_t capacity = 64)
        : connected(capacity), interface(capacity), apn(capacity), roaming(capacity),
          v4{Field(capacity), Field(capacity), Field(capacity), Field(capacity)},
          v6{Field(capacity), Field(capacity), Field(capacity), Field(capacity)}
    {
        ipv4 = {v4[0].p(), &v4[0].len, v4[1].p(), &v4[1].len, v4[2].p(), &v4[2].len, v4[3].p(), &v4[3].len};
        ipv6 = {v6[0].p(), &v6[0].len, v6[1].p(), &v6[1].len, v6[2].p(), &v6[2].len, v6[3].p(), &v6[3].len};
        rec = {connected.p(), &connected.len, interface.p(), &interface.len, apn.p(), &apn.len,
               roaming.p(), &roaming.len, &ipv4, &ipv6};
    }
    StatusRecord(const StatusRecord &) = delete;
};

struct ProfileRecord {
    Field apn, user, password, ipv4, ipv6;
    ConnMgrModemProfile_t rec{};
    ProfileRecord()
    {
        rec = {apn.p(), &apn.len, user.p(), &user.len, password.p(), &password.len,
               ipv4.p(), &ipv4.len, ipv6.p(), &ipv6.len};
    }
    ProfileRecord(const ProfileRecord &) = delete;
};

struct CarrierRecord {
    Field mcc, mnc, name;
    ConnMgrModemCarrierMcc_t m{};
    ConnMgrModemCarrierMnc_t n{};
    ConnMgrModemCarrierName_t o{};
    ConnMgrModemCarrierInfo_t rec{};
    CarrierRecord()
    {
        m = {mcc.p(), &mcc.len};
        n = {mnc.p(), &mnc.len};
        o = {name.p(), &name.len};
        rec = {&m, &n, &o};
    }
    CarrierRecord(const CarrierRecord &) = delete;
};

struct CellRecord {
    Field code, name, lac, tac, cell;
    ConnMgrModemCellLocationInfo_t rec{};
    CellRecord()
    {
        rec = {code.p(), &code.len, name.p(), &name.len, lac.p(), &lac.len,
               tac.p(), &tac.len, cell.p(), &cell.len};
    }
    CellRecord(const CellRecord &) = delete;
};

// Fixture: every test starts on a fresh board (vorn_add_board_test).
class CmTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(onBoard()) << "run this test with vornsim"; }
};

}  // namespace cmtest
