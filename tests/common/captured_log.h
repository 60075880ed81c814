// The library log of an in-process test, held in memory: for tests that
// call a layer of the library directly and look at what it logged. Include
// it where the library's private headers are on the include path.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "DbgChk.h"
#include "log_lines.h"

namespace vorntest {

// Points the library log at a memory buffer while it lives.
class CapturedLog {
public:
    CapturedLog() { OutputStream = open_memstream(&buf_, &len_); }
    ~CapturedLog()
    {
        if (OutputStream)
            fclose(OutputStream);
        OutputStream = nullptr;
        free(buf_);
    }
    CapturedLog(const CapturedLog &) = delete;
    CapturedLog &operator=(const CapturedLog &) = delete;

    // The lines logged since the last take, normalised; the log is emptied.
    std::vector<std::string> lines()
    {
        fflush(OutputStream);
        const std::string all(buf_, len_);
        std::vector<std::string> out;
        for (size_t at = 0; at < all.size();) {
            size_t end = all.find('\n', at);
            if (end == std::string::npos)
                end = all.size();
            out.push_back(normaliseLine(all.substr(at, end - at)));
            at = end + 1;
        }
        rewind(OutputStream);
        len_ = 0;
        return out;
    }

    // The report lines among them (trace lines dropped).
    std::vector<std::string> reports()
    {
        std::vector<std::string> out;
        for (std::string &l : lines())
            if (l.rfind("E#### ", 0) == 0 || l.rfind("L#### ", 0) == 0)
                out.push_back(std::move(l));
        return out;
    }

    // The lines as one text, each ended by "\n".
    std::string text()
    {
        std::string out;
        for (const std::string &l : lines())
            out += l + "\n";
        return out;
    }

private:
    char *buf_ = nullptr;
    size_t len_ = 0;
};

// The fixture of the emulation-layer tests (vorn_add_emul_test): each test
// case's library log in memory. Derive from it for a SetUp of your own.
class EmulLogTest : public ::testing::Test {
protected:
    // The lines logged since the last take, normalised; the log is emptied.
    std::vector<std::string> lines() { return log_.lines(); }
    // The report lines among them.
    std::vector<std::string> reports() { return log_.reports(); }
    // The lines as one text.
    std::string text() { return log_.text(); }

private:
    CapturedLog log_;
};

// One status a board-support function returns, what the emulation layer
// makes of it and the name traced for that.
struct StatusCase {
    uint32_t from, to;
    const char *name;
};

// The cases of a transport's mapping (I2C, COM port transfers): the seven
// statuses every transport hands up, traced by name, then `more`.
inline std::vector<StatusCase> transportCases(std::initializer_list<StatusCase> more)
{
    std::vector<StatusCase> out = {
        {EAPI_STATUS_INVALID_PARAMETER, EAPI_STATUS_INVALID_PARAMETER, "INVALID_PARAMETER"},
        {EAPI_STATUS_UNSUPPORTED, EAPI_STATUS_UNSUPPORTED, "UNSUPPORTED"},
        {EAPI_STATUS_WRITE_ERROR, EAPI_STATUS_WRITE_ERROR, "WRITE_ERROR"},
        {EAPI_STATUS_READ_ERROR, EAPI_STATUS_READ_ERROR, "READ_ERROR"},
        {EAPI_STATUS_TIMEOUT, EAPI_STATUS_TIMEOUT, "TIMEOUT"},
        {EAPI_STATUS_NOT_FOUND, EAPI_STATUS_NOT_FOUND, "NOT_FOUND"},
        {EAPI_STATUS_BUSY_COLLISION, EAPI_STATUS_BUSY_COLLISION, "BUSY_COLLISION"},
    };
    out.insert(out.end(), more);
    return out;
}

}  // namespace vorntest
