// What the connectivity family refuses or does not trust: a failover-group
// table with null rows, and measurements that are not finite numbers of a
// float.
#include <cmath>

#include "cm_fixture.h"

using namespace cmtest;

namespace {

class UnsafeInputs : public CmTest {};

TEST_F(UnsafeInputs, FailoverGroupTableWithNullRowsIsRefused)
{
    ASSERT_TRUE(simSet("linkswap.group", "wwan0 eth0"));
    char a[8] = "#", c[8] = "#";
    struct Case {
        std::vector<char *> rows;
        int nullRow;  // the first row the two names need that is null, or -1
    } const cases[] = {
        {{a, nullptr, c}, 1},
        {{nullptr}, -1},  // one row for two names: too small, as before
        {{nullptr, nullptr}, 0},
        {{a, nullptr}, 1},
        {{a, c, nullptr}, -1},  // a row past the names is not looked at
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.rows.size());
        std::strcpy(a, "#");
        std::strcpy(c, "#");
        std::vector<char *> rows = t.rows;
        const uint32_t given = static_cast<uint32_t>(rows.size());
        uint32_t count = given, status = 0;
        auto log = session([&] { status = VornConnMgrGetFailoverGroup(rows.data(), &count, 8); });
        if (t.nullRow >= 0) {
            EXPECT_EQ(status, EAPI_STATUS_INVALID_PARAMETER);
            EXPECT_EQ(count, given);  // the caller's table untouched
            EXPECT_EQ(std::string(a), "#");
            EXPECT_EQ(std::string(c), "#");
            EXPECT_TRUE(contains(log, "vornCMTGetFailoverGroup() ERROR pInterface[" + std::to_string(t.nullRow) +
                                          "] is NULL"));
            EXPECT_EQ(log.back(), emulReport('E', "EApiConnMgmtGetFailoverGroupEmul", "INVALID_PARAMETER"));
        } else if (given < 2) {
            EXPECT_EQ(status, EAPI_STATUS_MORE_DATA);
        } else {
            EXPECT_EQ(status, EAPI_STATUS_SUCCESS);
            EXPECT_EQ(count, 2u);
            EXPECT_EQ(std::string(a), "wwan0");
            EXPECT_EQ(std::string(c), "eth0");
        }
    }
}

TEST_F(UnsafeInputs, MeasurementsThatAreNoFiniteFloatAreNotValid)
{
    struct Case {
        const char *word;
        bool valid;
        float value;
    } const cases[] = {
        {"-95.5", true, -95.5f},  {"1e-50", true, 0.0f},       {"3.4e38", true, 3.4e38f},
        {"nan", false, 0},        {"NAN(0x1)", false, 0},      {"inf", false, 0},
        {"Infinity", false, 0},   {"1e39", false, 0},          {"-1e39", false, 0},
        {"1e400", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        ASSERT_TRUE(simSet("cell.modem.0.sig.lte_rsrp", c.word));
        ConnMgrModemAdvSignalInfo_t info;
        std::memset(&info, 0, sizeof info);
        info.Lte.rsrp = 42.0f;
        uint32_t status = 0;
        session([&] { status = VornConnMgrModemGetAdvancedSignalInfo(0, &info); });
        ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
        EXPECT_EQ((info.Lte.validFlag & 4u) != 0, c.valid);
        EXPECT_EQ(info.Lte.validFlag & ~4u, 1u | 2u | 8u);  // the other three as before
        EXPECT_EQ(info.Lte.rsrp, c.valid ? c.value : 42.0f);  // left as it was when not valid
    }
}

}  // namespace
