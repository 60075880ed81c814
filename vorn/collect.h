// The collectors: one per part, each reading its part of the board through
// the Library into the data model. `vorn status` calls every one; a
// family's read commands call their own with the readings they want.
#pragma once

#include <string>
#include <vector>

#include "cli.h"
#include "library.h"
#include "model.h"

namespace vorncli {

Part collectBoard(Library &lib, const Want &want = {});
Part collectMcu(Library &lib, const Want &want = {});
Part collectRtc(Library &lib, const Want &want = {});
Part collectPower(Library &lib, const Want &want = {});
Part collectSensors(Library &lib, const Want &want = {});
Part collectWakeup(Library &lib, const Want &want = {});
// Every wakeup source the MCU knows by name, in the order of its bits.
Names wakeupSources();
Part collectDio(Library &lib, const Want &want = {});
Part collectCom(Library &lib, const Want &want = {});
Part collectPcie(Library &lib, const Want &want = {});
Part collectSim(Library &lib, const Want &want = {});
Part collectGsensor(Library &lib, const Want &want = {});
Part collectGpio(Library &lib, const Want &want = {});
Part collectWatchdog(Library &lib, const Want &want = {});
Part collectLed(Library &lib, const Want &want = {});
Part collectBoot(Library &lib, const Want &want = {});
Part collectStorage(Library &lib, const Want &want = {});
Part collectBacklight(Library &lib, const Want &want = {});
// `index`: one modem (its index as the modem tool numbers them), or every modem.
Part collectModem(Library &lib, const Want &want = {}, const std::string &index = std::string());
Part collectFailover(Library &lib, const Want &want = {});

// The parts of `vorn status`, in their order (only those named in `only`
// when it is not empty), each read whole; `seconds`, when given, receives
// how long each part took to read (`vorn status` prints the document, `vorn
// metrics` renders the same parts for Prometheus).
Document collectParts(Library &lib, const std::vector<std::string> &only = {}, std::vector<double> *seconds = nullptr);

// A new part, or an absent one when the board has no vehicle-computer MCU.
Part mcuPart(Library &lib, const char *name, const char *title);

// Adds a reading; its failure, if any, becomes the part's.
void put(Part &p, Reading r);
void put(Part &p, Item &item, Reading r);

// The reading, or the failure in its place (the reading's value when the
// call succeeded is made by `make`).
template <typename Make>
Reading readOr(const std::optional<Failure> &f, const char *name, const char *label, Unit unit, Make make)
{
    if (f)
        return failed(name, label, unit, *f);
    return make();
}

// Acting: a failed action ends the command with its failure (exit 1, or 3
// when the board has no such part).
inline int act(Context &ctx, const std::optional<Failure> &f, const Result &r)
{
    return f ? ctx.fail(*f) : ctx.done(r);
}

}  // namespace vorncli
