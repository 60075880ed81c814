// The state keys and fault knobs of the simulated modem tool (vorn_cellctl)
// and failover tool (linkswap), so that `vornsim get/set` accepts them. The
// tools themselves are programs of their own (sim/tools); they have no bus
// device.
#include "../tools/cell_keys.h"
#include "device.h"

namespace {

[[maybe_unused]] const bool registered = vornsim::registerModel(
    {"cell-tools", -1, 0, {"*"}, nullptr, {"cell.", "linkswap."}, [] { return vornsim::cell::knobs(); }});

}  // namespace
