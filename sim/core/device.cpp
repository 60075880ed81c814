// The board state's accessors, the state in memory and the model registry.
#include "device.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace vornsim {

namespace {

// Succeeds only when the whole text is a number, and leaves out untouched otherwise. Base 0 takes
// the base from the prefix: "0x1f" gives 31, "010" is read as octal and gives 8, "12ab" is
// refused.
bool parseNumber(const std::string& v, long long& out)
{
    // strtoll would stop at once on an empty string with end on the terminator, which the test
    // below would take for a valid 0.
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
    // A stored value that is no number falls through to the registered default, just as a missing
    // one does.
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
    // Two digits make one byte, so an odd last digit is dropped: "0a1b2" gives 0a and 1b. At a
    // pair that does not start as hex the loop ends and keeps the bytes read so far.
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
    // Replacing in place keeps the key's position, so entries() stays in the order in which the
    // keys were first added.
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
    // A change without a value marks an erased key. It is returned as nullopt here instead of
    // asking the base, whose value would otherwise show through again.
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
    // The mark is recorded even if the base has no such key, which reads the same either way.
    changes_.emplace_back(std::string(key), std::nullopt);
}

// ---- Registry ---------------------------------------------------------------

namespace {

// A registration's knob table and its index by key, made when a key under
// its prefixes is first asked for.
struct KnobTable {
    bool built = false;
    std::vector<KnobInfo> knobs;
    // The views and pointers refer into knobs, so that vector must not change once the index is
    // made.
    std::vector<std::pair<std::string_view, const KnobInfo*>> byKey;  // sorted; a key's first knob first
};

// Registrations happen in static initialisers; lookups may come from
// several threads of a program, so tables are made under the lock.
struct Registry {
    std::mutex mu;
    std::vector<ModelRegistration> models;
    std::deque<KnobTable> tables;  // tables[i] belongs to models[i]; never moves
};

Registry& registry()
{
    // Built on the first call, so a static initialiser in any source file can register whatever
    // the order of initialisation.
    static Registry r;
    return r;
}

// Call with the lock held: the first call for an index fills the table, later ones only return it.
const KnobTable& tableOf(Registry& r, size_t i)
{
    KnobTable& t = r.tables[i];
    if (t.built)
        return t;
    // The table function runs under the registry's non-recursive lock, so it must not call
    // findKnob, registeredDefault or anything else that takes it.
    if (r.models[i].knobs)
        t.knobs = r.models[i].knobs();
    for (const auto& k : t.knobs)
        t.byKey.emplace_back(k.key, &k);
    // Stable, so that of two knobs with the same key the earlier one stays in front, where
    // lower_bound finds it.
    std::stable_sort(t.byKey.begin(), t.byKey.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    t.built = true;
    return t;
}

// A knob whose key starts with none of its registration's prefixes is never found by lookup, and
// allKnobs leaves it out too. Without prefixes nothing can be ruled out and the table has to be
// built.
bool mayHold(const ModelRegistration& reg, std::string_view key)
{
    if (reg.keyPrefixes.empty())
        return true;
    return std::any_of(reg.keyPrefixes.begin(), reg.keyPrefixes.end(),
                       [&](const std::string& p) { return key.starts_with(p); });
}

// The knob of `key`: the first registration holding it counts. Called with
// the lock held.
const KnobInfo* lookup(Registry& r, std::string_view key)
{
    for (size_t i = 0; i < r.models.size(); ++i) {
        if (!mayHold(r.models[i], key))
            continue;
        const auto& byKey = tableOf(r, i).byKey;
        auto it = std::lower_bound(byKey.begin(), byKey.end(), key,
                                   [](const auto& e, std::string_view k) { return e.first < k; });
        if (it != byKey.end() && it->first == key)
            return it->second;
    }
    return nullptr;
}

}  // namespace

bool registerModel(ModelRegistration reg)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.mu);
    r.models.push_back(std::move(reg));
    // Keeps tables and models the same length, as tableOf uses one index for both.
    r.tables.emplace_back();
    return true;
}

const std::vector<ModelRegistration>& registeredModels() { return registry().models; }

const std::vector<KnobInfo>& knobsOf(const ModelRegistration& reg)
{
    static const std::vector<KnobInfo> none;
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.mu);
    // Matched by address, so reg must be the element of registeredModels() itself; a copy gets the
    // empty table.
    for (size_t i = 0; i < r.models.size(); ++i)
        if (&r.models[i] == &reg)
            return tableOf(r, i).knobs;
    return none;
}

// A knob is kept only if looking up its key leads back to that same object, which drops later
// duplicates within a table and across registrations.
std::vector<KnobInfo> allKnobs()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.mu);
    std::vector<KnobInfo> out;
    for (size_t i = 0; i < r.models.size(); ++i)
        for (const auto& k : tableOf(r, i).knobs)
            if (lookup(r, k.key) == &k)
                out.push_back(k);
    return out;
}

std::optional<KnobInfo> findKnob(std::string_view key)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.mu);
    if (const KnobInfo* k = lookup(r, key))
        return *k;
    return std::nullopt;
}

std::string registeredDefault(std::string_view key)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.mu);
    const KnobInfo* k = lookup(r, key);
    return k ? k->defaultValue : std::string();
}

}  // namespace vornsim
