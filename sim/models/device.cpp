/*
 * Provides typed access to a text key-value store, an in-memory version of that store and the list
 * of registered device models. Integers and byte strings are kept as text and go through the
 * virtual-style get() and set() pair, so each store has to supply just the text form. Models add
 * themselves through registerModel().
 */
#include "device.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vornsim {

long long StateStore::getInt(std::string_view key, long long fallback) const
{
    std::string v = get(key);
    // An empty value counts as unset.
    if (v.empty())
        return fallback;
    char *end = nullptr;
    // Base 0 accepts decimal, 0x hex and octal with a leading 0, so "010" is 8. Trailing text such
    // as "5x" gives the fallback.
    long long n = std::strtoll(v.c_str(), &end, 0);
    return (end && *end == '\0') ? n : fallback;
}

void StateStore::setInt(std::string_view key, long long value)
{
    set(key, std::to_string(value));
}

std::vector<uint8_t> StateStore::getBytes(std::string_view key) const
{
    std::string v = get(key);
    std::vector<uint8_t> out;
    // A single digit left at the end is ignored. Text that is not hex ends the loop, and the bytes
    // before it are kept.
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        unsigned byte = 0;
        if (std::sscanf(v.c_str() + i, "%2x", &byte) != 1)
            break;
        out.push_back(static_cast<uint8_t>(byte));
    }
    return out;
}

void StateStore::setBytes(std::string_view key, std::span<const uint8_t> bytes)
{
    std::string v;
    v.reserve(bytes.size() * 2);
    char hex[3];
    for (uint8_t b : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        v += hex;
    }
    set(key, v);
}

std::string MemoryStateStore::get(std::string_view key, std::string_view fallback) const
{
    for (const auto& [k, v] : entries_)
        if (k == key)
            return v;
    return std::string(fallback);
}

void MemoryStateStore::set(std::string_view key, std::string_view value)
{
    for (auto& [k, v] : entries_)
        if (k == key) {
            v = value;
            return;
        }
    entries_.emplace_back(std::string(key), std::string(value));
}

bool MemoryStateStore::has(std::string_view key) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
}

void MemoryStateStore::erase(std::string_view key)
{
    std::erase_if(entries_, [&](const auto& e) { return e.first == key; });
}

static std::vector<ModelRegistration>& registry()
{
    // A local static is built on first use. Models register from static initialisers in several
    // source files, whose order is not fixed, so a plain global might not exist yet.
    static std::vector<ModelRegistration> models;
    return models;
}

bool registerModel(ModelRegistration reg)
{
    registry().push_back(std::move(reg));
    return true;
}

const std::vector<ModelRegistration>& registeredModels() { return registry(); }

}  // namespace vornsim
