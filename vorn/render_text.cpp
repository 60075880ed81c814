// The text form: a part is its title and its readings as aligned
// "label  value unit" lines; a collection is a table (or, when its items
// have many readings, one block per item). Texts from the board are shown
// with control characters replaced, so that no tool output can move the
// terminal's cursor.
#include <stdio.h>

#include <algorithm>

#include "render.h"

namespace vorncli {

namespace {

const char *kBold = "\033[1m";
const char *kRed = "\033[31m";
const char *kDim = "\033[2m";
const char *kReset = "\033[0m";

// At most this many readings per item make a table; more make blocks.
constexpr size_t kTableColumns = 5;

// Works byte by byte, one '?' for each control byte, newline and tab included: "a\nb" becomes
// "a?b". Bytes from 0x80 up pass, which keeps UTF-8 text whole.
std::string safe(const std::string &text)
{
    std::string s;
    // The unsigned type matters: as a signed char a UTF-8 byte would be negative, test below 0x20
    // and be replaced.
    for (unsigned char c : text)
        s += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return s;
}

// Negative decimals mean no fixed precision: 3.14159265 gives "3.14159" with -1 and "3.1" with 1.
std::string number(double v, int decimals)
{
    char text[64];
    if (decimals >= 0)
        snprintf(text, sizeof text, "%.*f", decimals, v);
    else
        snprintf(text, sizeof text, "%.6g", v);
    return text;
}

std::string withUnit(std::string text, Unit unit)
{
    const char *u = unitSymbol(unit);
    if (!u)
        return text;
    return text + (unit == Unit::Percent ? "" : " ") + u;
}

std::string keyText(const std::variant<int64_t, std::string> &key)
{
    if (std::holds_alternative<int64_t>(key))
        return std::to_string(std::get<int64_t>(key));
    return safe(std::get<std::string>(key));
}

std::string failureText(const Failure &f)
{
    std::string s = "failed: " + statusName(f.status);
    if (!f.detail.empty())
        s += " (" + f.detail + ")";
    return s;
}

struct Painter {
    bool color;
    std::string paint(const char *code, const std::string &text) const
    {
        return color ? code + text + kReset : text;
    }
};

// The value cell: the value, or the failure in red.
std::string cell(const Reading &r, const Painter &p)
{
    // A failure wins over whatever r.value holds; textValue() does not look at it.
    if (r.failure)
        return p.paint(kRed, failureText(*r.failure));
    return textValue(r);
}

size_t width(const std::string &s)
{
    // Count code points, not bytes (°C): continuation bytes do not count.
    size_t n = 0;
    // °C is the bytes C2 B0 43; B0 masked with C0 gives 80 and is skipped, so the width is 2.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string pad(const std::string &s, size_t w)
{
    size_t n = width(s);
    // The n >= w test also keeps w - n from wrapping round to a huge unsigned count; longer text
    // is returned uncut.
    return n >= w ? s : s + std::string(w - n, ' ');
}

// Readings without a value (the board has no such thing, or it does not
// apply now) are left out of the text; the JSON form shows them as null.
bool shown(const Reading &r) { return r.failure || !std::holds_alternative<std::monostate>(r.value); }

void printReadings(FILE *out, const std::vector<Reading> &readings, const char *indent, const Painter &p)
{
    // Two passes: the widest label must be known before the first line goes out. Both skip the
    // same readings, so a hidden label does not widen the column.
    size_t w = 0;
    for (const Reading &r : readings)
        if (shown(r))
            w = std::max(w, width(r.label));
    for (const Reading &r : readings)
        if (shown(r))
            fprintf(out, "%s%s  %s\n", indent, pad(r.label, w).c_str(), cell(r, p).c_str());
}

// Cells are turned into text first, because a column's width depends on all its rows. Headings
// come from the first item alone and cells are matched to them by position, so the items must list
// the same readings in the same order.
void printTable(FILE *out, const Collection &c, const Painter &p)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> head = {c.keyLabel};
    if (!c.items.empty())
        for (const Reading &r : c.items.front().readings)
            head.push_back(r.label);
    for (const Item &it : c.items) {
        std::vector<std::string> row = {keyText(it.key)};
        // No shown() filter here: a reading without a value becomes "-", which holds its place so
        // that later cells stay under their headings.
        for (const Reading &r : it.readings)
            row.push_back(cell(r, p));
        rows.push_back(std::move(row));
    }
    std::vector<size_t> w(head.size(), 0);
    for (size_t i = 0; i < head.size(); ++i)
        w[i] = width(head[i]);
    for (const auto &row : rows)
        for (size_t i = 0; i < row.size() && i < w.size(); ++i)
            w[i] = std::max(w[i], width(row[i]));
    std::string line = "  ";
    // Two spaces separate the columns: a widest cell of 4 pads to 6. The last column is left
    // unpadded.
    for (size_t i = 0; i < head.size(); ++i)
        line += (i + 1 < head.size() ? pad(head[i], w[i] + 2) : head[i]);
    fprintf(out, "%s\n", p.paint(kDim, line).c_str());
    for (const auto &row : rows) {
        line = "  ";
        for (size_t i = 0; i < row.size(); ++i)
            line += (i + 1 < row.size() ? pad(row[i], w[i] + 2) : row[i]);
        fprintf(out, "%s\n", line.c_str());
    }
}

// Lets printPart() drop the part's own failure line when a reading, its own or one in a
// collection, already shows a failure.
bool anyReadingFailed(const Part &part)
{
    for (const Reading &r : part.readings)
        if (r.failure)
            return true;
    for (const Collection &c : part.collections)
        for (const Item &it : c.items)
            for (const Reading &r : it.readings)
                if (r.failure)
                    return true;
    return false;
}

void printPart(FILE *out, const Part &part, const Painter &p)
{
    if (part.state == PartState::Absent) {
        std::string why = "not on this board";
        if (part.failure && !part.failure->detail.empty())
            why += " (" + part.failure->detail + ")";
        fprintf(out, "%s %s\n", p.paint(kBold, part.title).c_str(), p.paint(kDim, why).c_str());
        return;
    }
    fprintf(out, "%s\n", p.paint(kBold, part.title).c_str());
    if (part.state == PartState::Failed && part.failure && !anyReadingFailed(part))
        fprintf(out, "  %s\n", p.paint(kRed, failureText(*part.failure)).c_str());
    printReadings(out, part.readings, "  ", p);
    for (const Collection &c : part.collections) {
        // This has to come before the front() call below, which is undefined on an empty vector.
        if (c.items.empty()) {
            fprintf(out, "  %s  %s\n", c.title.c_str(), p.paint(kDim, "none").c_str());
            continue;
        }
        // The first item decides for the whole collection: 5 readings give a table of 6 columns
        // with the key, 6 readings give blocks.
        size_t columns = c.items.front().readings.size();
        if (columns <= kTableColumns) {
            if (!part.readings.empty())
                fprintf(out, "  %s\n", c.title.c_str());
            printTable(out, c, p);
            continue;
        }
        for (const Item &it : c.items) {
            fprintf(out, "  %s %s\n", c.keyLabel.c_str(), keyText(it.key).c_str());
            printReadings(out, it.readings, "    ", p);
        }
    }
}

}  // namespace

std::string textValue(const Reading &r)
{
    // if constexpr drops the branches that do not fit the held type, so a call such as safe(x)
    // need only compile for strings.
    return std::visit(
        [&](const auto &x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "-";
            } else if constexpr (std::is_same_v<T, bool>) {
                return x ? (r.yes ? r.yes : "yes") : (r.no ? r.no : "no");
            } else if constexpr (std::is_same_v<T, int64_t>) {
                if (r.hex) {
                    char h[32];
                    // The cast prints a negative value as its 64-bit two's complement: -1 gives 0x
                    // and sixteen f's, 18 characters, within h. 5 gives 0x05.
                    snprintf(h, sizeof h, "0x%02llx", static_cast<unsigned long long>(x));
                    return withUnit(h, r.unit);
                }
                return withUnit(std::to_string(x), r.unit);
            } else if constexpr (std::is_same_v<T, double>) {
                return withUnit(number(x, r.decimals), r.unit);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // Quotes tell an empty string from a missing value, which shows as "-"; the unit
                // is dropped.
                return x.empty() ? std::string("\"\"") : withUnit(safe(x), r.unit);
            } else if constexpr (std::is_same_v<T, Names>) {
                if (x.empty())
                    return "none";
                std::string s;
                for (const auto &n : x)
                    s += (s.empty() ? "" : ", ") + safe(n);
                return s;
            } else {
                std::string s;
                char b[8];
                for (uint8_t v : x) {
                    // Bytes 1 and 255 give "0x01 0xff". The longest piece is a space and four
                    // characters, 6 bytes with the terminator.
                    snprintf(b, sizeof b, "%s0x%02x", s.empty() ? "" : " ", v);
                    s += b;
                }
                return s.empty() ? std::string("none") : s;
            }
        },
        r.value);
}

void printDocument(FILE *out, const Document &doc, bool color)
{
    Painter p{color};
    bool first = true;
    for (const Part &part : doc.parts) {
        if (!first)
            fputc('\n', out);
        first = false;
        printPart(out, part, p);
    }
}

void printResult(FILE *out, const Result &r, bool)
{
    fprintf(out, "%s\n", safe(r.summary).c_str());
}

void printFailure(FILE *err, const std::string &message, const std::vector<std::string> &output, bool color)
{
    Painter p{color};
    // safe() must run before paint(): the other way round it would turn the escape byte of the
    // colour codes into '?'.
    fprintf(err, "vorn: %s\n", p.paint(kRed, safe(message)).c_str());
    for (const std::string &line : output)
        fprintf(err, "  %s\n", p.paint(kDim, safe(line)).c_str());
}

}  // namespace vorncli
