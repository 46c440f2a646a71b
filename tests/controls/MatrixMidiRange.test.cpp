// A large button matrix numbers its cells' MIDI notes from the base note.
// Cells whose note would pass 127 get no binding, so a far cell never stands
// in for a low one when the number is narrowed to a byte: cell 257 of a
// 32 x 32 grid from note 0 would otherwise be note 256, the same byte as
// cell 1's note 0.

#include "tests/controls/ControlsSupport.h"

#include "controls/Matrix.h"

#include <gtest/gtest.h>

using namespace ControlsTest;
using Vantel::Editable::MatrixOfButtons;

namespace
{
    // 32 x 32 cells of 20 x 20 at (0, 0).
    struct LargeMatrix : ::testing::Test
    {
        Surface s;
        Shared<MatrixOfButtons> m = s.Place(New<MatrixOfButtons>(), 0, 0, 640, 640);

        void SetUp() override
        {
            m->SetProperty(Property::Columns, Xli::Value(int32_t(32)));
            m->SetProperty(Property::Rows, Xli::Value(int32_t(32)));
            ASSERT_EQ(m->ColumnCount(), 32);
            ASSERT_EQ(m->RowCount(), 32);
            m->SetProperty(Property::MidiCh, Xli::Value("1"));
            m->SetProperty(Property::MidiNote, Xli::Value("0"));
            s.midiState->sent.clear();
        }

        size_t Bindings(int n) const
        {
            size_t count = 0;
            for (const auto& entry : m->GetCellNumber(n).GetMidiBindingMap())
                count += entry.second.size();
            return count;
        }

        std::vector<int> OnCells() const
        {
            std::vector<int> on;
            for (int n = 1; n <= 32 * 32; ++n)
                if (m->GetCellNumber(n).GetProperty(Property::Value).ToDouble() > 0.5)
                    on.push_back(n);
            return on;
        }

        void Tap(int n)
        {
            const int r = (n - 1) / 32, c = (n - 1) % 32;
            const float x = 10.0f + 20.0f * c, y = 10.0f + 20.0f * r;
            s.Down(x, y);
            s.Step();
            s.Up(x, y);
            s.Step();
        }
    };
}

TEST_F(LargeMatrix, CellsPastNote127HaveNoBinding)
{
    struct Case
    {
        int cell;
        bool bound;
    } cases[] = {{1, true}, {128, true}, {129, false}, {257, false}, {513, false}, {1024, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Bindings(c.cell) > 0, c.bound) << "cell " << c.cell;
}

TEST_F(LargeMatrix, NoteZeroReachesOnlyTheFirstCell)
{
    s.PlayMidi({0x90, 0, 127});
    EXPECT_EQ(OnCells(), std::vector<int>{1});
    s.PlayMidi({0x80, 0, 0});
    EXPECT_TRUE(OnCells().empty());
    // The last bound cell answers its own note and no other.
    s.PlayMidi({0x90, 127, 127});
    EXPECT_EQ(OnCells(), std::vector<int>{128});
}

TEST_F(LargeMatrix, AFarCellSendsNoNoteAndABoundOneSendsItsOwn)
{
    Tap(257);
    EXPECT_TRUE(s.midiState->sent.empty()) << "cell 257 must not play note 0";
    Tap(128);
    EXPECT_EQ(s.midiState->sent, (std::vector<std::vector<uint8_t>>{{0x90, 127, 127}, {0x80, 127, 0}}));
}

TEST_F(LargeMatrix, AChannelOutsideOneToSixteenBindsNoCell)
{
    for (const char* channel : {"0", "17", "255", "256"})
    {
        m->SetProperty(Property::MidiCh, Xli::Value(channel));
        for (int n : {1, 2, 128})
            EXPECT_EQ(Bindings(n), 0u) << "channel " << channel << ", cell " << n;
    }
    s.PlayMidi({0x90, 0, 127});
    EXPECT_TRUE(OnCells().empty());
}
