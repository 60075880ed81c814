// The board state's accessors, the state in memory and the model registry.
#include "device.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace vornsim {

namespace {

bool parseNumber(const std::string& v, long long& out)
{
    if (v.empty())
        return false;
    char* end = nullptr;
    long long n = std::strtoll(v.c_str(), &end, 0);
    if (!end || *end != '\0')
        return false;
    out = n;
    return true;
}

}  // namespace

std::string StateStore::get(std::string_view key) const
{
    if (auto v = stored(key))
        return std::move(*v);
    return registeredDefault(key);
}

long long StateStore::getInt(std::string_view key) const
{
    long long n = 0;
    if (auto v = stored(key); v && parseNumber(*v, n))
        return n;
    return parseNumber(registeredDefault(key), n) ? n : 0;
}

void StateStore::setInt(std::string_view key, long long value)
{
    set(key, std::to_string(value));
}

std::vector<uint8_t> StateStore::getBytes(std::string_view key) const
{
    std::string v = get(key);
    std::vector<uint8_t> out;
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

std::optional<std::string> MemoryStateStore::stored(std::string_view key) const
{
    for (const auto& [k, v] : entries_)
        if (k == key)
            return v;
    return std::nullopt;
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

void MemoryStateStore::erase(std::string_view key)
{
    std::erase_if(entries_, [&](const auto& e) { return e.first == key; });
}

std::optional<std::string> ScratchStateStore::stored(std::string_view key) const
{
    for (const auto& [k, v] : changes_)
        if (k == key)
            return v;
    return base_.stored(key);
}

void ScratchStateStore::set(std::string_view key, std::string_view value)
{
    for (auto& [k, v] : changes_)
        if (k == key) {
            v = std::string(value);
            return;
        }
    changes_.emplace_back(std::string(key), std::string(value));
}

void ScratchStateStore::erase(std::string_view key)
{
    for (auto& [k, v] : changes_)
        if (k == key) {
            v.reset();
            return;
        }
    changes_.emplace_back(std::string(key), std::nullopt);
}

// ---- Registry ---------------------------------------------------------------

namespace {

std::vector<ModelRegistration>& registry()
{
    static std::vector<ModelRegistration> models;
    return models;
}

// Registrations happen in static initialisers; lookups may come from several
// threads of a program, so the index is made under a lock, again whenever a
// registration came after it was made.
struct KnobIndex {
    std::mutex mu;
    size_t models = static_cast<size_t>(-1);
    std::map<std::string, const KnobInfo*, std::less<>> byKey;
};

KnobIndex& knobIndex()
{
    static KnobIndex index;
    return index;
}

const KnobInfo* lookup(std::string_view key)
{
    KnobIndex& ix = knobIndex();
    std::lock_guard<std::mutex> g(ix.mu);
    if (ix.models != registry().size()) {
        ix.byKey.clear();
        for (const auto& reg : registry())
            for (const auto& k : reg.knobs)
                ix.byKey.emplace(k.key, &k);  // the first registration of a key counts
        ix.models = registry().size();
    }
    auto it = ix.byKey.find(key);
    return it == ix.byKey.end() ? nullptr : it->second;
}

}  // namespace

bool registerModel(ModelRegistration reg)
{
    std::lock_guard<std::mutex> g(knobIndex().mu);
    registry().push_back(std::move(reg));
    return true;
}

const std::vector<ModelRegistration>& registeredModels() { return registry(); }

std::vector<KnobInfo> allKnobs()
{
    std::vector<KnobInfo> out;
    for (const auto& reg : registeredModels())
        for (const auto& k : reg.knobs)
            if (lookup(k.key) == &k)
                out.push_back(k);
    return out;
}

std::optional<KnobInfo> findKnob(std::string_view key)
{
    if (const KnobInfo* k = lookup(key))
        return *k;
    return std::nullopt;
}

std::string registeredDefault(std::string_view key)
{
    const KnobInfo* k = lookup(key);
    return k ? k->defaultValue : std::string();
}

}  // namespace vornsim
