// The one data model of vorn: every readable value of the board is a typed
// reading (a stable machine name, a value in base units, the unit, or the
// failure that prevented it), grouped by part (board, mcu, power, modem, ...).
// Collectors (the family sources) fill parts; renderers (text, JSON) print
// them; neither knows the other.
#pragma once

#include <stdint.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vorncli {

// Units of the readings: base units only (volts, seconds, standard gravity).
enum class Unit {
    None,
    Volt,
    Ampere,
    Watt,
    Second,
    Celsius,
    Fahrenheit,
    Kelvin,
    Percent,
    StandardGravity,  // g, 9.80665 m/s²
    DecibelMilliwatt,
    Decibel,
    Rpm,
    Hertz,
    Byte,
};

// The unit as written in both forms ("V", "s", "°C", "g", ...); nullptr for None.
const char *unitSymbol(Unit unit);

// A value: absent (null), a truth value, a whole or real number, a text, a
// list of names, or raw bytes.
using Names = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;
using Value = std::variant<std::monostate, bool, int64_t, double, std::string, Names, Bytes>;

// Why an operation or a reading failed: the library's status (an EAPI status
// value; MCU interface failures count as EAPI_STATUS_ERROR), what it
// concerned, a detail, and what the library printed meanwhile.
struct Failure {
    uint32_t status = 0;
    std::string subject;             // "modem 0", "rtc", "power-on delay"
    std::string detail;              // "no response from the MCU"; may be empty
    std::vector<std::string> output; // the library's own lines while it ran
    // "<subject>: <STATUS NAME>" and " (<detail>)" when there is one.
    std::string message() const;
    // Not on this board: the library said EAPI_STATUS_UNSUPPORTED.
    bool absent() const;
    // A failure the tool finds itself, without the library's lines.
    static Failure of(uint32_t status, std::string subject, std::string detail)
    {
        return Failure{.status = status, .subject = std::move(subject), .detail = std::move(detail), .output = {}};
    }
};

// The name the tool prints for a status: EAPI_STATUS_<short name> for the
// library's values, VORN_API_STATUS_<name> for the two vendor values, else
// the number in hexadecimal.
std::string statusName(uint32_t status);

struct Reading {
    std::string name;   // stable machine name: "dc_in", "power_on_delay"
    std::string label;  // for people: "DC input"
    Value value;
    Unit unit = Unit::None;
    int decimals = -1;            // text form of a real number; -1: as needed
    bool hex = false;             // text form of a whole number: 0x%02x
    const char *yes = nullptr;    // text form of true and false ("on", "off")
    const char *no = nullptr;
    std::optional<Failure> failure;
};

// One of several alike things in a part (a COM port, a modem, a sensor),
// identified by its key (port 3, modem "0", sensor "DC_IN").
struct Item {
    std::variant<int64_t, std::string> key;
    std::vector<Reading> readings;
};

struct Collection {
    std::string name;      // JSON member: "ports"
    std::string key;       // key member of each item: "port"
    std::string keyLabel;  // column head of the key in text: "Port"
    std::string title;     // "COM ports"
    std::vector<Item> items;
};

enum class PartState { Ok, Failed, Absent };

struct Part {
    std::string name;   // "power"
    std::string title;  // "Power"
    PartState state = PartState::Ok;
    std::optional<Failure> failure;  // the first failure (Failed), or why it is absent
    std::vector<Reading> readings;
    std::vector<Collection> collections;

    // Records a failure of the part: the first one is kept and the part
    // counts as failed (an absent part stays absent).
    void noteFailure(const Failure &f);
    // Not on this board: drops every reading.
    void markAbsent(const Failure &why);
};

// A read command's document: its kind and its parts, read at `time`.
struct Document {
    std::string kind;  // "status", "power", ...
    std::string time;  // ISO 8601, UTC
    std::vector<Part> parts;
};

// What an action did: a sentence for people, and the values it set or the
// thing it acted on, for scripts.
struct Result {
    std::string command;  // "power set"
    std::string summary;  // "power-on delay set to 30 s"
    std::vector<Reading> values;
};

// Which readings a command wants from a collector; empty: all.
class Want {
public:
    Want() = default;
    Want(std::initializer_list<const char *> names) : names_(names.begin(), names.end()) {}
    explicit Want(std::vector<std::string> names) : names_(std::move(names)) {}
    bool operator()(const char *name) const;
    bool all() const { return names_.empty(); }

private:
    std::vector<std::string> names_;
};

// Readings, built the same way everywhere.
Reading reading(const char *name, const char *label, Value v, Unit unit = Unit::None, int decimals = -1);
Reading flag(const char *name, const char *label, std::optional<bool> v, const char *yes, const char *no);
Reading failed(const char *name, const char *label, Unit unit, const Failure &f);

// The current time of the system clock as ISO 8601 in UTC ("2024-05-01T12:00:00Z").
std::string nowIso8601();

}  // namespace vorncli
