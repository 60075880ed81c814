/*
 * Turns statuses, units and failures into the text the tool prints, and keeps a part's state and
 * readings consistent. A part starts as Ok; noteFailure takes it to Failed and markAbsent to
 * Absent, which noteFailure cannot undo. The flag and failed builders both go through reading, so
 * the three fill the common fields the same way.
 */
#include "model.h"

#include <stdio.h>
#include <time.h>

#include <algorithm>

#include "StatusNames.h"

namespace vorncli {

const char *unitSymbol(Unit unit)
{
    switch (unit) {
    case Unit::None: return nullptr;
    case Unit::Volt: return "V";
    case Unit::Ampere: return "A";
    case Unit::Watt: return "W";
    case Unit::Second: return "s";
    case Unit::Celsius: return "°C";
    case Unit::Fahrenheit: return "°F";
    case Unit::Kelvin: return "K";
    case Unit::Percent: return "%";
    case Unit::StandardGravity: return "g";
    case Unit::DecibelMilliwatt: return "dBm";
    case Unit::Decibel: return "dB";
    case Unit::Rpm: return "rpm";
    case Unit::Hertz: return "Hz";
    case Unit::Byte: return "B";
    }
    return nullptr;
}

std::string statusName(uint32_t status)
{
    for (const auto &row : ErrorLookupA)
        if (row.StatusCode == status)
            return std::string("EAPI_STATUS_") + row.ErrorString;
    for (const auto &row : vorn::kVendorStatusNames)
        if (row.StatusCode == status)
            return std::string("VORN_API_STATUS_") + row.ErrorString;
    char text[16];
    snprintf(text, sizeof text, "0x%08x", status);
    return text;
}

std::string Failure::message() const
{
    std::string m = subject.empty() ? statusName(status) : subject + ": " + statusName(status);
    if (!detail.empty())
        m += " (" + detail + ")";
    return m;
}

bool Failure::absent() const { return status == EAPI_STATUS_UNSUPPORTED; }

void Part::noteFailure(const Failure &f)
{
    if (state == PartState::Absent)
        return;
    if (!failure)
        failure = f;
    state = PartState::Failed;
}

void Part::markAbsent(const Failure &why)
{
    state = PartState::Absent;
    // Overwrites a failure noted earlier, unlike noteFailure, so that an absent part carries the
    // reason for its absence.
    failure = why;
    readings.clear();
    collections.clear();
}

bool Want::operator()(const char *name) const
{
    // An empty list matches every name, so a Want built from no names asks for everything, not for
    // nothing.
    return names_.empty() || std::find(names_.begin(), names_.end(), name) != names_.end();
}

Reading reading(const char *name, const char *label, Value v, Unit unit, int decimals)
{
    Reading r;
    r.name = name;
    r.label = label;
    r.value = std::move(v);
    r.unit = unit;
    r.decimals = decimals;
    return r;
}

Reading flag(const char *name, const char *label, std::optional<bool> v, const char *yes, const char *no)
{
    // A missing truth value becomes the null value, which keeps "unknown" apart from false. The
    // yes and no pointers are stored as given, so their text must outlive the reading.
    Reading r = reading(name, label, v ? Value(*v) : Value());
    r.yes = yes;
    r.no = no;
    return r;
}

Reading failed(const char *name, const char *label, Unit unit, const Failure &f)
{
    Reading r = reading(name, label, Value(), unit);
    r.failure = f;
    return r;
}

std::string nowIso8601()
{
    time_t now = time(nullptr);
    struct tm tm;
    // The literal Z in the format holds because gmtime_r yields UTC, whatever the local time zone.
    gmtime_r(&now, &tm);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

}  // namespace vorncli
