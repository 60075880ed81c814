// The board-information readers on any /proc text: the first line of the
// text (device-tree model, board name, revision), the model gate on it, and
// the text rule that copies it into a caller's buffer of any size.
//
// Input: byte 0 is the caller's buffer size (bit 7 set: no buffer at all),
// the rest is the file's contents.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "EApiInitLib.h"
#include "Process.h"
#include "StringCopy.h"

namespace {

// Copies `text` by the text rule into a buffer of exactly `given` bytes and
// checks what the rule promises.
void copyInto(const char *text, uint32_t given, bool noBuffer)
{
    std::vector<char> buf(given ? given : 1, '\x5a');
    uint32_t len = 0;
    EApiStatus_t st = vorn::copyStringRule(text, noBuffer ? nullptr : buf.data(), given, &len);
    const size_t need = std::strlen(text) + 1;
    if (len != need)
        std::abort();
    if (st == EAPI_STATUS_SUCCESS && (given < need || (!noBuffer && std::strcmp(buf.data(), text) != 0)))
        std::abort();
    if (st == EAPI_STATUS_MORE_DATA && given != 0 && !noBuffer &&
        (std::strlen(buf.data()) != given - 1 || std::strncmp(buf.data(), text, given - 1) != 0))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint32_t given = data[0] & 0x7f;
    const bool noBuffer = (data[0] & 0x80) != 0;
    // fmemopen wants at least one byte; an empty file is an empty stream.
    std::vector<char> text(data + 1, data + size);
    text.push_back('\0');
    FILE *f = fmemopen(text.data(), size > 1 ? size - 1 : 1, "r");
    if (!f)
        return 0;
    if (size == 1)
        std::fgetc(f);

    // The model line, as the library start reads it, and the model gate.
    vorn::readFirstLineOf(f, ModelName, sizeof ModelName);
    std::fclose(f);
    if (ModelName[sizeof ModelName - 1] != '\0')
        std::abort();
    for (const char *model : {MODEL_NAME_RV820B, MODEL_NAME_LN5Q_SB_K, MODEL_NAME_RG640C, MODEL_NAME_WREN_CORE_K,
                              MODEL_NAME_WREN_3_3L, MODEL_NAME_WREN_CORE_M, MODEL_NAME_WREN_L})
        if (vorn::modelGate(model, "fuzz") != (strcasecmp(ModelName, model) == 0))
            std::abort();
    std::vector<char> name(given ? given : 1);
    uint32_t len = given;
    EApiGetModelName(noBuffer ? nullptr : name.data(), &len);

    // The board name and revision: a non-empty first line goes out by the
    // text rule.
    if (ModelName[0] != '\0')
        copyInto(ModelName, given, noBuffer);
    std::memset(ModelName, 0, sizeof ModelName);
    return 0;
}
