/*
 * Simulates an accelerometer as a register image kept as bytes in the board state. Both read() and
 * write() start from view(), which loads the image, turns the sample knobs into counts for the
 * current range, packs them into the data registers, works out the alarm bits and stores the
 * result. read() then copies registers out, while write() lays the new values over the image and
 * stores it again. A new range or threshold therefore shows in the data and alarm registers at the
 * next access, not in the write itself.
 */
#include "accel.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vornsim::accel {
namespace {

constexpr std::string_view kRegKey = "accel.reg";
constexpr std::string_view kFaultChipIdKey = "accel.fault.chipid";
constexpr std::string_view kSampleKeys[3] = {"accel.samples.x", "accel.samples.y", "accel.samples.z"};
constexpr std::string_view kSampleDefaults[3] = {"0mg", "0mg", "1000mg"};

Image load(const StateStore& s)
{
    std::vector<uint8_t> bytes = s.getBytes(kRegKey);
    // An empty key stands for a sensor just powered up. A shorter image is filled up with zeros, a
    // longer one is cut.
    if (bytes.empty())
        return resetImage();
    Image img{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), kRegCount), img.begin());
    return img;
}

void store(StateStore& s, const Image& img) { s.setBytes(kRegKey, img); }

// Alarm threshold step of register 0x26 in milli-g for a range code.
double thresholdStepMg(uint8_t rangeReg)
{
    // The codes must match those in countsPerG(), or the threshold and the samples would be on
    // different scales.
    switch (rangeReg & 0x0F) {
    case 0x05: return 15.63;
    case 0x08: return 31.25;
    case 0x0C: return 62.5;
    default: return 7.81;
    }
}

}  // namespace

Image resetImage()
{
    Image img{};
    img[kRegChipId] = kChipId;
    img[kRegRange] = 0x03;         // +-2 g
    img[0x10] = 0x0F;              // bandwidth
    img[kRegPowerMode] = 0x00;     // measuring
    img[kRegHysteresis] = 0x81;
    img[kRegTriggerDelay] = 0x0F;
    img[kRegThreshold] = 0xC0;
    return img;
}

int countsPerG(uint8_t rangeReg)
{
    switch (rangeReg & 0x0F) {
    case 0x05: return 512;
    case 0x08: return 256;
    case 0x0C: return 128;
    default: return 1024;
    }
}

bool measuring(uint8_t powerModeReg) { return (powerModeReg & 0xE0) == 0; }

std::optional<int> parseSample(std::string_view text, int cpg)
{
    std::string t(text);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.pop_back();
    // The length test keeps a bare "mg" from losing its suffix; it then fails as a number.
    bool mg = t.size() > 2 && t.compare(t.size() - 2, 2, "mg") == 0;
    if (mg)
        t.resize(t.size() - 2);
    // strtoll() would take empty text for a valid 0.
    if (t.empty())
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(t.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0')
        return std::nullopt;
    // Multiplying first keeps the fraction: 500mg at 1024 counts per g gives 512, whereas 500 /
    // 1000 would give 0.
    if (mg)
        v = v * cpg / 1000;
    return static_cast<int>(std::clamp<long long>(v, -2048, 2047));
}

Image view(StateStore& s)
{
    Image img = load(s);
    const int cpg = countsPerG(img[kRegRange]);
    if (measuring(img[kRegPowerMode])) {
        uint8_t triggered = 0;
        // The reset values give 192 * 7.81, about 1500 mg; range code 0x05 doubles that to about
        // 3000 mg.
        const double thresholdMg = img[kRegThreshold] * thresholdStepMg(img[kRegRange]);
        for (int axis = 0; axis < 3; ++axis) {
            // Text that does not parse counts as 0. A value of 1024 is stored as 0x01, 0x40 and -1
            // as 0xF1, 0xFF.
            int counts = parseSample(s.get(kSampleKeys[axis]), cpg).value_or(0);
            // 12-bit two's complement: bits 11-4 in the MSB register, bits
            // 3-0 in bits 7-4 of the LSB register, bit 0 = new data.
            img[kRegAccXLsb + 2 * axis] = static_cast<uint8_t>(((counts & 0x0F) << 4) | 0x01);
            img[kRegAccXLsb + 2 * axis + 1] = static_cast<uint8_t>((counts >> 4) & 0xFF);
            const double mg = counts * 1000.0 / cpg;
            if ((img[kRegIntEnable0] >> axis & 1) && std::abs(mg) > thresholdMg)
                triggered |= static_cast<uint8_t>(1u << axis);
        }
        // The alarm bits are worked out afresh on each access while measuring, so they drop once
        // the sample is back within the threshold. The other status bits are kept.
        img[kRegIntStatus3] = static_cast<uint8_t>((img[kRegIntStatus3] & ~0x07) | triggered);
        img[kRegIntStatus0] = static_cast<uint8_t>((img[kRegIntStatus0] & ~0x02) | (triggered ? 0x02 : 0x00));
    } else {
        // No conversions while switched off: the data registers keep the
        // last sample and report it as stale.
        for (int axis = 0; axis < 3; ++axis)
            img[kRegAccXLsb + 2 * axis] &= static_cast<uint8_t>(~0x01);
    }
    // The real identity goes into the stored image; the forced one is put in after storing, so
    // clearing the knob brings the real one back.
    img[kRegChipId] = kChipId;
    store(s, img);
    // A forced identity that is no number leaves the real one.
    const std::string forced = s.get(kFaultChipIdKey);
    char* end = nullptr;
    const long id = std::strtol(forced.c_str(), &end, 0);
    if (!forced.empty() && end && *end == '\0')
        img[kRegChipId] = static_cast<uint8_t>(id);
    return img;
}

std::vector<uint8_t> read(StateStore& s, uint8_t reg, size_t n)
{
    // The whole burst comes from one image, so both bytes of an axis belong to the same sample.
    const Image img = view(s);
    std::vector<uint8_t> out(n);
    for (size_t i = 0; i < n; ++i)
        out[i] = img[(reg + i) % kRegCount];
    return out;
}

void write(StateStore& s, uint8_t reg, std::span<const uint8_t> values)
{
    Image img = view(s);
    for (size_t i = 0; i < values.size(); ++i) {
        const size_t r = (reg + i) % kRegCount;
        if (r < kRegRange)
            continue;  // identity, data and status registers are read-only
        if (r == kRegSoftReset) {
            // A reset in mid-burst drops the values written before it; those after it land on the
            // reset contents.
            if (values[i] == kSoftResetCommand)
                img = resetImage();
            continue;
        }
        img[r] = values[i];
    }
    store(s, img);
}

// mcu::knobs() appends this list to its own, and the sensor is registered with the MCU.
std::vector<KnobInfo> knobs()
{
    return {
        {std::string(kRegKey), "", "accelerometer registers 0x00-0x3F as hex (empty: reset contents)"},
        {"accel.ptr", "0", "accelerometer register pointer (last register addressed)"},
        {std::string(kSampleKeys[0]), std::string(kSampleDefaults[0]),
         "X acceleration: counts (-2048..2047) or milli-g with suffix mg at the current range"},
        {std::string(kSampleKeys[1]), std::string(kSampleDefaults[1]),
         "Y acceleration: counts or milli-g (suffix mg)"},
        {std::string(kSampleKeys[2]), std::string(kSampleDefaults[2]),
         "Z acceleration: counts or milli-g (suffix mg)"},
        {std::string(kFaultChipIdKey), "", "chip identity the sensor answers instead of 0xFA (empty: the real one)"},
        {"accel.fault.nak", "0", "the sensor does not acknowledge the MCU: N next accesses, -1 always"},
    };
}

}  // namespace vornsim::accel
