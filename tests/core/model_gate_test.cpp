// The board model and the model gate, on the library objects.
#include <gtest/gtest.h>

#include <cstring>

#include "EApiInitLib.h"
#include "board.h"

using namespace vorntest;

namespace {

// Checks which board models open the gate for a given family, what a closed gate logs, and how the
// model name is copied out to a caller's buffer. Each check puts a model in place or removes it,
// initialises the library, queries it and uninitialises, so that no model carries over to the next
// case. TearDown repeats the uninitialise for tests that stop early.
class ModelGate : public ::testing::Test {
protected:
    void TearDown() override { EApiLibUnInitialize(); }
    // Runs one full library cycle for a single model. A null pointer removes the model, whereas an
    // empty string sets an empty one, so the two cases stay distinct.
    bool gateWith(const std::string *model, const char *family)
    {
        if (model)
            setModel(*model);
        else
            removeModel();
        // ASSERT macros work only in functions returning void, so a failure here is recorded and
        // the helper carries on.
        EXPECT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
        bool open = vorn::modelGate(family, "vornTest");
        EApiLibUnInitialize();
        return open;
    }
};

// Letter case is ignored but length is not: one trailing space or newline closes the gate, as does
// an empty or absent model.
TEST_F(ModelGate, CaseInsensitiveExactMatch)
{
    struct Case {
        std::string model;
        const char *family;
        bool open;
    } cases[] = {
        {"VORN RV820B", MODEL_NAME_RV820B, true},
        {"vorn rv820b", MODEL_NAME_RV820B, true},
        {"Vorn Rv820B", MODEL_NAME_RV820B, true},
        {"VORN RV820B\n", MODEL_NAME_RV820B, false},
        {"VORN RV820B ", MODEL_NAME_RV820B, false},
        {"VORN RG640C", MODEL_NAME_RV820B, false},
        {"VORN RG640C", MODEL_NAME_RG640C, true},
        {"", MODEL_NAME_RG640C, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gateWith(&c.model, c.family), c.open) << "[" << c.model << "]";
    EXPECT_FALSE(gateWith(nullptr, MODEL_NAME_RV820B));
}

TEST_F(ModelGate, ClosedGateTraces)
{
    setModel("VORN RG640C");
    enableLibraryLog();
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    EXPECT_FALSE(vorn::modelGate(MODEL_NAME_RV820B, "vornVcpRtcGet"));
    EApiLibUnInitialize();
    auto log = stripPrefixes(libLogLines());
    // The trace names the caller passed to the gate and the model found, not the family that was
    // asked for.
    EXPECT_NE(std::find(log.begin(), log.end(), "vornVcpRtcGet() ERROR iRet:0, modelName:VORN RG640C"), log.end());
}

TEST_F(ModelGate, ModelNameSizes)
{
    setModel("VORN RV820B");
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    char buf[64];
    uint32_t len = 12;  // exactly the length plus one
    EXPECT_EQ(EApiGetModelName(buf, &len), 0u);
    EXPECT_STREQ(buf, "VORN RV820B");
    // Marks the buffer so that the check on buf[0] shows a refused call leaves it alone.
    std::memset(buf, '#', sizeof buf);
    // The name has 11 characters and needs 12 bytes with its terminator. At 11 the call fails and
    // writes the needed 12 back to len.
    len = 11;
    EXPECT_EQ(EApiGetModelName(buf, &len), 0xFFFFFFFEu);
    EXPECT_EQ(len, 12u);
    EXPECT_EQ(buf[0], '#');
    len = 0;
    EXPECT_EQ(EApiGetModelName(buf, &len), 0xFFFFFFFFu);
    // A length of 5 is also too short, yet the result is the one for a bad argument, so the null
    // buffer takes precedence.
    len = 5;
    EXPECT_EQ(EApiGetModelName(nullptr, &len), 0xFFFFFFFFu);
    EApiLibUnInitialize();

    removeModel();
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    len = sizeof buf;
    EXPECT_EQ(EApiGetModelName(buf, &len), 0u);
    EXPECT_STREQ(buf, "");
    // An absent model succeeds as an empty string, and len drops from 64 to 1 for the terminator
    // alone.
    EXPECT_EQ(len, 1u);
}

}  // namespace
