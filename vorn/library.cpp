/*
 * Runs the board library's start, calls and end, and turns their results into failures with
 * readable text. The first call to model() initialises the library and keeps the model name; the
 * header's call wrappers go through it before opening their own Capture, so captures do not nest.
 * Each wrapper then hands its result to judge(), which ends the capture and builds the Failure if
 * there is one. The destructor closes the library only if it was initialised.
 */
#include "library.h"

#include <stdio.h>
#include <strings.h>

#include "EApiInitLib.h"

namespace vorncli {

Failure notOnBoard(const std::string &subject, const std::string &detail)
{
    return Failure::of(EAPI_STATUS_UNSUPPORTED, subject, detail);
}

// Negative results come from the link or the arguments, positive ones from the MCU itself. The
// mcu() wrapper calls this on success as well, so 0 must give an empty text.
std::string mcuDetail(int result)
{
    switch (result) {
    case 0: return std::string();
    case -1: return "no response from the MCU, or a reply that does not match the request";
    case -2: return "i2ctransfer failed";
    case -22: return "value out of range";
    case -71: return "the MCU reports the sensor reading unavailable";
    case -86: return "i2ctransfer could not be started";
    default: break;
    }
    char text[96];
    // Unlisted negative values leave here in decimal, for example -5 as "MCU interface result -5",
    // so the hexadecimal format below sees positive codes only.
    if (result < 0) {
        snprintf(text, sizeof text, "MCU interface result %d", result);
        return text;
    }
    // The MCU's completion codes are those of IPMI.
    const char *meaning = nullptr;
    switch (result) {
    case 0xC0: meaning = "busy"; break;
    case 0xC1: meaning = "unknown command"; break;
    case 0xC7: meaning = "wrong request length"; break;
    case 0xC9: meaning = "parameter out of range"; break;
    case 0xCB: meaning = "not present"; break;
    case 0xCC: meaning = "invalid data"; break;
    case 0xD5: meaning = "not possible in the present state"; break;
    case 0x82: meaning = "no such bus"; break;
    case 0x83: meaning = "the device did not answer"; break;
    default: break;
    }
    // 0xC9 gives "MCU completion code 0xc9: parameter out of range"; a code without a name, such
    // as 0xC2, gives the number alone.
    if (meaning)
        snprintf(text, sizeof text, "MCU completion code 0x%02x: %s", result, meaning);
    else
        snprintf(text, sizeof text, "MCU completion code 0x%02x", result);
    return text;
}

// The result is a string literal and never null, since accel() turns it into a std::string even on
// success.
const char *mcuiErrName(int err)
{
    switch (err) {
    case ERR_MCUI_NO_ERROR: return "";
    case ERR_MCUI_UNKNOWN_ERROR: return "ERR_MCUI_UNKNOWN_ERROR";
    case ERR_MCUI_GSENSOR_DATA_INVALID: return "ERR_MCUI_GSENSOR_DATA_INVALID";
    case ERR_MCUI_GSENSOR_DATA_NOT_READY: return "ERR_MCUI_GSENSOR_DATA_NOT_READY";
    case ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL: return "ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL";
    default: return "unknown accelerometer result";
    }
}

Library::~Library()
{
    if (!initialised_)
        return;
    Capture c;
    EApiLibUnInitialize();
    std::vector<std::string> lines = c.finish();
    if (verbose_)
        for (const auto &l : lines)
            fprintf(stderr, "%s\n", l.c_str());
}

const std::string &Library::model()
{
    if (initialised_)
        return model_;
    Capture c;
    EApiLibInitialize();
    char buf[128] = {};
    uint32_t len = sizeof buf;
    // If the name cannot be read, the model stays empty and matches no board name.
    if (EApiGetModelName(buf, &len) == 0)
        model_ = buf;
    std::vector<std::string> lines = c.finish();
    if (verbose_)
        for (const auto &l : lines)
            fprintf(stderr, "%s\n", l.c_str());
    initialised_ = true;
    return model_;
}

bool Library::is(const char *model) { return strcasecmp(this->model().c_str(), model) == 0; }

std::optional<Failure> Library::needMcu(const std::string &subject)
{
    if (is(MODEL_NAME_RV820B))
        return std::nullopt;
    // The name is tidied for the message only: trailing blanks and newlines would break the
    // sentence, and an empty name becomes "this board".
    std::string board = model().empty() ? std::string("this board") : model();
    while (!board.empty() && (board.back() == '\n' || board.back() == ' '))
        board.pop_back();
    return notOnBoard(subject, board + " has no vehicle-computer MCU");
}

// On success the captured lines are dropped unless verbose; on failure they move into the Failure,
// after any printing.
std::optional<Failure> Library::judge(Capture &c, const std::string &subject, uint32_t status, bool ok,
                                      const std::string &detail)
{
    std::vector<std::string> lines = c.finish();
    if (verbose_)
        for (const auto &l : lines)
            fprintf(stderr, "%s\n", l.c_str());
    if (ok)
        return std::nullopt;
    return Failure{.status = status, .subject = subject, .detail = detail, .output = std::move(lines)};
}

}  // namespace vorncli
