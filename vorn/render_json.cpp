// The JSON form: {"schema": 1, "kind": ..., ...}. A reading is
// {"value": ..., "unit": ...} (and "error" when it failed), a part is
// {"status": "ok" | "failed" | "absent", ...its readings and collections},
// a collection an array of {"<key>": ..., ...readings}.
#include <nlohmann/json.hpp>

#include "render.h"

namespace vorncli {

namespace {

using json = nlohmann::ordered_json;

constexpr int kSchema = 1;

std::string dump(const json &j, bool pretty)
{
    // Invalid UTF-8 from a board (a tool's odd output) becomes U+FFFD
    // rather than failing the document.
    return j.dump(pretty ? 2 : -1, ' ', false, json::error_handler_t::replace);
}

json value(const Value &v)
{
    // The declared return type gives the alternatives one common result. Bytes {1, 255} become the
    // array [1, 255], and the null value becomes JSON null.
    return std::visit(
        [](const auto &x) -> json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, Bytes>) {
                json a = json::array();
                for (uint8_t b : x)
                    a.push_back(b);
                return a;
            } else
                return x;
        },
        v);
}

json error(const Failure &f)
{
    json e;
    e["status"] = statusName(f.status);
    e["message"] = f.message();
    e["output"] = f.output;
    return e;
}

json reading(const Reading &r)
{
    json j;
    // Both members are written even when they are null, so a script finds them in each reading;
    // only "error" is optional.
    j["value"] = value(r.value);
    const char *u = unitSymbol(r.unit);
    // Both arms are made json here, because a bare null const char * would be taken for a string.
    j["unit"] = u ? json(u) : json(nullptr);
    if (r.failure)
        j["error"] = error(*r.failure);
    return j;
}

json part(const Part &p)
{
    json j;
    // The ordered json type keeps the order of insertion, so the status comes first. Readings and
    // collections share this object, so a name used twice, or one called "status", would replace
    // the earlier member.
    j["status"] = p.state == PartState::Ok ? "ok" : p.state == PartState::Failed ? "failed" : "absent";
    if (p.failure && p.state != PartState::Ok)
        j["error"] = error(*p.failure);
    for (const Reading &r : p.readings)
        j[r.name] = reading(r);
    for (const Collection &c : p.collections) {
        // Made an array at once, so that a collection without items prints as [] and not as null.
        json items = json::array();
        for (const Item &it : c.items) {
            json i;
            // The visit keeps the type of the key: port 3 stays a number, "DC_IN" a string.
            std::visit([&](const auto &k) { i[c.key] = k; }, it.key);
            for (const Reading &r : it.readings)
                i[r.name] = reading(r);
            items.push_back(std::move(i));
        }
        j[c.name] = std::move(items);
    }
    return j;
}

}  // namespace

std::string jsonDocument(const Document &doc, bool pretty)
{
    json j;
    j["schema"] = kSchema;
    j["kind"] = doc.kind;
    j["time"] = doc.time;
    // Parts sit beside schema, kind and time, so their names must differ from these and from one
    // another.
    for (const Part &p : doc.parts)
        j[p.name] = part(p);
    return dump(j, pretty);
}

std::string jsonResult(const Result &r, bool pretty)
{
    json j;
    j["schema"] = kSchema;
    j["kind"] = "result";
    j["command"] = r.command;
    // Made an object at once, so that a result without values prints as {} and not as null.
    json values = json::object();
    for (const Reading &v : r.values)
        values[v.name] = reading(v);
    j["values"] = std::move(values);
    return dump(j, pretty);
}

std::string jsonError(int exitStatus, const Failure *f, const std::string &message, bool pretty)
{
    json j;
    j["schema"] = kSchema;
    j["kind"] = "error";
    j["exit"] = exitStatus;
    j["status"] = f ? json(statusName(f->status)) : json(nullptr);
    j["message"] = message;
    // Without a failure this is an empty array, so the member is present in both cases.
    j["output"] = f ? f->output : std::vector<std::string>();
    return dump(j, pretty);
}

std::string jsonVersion(const char *version, bool pretty)
{
    json j;
    j["schema"] = kSchema;
    j["kind"] = "version";
    j["version"] = version;
    return dump(j, pretty);
}

}  // namespace vorncli
