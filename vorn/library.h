// vorn's one way into the board: the library's exported functions and, for
// what no exported function offers, the MCU interface layer below them, both
// from the library's static archive. Every call runs inside a Capture, so
// the library's messages never reach vorn's output; a failing call becomes a
// Failure that carries them.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include <optional>
#include <string>
#include <vector>

#include <vornapi/vornapi.h>

#include "capture.h"
#include "mcui_gsensor.h"
#include "model.h"

namespace vorncli {

// A board without the part's hardware: the failure every family reports for it.
Failure notOnBoard(const std::string &subject, const std::string &detail);

// What an MCU interface result means (the link's negative values, the MCU's
// completion codes).
std::string mcuDetail(int result);
// The name of an accelerometer result (ERR_MCUI_...).
const char *mcuiErrName(int err);

class Library {
public:
    // verbose: the library's lines also go to standard error as they come.
    explicit Library(bool verbose) : verbose_(verbose) {}
    ~Library();
    Library(const Library &) = delete;
    Library &operator=(const Library &) = delete;

    // Initialises the library (once); the model string it read.
    const std::string &model();
    // The board is `model` (letter case ignored, as the library's own gate).
    bool is(const char *model);
    // Not an RV820B: the failure of an MCU family (its MCU interface
    // functions have no gate of their own).
    std::optional<Failure> needMcu(const std::string &subject);

    // An exported function (its EApiStatus_t result; 0 is success).
    template <typename Fn>
    std::optional<Failure> eapi(const std::string &subject, Fn fn)
    {
        model();
        Capture c;
        uint32_t status = fn();
        return judge(c, subject, status, status == EAPI_STATUS_SUCCESS, std::string());
    }

    // An MCU interface function (the MCU's completion code, 0 is success,
    // or a negative link or argument result); a failure is EAPI_STATUS_ERROR,
    // as the library's board-support layer reports it.
    template <typename Fn>
    std::optional<Failure> mcu(const std::string &subject, Fn fn)
    {
        model();
        Capture c;
        int result = fn();
        return judge(c, subject, EAPI_STATUS_ERROR, result == 0, mcuDetail(result));
    }

    // An accelerometer operation of the MCU interface layer (mcui_err).
    template <typename Fn>
    std::optional<Failure> accel(const std::string &subject, Fn fn)
    {
        model();
        Capture c;
        int result = static_cast<int>(fn());
        return judge(c, subject, EAPI_STATUS_ERROR, result == ERR_MCUI_NO_ERROR, mcuiErrName(result));
    }

private:
    std::optional<Failure> judge(Capture &c, const std::string &subject, uint32_t status, bool ok,
                                 const std::string &detail);

    bool verbose_;
    bool initialised_ = false;
    std::string model_;
};

}  // namespace vorncli
