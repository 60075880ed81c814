// The G-sensor offset set by one program while others read it and take
// samples: every read sees one of the offsets written, none finds the file
// empty or half-written (and so none recreates it with a zero offset).
#include "threads_fixture.h"

using namespace threadtest;

namespace {

constexpr int kWrites = 300;
constexpr int kReads = 600;
constexpr int kSamples = 3;

const VcpGSensorValue_s kA{11, -22, 33};
const VcpGSensorValue_s kB{-44, 55, -66};

bool isAOrB(const VcpGSensorValue_s &v)
{
    auto same = [&](const VcpGSensorValue_s &w) { return v.x_mg == w.x_mg && v.y_mg == w.y_mg && v.z_mg == w.z_mg; };
    return same(kA) || same(kB);
}

TEST(OffsetProcesses, ReadersNeverSeeTheFileEmptiedForRewriting)
{
    writeFile("/usr/share/GSENCAL", "2;-4;9\n11;-22;33");
    for (auto [k, v] : {std::pair{"accel.samples.x", "0mg"}, {"accel.samples.y", "0mg"}, {"accel.samples.z", "0mg"}})
        ASSERT_TRUE(simSet(k, v));
    // 0 for each program whose every answer was right; 1 + the number of
    // wrong answers (up to 200) otherwise; 255 when it could not start.
    std::vector<int> results = runProcesses(4, [](int index) {
        if (EApiLibInitialize() != EAPI_STATUS_SUCCESS)
            return 255;
        int wrong = 0;
        if (index == 0) {
            for (int i = 0; i < kWrites; ++i)
                wrong += VornVcpGSensorSetOffset(i % 2 ? kA : kB) != EAPI_STATUS_SUCCESS;
            wrong += VornVcpGSensorSetOffset(kA) != EAPI_STATUS_SUCCESS;
        } else if (index == 1) {
            // Samples read the calibration file as well (and recreate it
            // when they find it damaged).
            for (int i = 0; i < kSamples; ++i) {
                VcpGSensorValue_s v{};
                if (VornVcpGSensorRead(&v) != EAPI_STATUS_SUCCESS)
                    ++wrong;
                else
                    wrong += !(v.x_mg == 2 + kA.x_mg || v.x_mg == 2 + kB.x_mg);
            }
        } else {
            for (int i = 0; i < kReads; ++i) {
                VcpGSensorValue_s v{};
                wrong += VornVcpGSensorGetOffset(&v) != EAPI_STATUS_SUCCESS || !isAOrB(v);
            }
        }
        EApiLibUnInitialize();
        return wrong ? 1 + std::min(wrong, 200) : 0;
    });
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i], 0) << "program " << i << (i == 0 ? " (writer)" : i == 1 ? " (samples)" : " (reader)");
    EXPECT_EQ(readFile("/usr/share/GSENCAL"), "2;-4;9\n11;-22;33");
}

}  // namespace
