// The error box's lines, from the endpoints' error flags, bottom line first.

#include "tests/editor/EditorSupport.h"

#include "editor/ErrorBox.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    struct LinesCase
    {
        // Becomes the test's suffix through the lambda that ends the instantiation, so names must
        // be unique and hold only characters a test name allows.
        const char* name;
        // An endpoint's index with its flag bits and listen port. Bit 1 is a listen port that did
        // not open, 2 a bad port, 4 a bad address. Index 1 shows as [B], so {1, {1, 9000}} names
        // [B] and 9000; with port 0 the line leaves the number out. Flags 7 give all three lines,
        // in bit order.
        std::vector<std::pair<int, ErrorBox::EndpointErrors>> errors;
        // Of the bits tried here only 16 gives a line; 8 | 32 leaves the box empty.
        int boxFlags;
        std::vector<std::string> lines;
    };

    class ErrorLines : public ::testing::TestWithParam<LinesCase>
    {};
}

TEST_P(ErrorLines, FromTheFlags)
{
    EditorTest::StartResources();
    ErrorBox box;
    for (auto [index, errors] : GetParam().errors)
        box.SetEndpointErrors(index, errors);
    box.SetBoxFlags(GetParam().boxFlags);
    // Compares the whole list, so an extra, missing or reordered line fails too.
    EXPECT_EQ(box.GetLines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorLines,
    ::testing::Values(
        LinesCase{"None", {}, 0, {}},
        LinesCase{"BListenPortInUse",
                  {{1, {1, 9000}}},
                  0,
                  {"Error: Unable to open OSC [B] listen port: 9000. It is likely in use."}},
        LinesCase{
            "ListenPortWithoutPort", {{4, {1, 0}}}, 0, {"Error: Unable to open OSC [E] listen port. It is likely in use."}},
        LinesCase{"ABadPortAndCBadAddress",
                  {{0, {2, 0}}, {2, {4, 0}}},
                  0,
                  {"Error: Invalid OSC port specified for [A].", "Error: Invalid OSC address specified for [C]."}},
        LinesCase{"AllThreeOfOneEndpointInOrder",
                  {{3, {7, 8000}}},
                  0,
                  {"Error: Unable to open OSC [D] listen port: 8000. It is likely in use.",
                   "Error: Invalid OSC port specified for [D].", "Error: Invalid OSC address specified for [D]."}},
        LinesCase{"Video", {}, 16, {"Error: OpenGL version too old for NDI support."}},
        LinesCase{"OtherBoxBitsShowNothing", {}, 8 | 32, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ErrorBoxGeometry, StartsAt750By150AnchoredBottomLeft)
{
    EditorTest::StartResources();
    ErrorBox box;
    EXPECT_EQ(box.GetBounds(), Rect(0, 0, 750, 150));
    EXPECT_EQ(box.GetAnchor(), 8);
    EXPECT_TRUE(box.GetLines().empty());
}
