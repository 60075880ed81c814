/*
 * Starts a part that stands or falls with the MCU, and files readings under a part or one of its
 * items, noting each failure on the part first.
 */
#include "collect.h"

namespace vorncli {

Part mcuPart(Library &lib, const char *name, const char *title)
{
    Part p;
    p.name = name;
    p.title = title;
    if (auto absent = lib.needMcu(name))
        p.markAbsent(*absent);
    return p;
}

void put(Part &p, Reading r)
{
    if (r.failure)
        p.noteFailure(*r.failure);
    p.readings.push_back(std::move(r));
}

void put(Part &p, Item &item, Reading r)
{
    if (r.failure)
        p.noteFailure(*r.failure);
    item.readings.push_back(std::move(r));
}

}  // namespace vorncli
