// The matrices: cell addresses and MIDI numbers, layout, resizing, saved
// values, the single address with its cell numbers, radio mode, and the
// matrix's own value bound to nothing.

#include "tests/controls/ControlsSupport.h"

#include "controls/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ControlsTest;
using Vantel::Editable::MatrixOfButtons;
using Vantel::Editable::MatrixOfSliders;

namespace
{
    // Reads the address held by the cell itself, so the tests see what the matrix derived for that
    // cell and not its own base address.
    std::string Address(const EditableWidget& w) { return w.GetPropertyText(Property::OscAddress); }
    double Value(const EditableWidget& w) { return w.GetProperty(Property::Value).ToDouble(); }

    // A 4 x 4 button matrix of 200 x 200 at (0, 0): cell n is at the centre of
    // its 50 x 50 square.
    struct ButtonMatrix : ::testing::Test
    {
        // Must stay above m: members are initialised in declaration order and m's initialiser
        // already calls s.Place. Destruction runs the other way, so m lets go of the matrix while
        // the surface still exists.
        Surface s;
        Shared<MatrixOfButtons> m = s.Place(New<MatrixOfButtons>(), 0, 0, 200, 200);

        // Cell numbers start at 1 and run row by row, hence the n - 1. Cell 7 gives r = 6 / 4 = 1
        // and c = 6 % 4 = 2, so the point is (125, 75). This holds only while the grid is 4 x 4 in
        // 200 x 200 without padding.
        glm::vec2 CentreOf(int n) const
        {
            int r = (n - 1) / 4, c = (n - 1) % 4;
            return {25.0f + 50.0f * c, 25.0f + 50.0f * r};
        }
        void Press(int n)
        {
            s.Down(CentreOf(n).x, CentreOf(n).y);
            s.Step();
        }
        void Release(int n)
        {
            s.Up(CentreOf(n).x, CentreOf(n).y);
            s.Step();
        }
        // Returns the numbers in ascending order, whatever order the cells went on in, so results
        // can be compared with a literal list. A value of exactly 0.5 counts as off.
        std::vector<int> OnCells() const
        {
            std::vector<int> on;
            for (int n = 1; n <= 16; ++n)
                if (Value(m->GetCellNumber(n)) > 0.5)
                    on.push_back(n);
            return on;
        }
    };
}

TEST(MatrixBasics, NewGridsAndLayout)
{
    Surface s;
    auto buttons = New<MatrixOfButtons>();
    ASSERT_EQ(buttons->RowCount(), 4);
    ASSERT_EQ(buttons->ColumnCount(), 4);
    // GetCell takes row, then column, both from 0. An unplaced matrix measures 64 x 64, so each of
    // the 4 x 4 cells is 16 wide and high, and the last one starts at 3 * 16 = 48.
    EXPECT_EQ(buttons->GetCell(3, 3).GetBounds(), Rect(48, 48, 64, 64));
    EXPECT_EQ(buttons->GetPropertyText(Property::Name), "NEW_BUTTON");
    EXPECT_EQ(buttons->GetTypeId(), 326);
    auto sliders = New<MatrixOfSliders>();
    ASSERT_EQ(sliders->RowCount(), 1);
    ASSERT_EQ(sliders->ColumnCount(), 4);
    EXPECT_EQ(sliders->GetCell(0, 1).GetBounds(), Rect(16, 0, 32, 64));
    EXPECT_EQ(sliders->GetTypeName(), "SLIDERS");

    sliders->SetProperty(Property::Padding, Xli::Value(10.0));
    // Padding lies only between cells. Three gaps of 10 take 30 of the 64, leaving 34 / 4 = 8.5
    // per cell, and each cell starts 8.5 + 10 = 18.5 after the one before. The last ends at 55.5 +
    // 8.5 = 64, flush with the matrix.
    const float xs[] = {0, 18.5f, 37, 55.5f};
    for (int c = 0; c < 4; ++c)
    {
        EXPECT_FLOAT_EQ(sliders->GetCell(0, c).GetBounds().x0, xs[c]);
        EXPECT_FLOAT_EQ(sliders->GetCell(0, c).GetBounds().Width(), 8.5f);
    }
}

TEST(MatrixBasics, AddressesAndMidiNumbers)
{
    Surface s;
    auto m = New<MatrixOfButtons>();
    m->SetProperty(Property::OscAddress, Xli::Value("/m"));
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(Address(m->GetCellNumber(n)), "/m/" + std::to_string(n));
    EXPECT_EQ(Address(m->GetCell(0, 3)), "/m/4") << "numbered row by row";
    // A # in the base address marks where the cell number goes; without one the number is appended
    // after a slash, as in the checks above.
    m->SetProperty(Property::OscAddress, Xli::Value("/m/#/x"));
    EXPECT_EQ(Address(m->GetCellNumber(6)), "/m/6/x");
    // An empty base must leave the cells without an address instead of giving them "/1", "/2" and
    // so on.
    m->SetProperty(Property::OscAddress, Xli::Value(""));
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(Address(m->GetCellNumber(n)), "");

    // Cell n gets the base plus n - 1: the fourth cell has 36 + 3 = 39, and the first cell of the
    // second row, number 5, has 40.
    m->SetProperty(Property::MidiNote, Xli::Value("36"));
    EXPECT_EQ(m->GetCell(0, 0).GetPropertyText(Property::MidiNote), "36");
    EXPECT_EQ(m->GetCell(0, 3).GetPropertyText(Property::MidiNote), "39");
    EXPECT_EQ(m->GetCell(1, 0).GetPropertyText(Property::MidiNote), "40");
    m->SetProperty(Property::MidiNote, Xli::Value("not a number"));
    EXPECT_EQ(m->GetCell(1, 0).GetPropertyText(Property::MidiNote), "40") << "unreadable base changes nothing";
    // Empty text is not handled like unreadable text: it clears the cells' notes, where "not a
    // number" kept them.
    m->SetProperty(Property::MidiNote, Xli::Value(""));
    EXPECT_EQ(m->GetCell(1, 0).GetPropertyText(Property::MidiNote), "");
}

TEST(MatrixBasics, ColumnsGrowByCopiesOfTheFirstCellAndShrinkFromTheEnd)
{
    Surface s;
    auto m = New<MatrixOfButtons>();
    m->SetProperty(Property::OscAddress, Xli::Value("/m"));
    m->SetProperty(Property::MidiNote, Xli::Value("36"));
    // Toggle and value are changed on the first cell alone, so that the added column can only have
    // got them by copying that cell.
    m->GetCell(0, 0).SetProperty(Property::Toggle, Xli::Value(true));
    m->GetCell(0, 0).SetProperty(Property::Value, Xli::Value(1.0));
    m->SetProperty(Property::Columns, Xli::Value(int32_t(5)));
    ASSERT_EQ(m->ColumnCount(), 5);
    for (int r = 0; r < 4; ++r)
    {
        auto& added = m->GetCell(r, 4);
        EXPECT_TRUE(added.GetProperty(Property::Toggle).ToBool()) << "settings of cell 1";
        EXPECT_EQ(Value(added), 1.0) << "and its value";
    }
    // With five columns, row 1 starts at cell 1 * 5 + 1 = 6, whose note is 36 + 5 = 41. Existing
    // cells therefore change address and note when the column count changes.
    EXPECT_EQ(Address(m->GetCell(1, 0)), "/m/6") << "renumbered for five columns";
    EXPECT_EQ(m->GetCell(1, 0).GetPropertyText(Property::MidiNote), "41");
    // The pointer is taken before shrinking because column 4 is outside the grid afterwards. The
    // count drops at once, while the cell taken out is still known to the matrix as pending
    // removal.
    auto* last = &m->GetCell(0, 4);
    m->SetProperty(Property::Columns, Xli::Value(int32_t(4)));
    EXPECT_EQ(m->ColumnCount(), 4);
    EXPECT_TRUE(m->IsPendingRemoval(last));
    EXPECT_EQ(Address(m->GetCell(1, 0)), "/m/5");
}

TEST(MatrixBasics, CountsFromFilesAreBroughtIntoRange)
{
    Surface s;
    auto m = New<MatrixOfButtons>();
    struct Case
    {
        Xli::Value columns, rows;
        int expectColumns, expectRows;
    } cases[] = {{int32_t(0), int32_t(-3), 1, 1},
                 {int32_t(1000000), int32_t(40), 32, 32},
                 {"abc", int32_t(2), 32, 2},
                 {int32_t(3), Xli::Value::MakeArray(), 3, 2}};
    // The cases share one matrix and depend on their order. Counts are held between 1 and 32, and
    // an unreadable count keeps the previous one: "abc" leaves the 32 columns of the second case,
    // and the array leaves the 2 rows of the third.
    for (const Case& c : cases)
    {
        m->SetProperty(Property::Columns, c.columns);
        m->SetProperty(Property::Rows, c.rows);
        EXPECT_EQ(m->ColumnCount(), c.expectColumns);
        EXPECT_EQ(m->RowCount(), c.expectRows);
        EXPECT_EQ(m->GetProperty(Property::Columns).ToInt(), c.expectColumns) << "the stored count is the one applied";
    }
}

TEST(MatrixBasics, PaddingFromAFileKeepsTheCellsFinite)
{
    Surface s;
    auto m = New<MatrixOfSliders>();
    // The products overflow to plus and minus infinity. The 1e9 is finite but far wider than the
    // matrix, so the gaps alone exceed the space there is to share out.
    for (double padding : {1e300 * 1e300, -1e300 * 1e300, std::nan(""), -20.0, 1e9})
    {
        m->SetProperty(Property::Padding, Xli::Value(padding));
        for (int c = 0; c < 4; ++c)
        {
            Rect b = m->GetCell(0, c).GetBounds();
            EXPECT_TRUE(std::isfinite(b.x0) && std::isfinite(b.x1) && std::isfinite(b.y0) && std::isfinite(b.y1))
                << padding;
        }
    }
    // Counted as no padding, the four cells share the full 64, so the second starts at 16.
    m->SetProperty(Property::Padding, Xli::Value(-20.0));
    EXPECT_EQ(m->GetCell(0, 1).GetBounds().x0, 16.0f) << "a negative padding counts as none";
}

TEST(MatrixBasics, ValuesSavedColumnByColumnAndRestored)
{
    Surface s;
    auto m = New<MatrixOfSliders>();
    m->SetProperty(Property::Columns, Xli::Value(int32_t(3)));
    m->SetProperty(Property::Rows, Xli::Value(int32_t(2)));
    // Every cell gets its own value, 0.1 to 0.3 in the first row and 0.4 to 0.6 in the second, so
    // a mix-up of rows and columns shows.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            m->GetCell(r, c).SetProperty(Property::Value, Xli::Value(0.1 * (1 + c + 3 * r)));
    Xli::Value node = m->Serialize();
    std::vector<double> saved;
    for (const Xli::Value& v : node["values"].Items())
        saved.push_back(v.ToDouble());
    // Each column is written top to bottom before the next: 0.1 and 0.4, then 0.2 and 0.5. The
    // long literals are what 0.1 * 3 and 0.1 * 6 give in double arithmetic; the vectors are
    // compared exactly, so 0.3 and 0.6 would not match.
    EXPECT_EQ(saved, (std::vector<double>{0.1, 0.4, 0.2, 0.5, 0.30000000000000004, 0.6000000000000001}));
    EXPECT_EQ(node["children"].Count(), 0) << "cells are not written as nodes";

    // A new slider matrix has 1 row and 4 columns, so loading has to bring the grid to 2 x 3 for
    // all six values to find their cells.
    auto loaded = New<MatrixOfSliders>();
    loaded->Deserialize(node);
    ASSERT_EQ(loaded->RowCount(), 2);
    ASSERT_EQ(loaded->ColumnCount(), 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_DOUBLE_EQ(Value(loaded->GetCell(r, c)), 0.1 * (1 + c + 3 * r));
    EXPECT_EQ(NodeText(*loaded), NodeText(*m));

    // A short array sets the cells it covers; anything but an array is ignored.
    Xli::Value shortValues = Xli::Value::MakeArray();
    shortValues.Append(Xli::Value(0.9));
    node.Set("values", shortValues);
    auto partial = New<MatrixOfSliders>();
    partial->Deserialize(node);
    EXPECT_EQ(Value(partial->GetCell(0, 0)), 0.9);
    EXPECT_EQ(Value(partial->GetCell(1, 2)), 0.5) << "past the array: the copied default";
    node.Set("values", Xli::Value("garbage"));
    auto ignored = New<MatrixOfSliders>();
    ignored->Deserialize(node);
    // The bad values entry must not stop the rest of the node from loading, so the row count still
    // arrives.
    EXPECT_EQ(ignored->RowCount(), 2);
}

TEST_F(ButtonMatrix, RadioModeTurnsTheOthersOffAndSendsTheirOffValues)
{
    m->SetProperty(Property::OscAddress, Xli::Value("/m"));
    // With Toggle on, a cell stays on after its release, which is what lets OnCells be read after
    // Press and Release.
    m->SetProperty(Property::Toggle, Xli::Value(true));
    m->SetProperty(Property::RadioMode, Xli::Value(true));
    for (int n = 1; n <= 16; ++n)
        s.Capture(m->GetCellNumber(n), "/m/" + std::to_string(n));
    Press(7);
    Release(7);
    EXPECT_EQ(OnCells(), std::vector<int>{7});
    // Drops what the first press sent, so that the counts below cover only the change from cell 7
    // to cell 3.
    s.sent.clear();
    Press(3);
    Release(3);
    EXPECT_EQ(OnCells(), std::vector<int>{3});
    EXPECT_EQ(s.SentNumbers("/m/3"), std::vector<double>{1.0});
    EXPECT_EQ(s.SentNumbers("/m/7"), std::vector<double>{0.0}) << "the cell turned off sends its off value";
    EXPECT_EQ(s.sent.size(), 2u) << "cells already off send nothing";
}

TEST_F(ButtonMatrix, SingleAddressSendsCellNumbersAndReceivesThemOverOsc)
{
    m->SetProperty(Property::OscAddress, Xli::Value("/m"));
    m->SetProperty(Property::SingleOscAddress, Xli::Value(true));
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(Address(m->GetCellNumber(n)), "/m");
    s.Capture(m->GetCellNumber(6), "/m");
    Press(6);
    Release(6);
    // Toggle is not set here, so the press sends the on message and the release the off message.
    ASSERT_EQ(s.sent.size(), 2u);
    EXPECT_TRUE(s.sent[0].value.IsInteger());
    EXPECT_EQ(s.sent[0].value.ToInt(), 6) << "on goes out as the cell number";
    EXPECT_EQ(s.sent[1].value.ToDouble(), 0.0) << "off goes out as it is";

    m->GetCellNumber(6).SetProperty(Property::OscLoopback, Xli::Value(false));
    struct Case
    {
        Xli::Value received;
        std::vector<int> on;
    } cases[] = {{int32_t(6), {6}}, {5.6, {6}}, {int32_t(12), {12}}, {int32_t(0), {}}, {"x", {}}};
    for (const Case& c : cases)
    {
        Osc::Get(0)->Dispatch("/m", c.received);
        EXPECT_EQ(OnCells(), c.on) << c.received.ToString();
    }
}

TEST_F(ButtonMatrix, SingleAddressRuleIsForOscOnlyLoadAndMidiKeepEveryCell)
{
    m->SetProperty(Property::OscAddress, Xli::Value("/m"));
    m->SetProperty(Property::SingleOscAddress, Xli::Value(true));
    m->SetProperty(Property::Toggle, Xli::Value(true));
    // Two cells are on at once, which the rule for received numbers would not allow: if loading
    // followed it, cells 3 and 9 could not both survive.
    m->GetCellNumber(3).SetProperty(Property::Value, Xli::Value(1.0), ChangeSource::User);
    m->GetCellNumber(9).SetProperty(Property::Value, Xli::Value(1.0), ChangeSource::User);
    Xli::Value node = m->Serialize();
    auto loaded = New<MatrixOfButtons>();
    loaded->Deserialize(node);
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(Value(loaded->GetCellNumber(n)), Value(m->GetCellNumber(n))) << "cell " << n << " after loading";

    // A MIDI note-on for cell 5 turns cell 5 on, and leaves 3 and 9 as they are.
    m->SetProperty(Property::MidiCh, Xli::Value("1"));
    m->SetProperty(Property::MidiNote, Xli::Value("60"));
    // From base note 60, cell 5 has note 60 + 4 = 64. Status 0x90 is a note-on and 0x80 a
    // note-off, both on channel 1.
    s.PlayMidi({0x90, 64, 127});
    EXPECT_EQ(OnCells(), (std::vector<int>{3, 5, 9}));
    // The cell follows the note even with Toggle on: the note-off turns it off and it does not
    // latch.
    s.PlayMidi({0x80, 64, 0});
    EXPECT_EQ(OnCells(), (std::vector<int>{3, 9}));
}

TEST_F(ButtonMatrix, SingleAddressRadioTurnsOthersOffWithoutOsc)
{
    m->SetProperty(Property::OscAddress, Xli::Value("/m"));
    m->SetProperty(Property::SingleOscAddress, Xli::Value(true));
    m->SetProperty(Property::Toggle, Xli::Value(true));
    m->SetProperty(Property::RadioMode, Xli::Value(true));
    m->SetProperty(Property::MidiCh, Xli::Value("1"));
    m->SetProperty(Property::MidiNote, Xli::Value("60"));
    for (int n = 1; n <= 16; ++n)
        m->GetCellNumber(n).SetProperty(Property::OscLoopback, Xli::Value(true));
    s.Listen("/m");
    Press(2);
    Release(2);
    // Both logs are emptied, so that only the step from cell 2 to cell 5 is checked.
    s.sent.clear();
    s.midiState->sent.clear();
    Press(5);
    Release(5);
    EXPECT_EQ(OnCells(), std::vector<int>{5});
    ASSERT_EQ(s.sent.size(), 1u) << "the shared address carries only the cell that went on";
    EXPECT_EQ(s.sent[0].value.ToInt(), 5);
    // The order is part of the check: the note-off of cell 2 (60 + 1 = 61) comes before the
    // note-on of cell 5 (64). Releasing a toggle cell adds nothing.
    EXPECT_EQ(s.midiState->sent, (std::vector<std::vector<uint8_t>>{{0x80, 61, 0}, {0x90, 64, 127}}))
        << "the cell going off still sends its note off";
}

TEST(MatrixOwnValue, TheMatrixItselfSendsAndReceivesNothing)
{
    Surface s;
    auto m = s.Place(New<MatrixOfSliders>(), 0, 0, 200, 200);
    m->SetProperty(Property::OscAddress, Xli::Value("/mx"));
    m->SetProperty(Property::MidiCh, Xli::Value("1"));
    m->SetProperty(Property::MidiCC, Xli::Value("10"));
    m->SetProperty(Property::ReturnToEnabled, Xli::Value(true));
    EXPECT_TRUE(m->GetOscSendAddressMap().empty());
    // The emptiness test must come first, since begin() of an empty map may not be dereferenced. A
    // map whose first entry holds no bindings is accepted too.
    EXPECT_TRUE(m->GetMidiBindingMap().empty() || m->GetMidiBindingMap().begin()->second.empty());
    s.Listen("/mx");
    s.Listen("/mx/1");
    // Controller 10 is cell 1's: only cell 1 moves, the matrix value stays.
    m->SetProperty(Property::Value, Xli::Value(0.9));
    s.PlayMidi({0xB0, 10, 127});
    EXPECT_EQ(Value(m->GetCell(0, 0)), 1.0);
    EXPECT_EQ(Value(*m), 0.9);
    Osc::Get(0)->Dispatch("/mx", Xli::Value(0.1));
    EXPECT_EQ(Value(*m), 0.9) << "the base address is not the matrix's";
    // The unused own value gliding back sends nothing anywhere (the cells
    // are kept still, so anything sent would be the matrix's).
    m->ForEachCell([](auto& cell) { cell.SetProperty(Property::ReturnToEnabled, Xli::Value(false)); });
    // Clears what the controller message and earlier steps may have caused, so that the logs cover
    // the glide alone.
    s.sent.clear();
    s.midiState->sent.clear();
    for (int i = 0; i < 30; ++i)
        s.Step(0.1);
    // Without this check the two below would pass for a value that never moved.
    EXPECT_NE(Value(*m), 0.9) << "the own value did glide";
    EXPECT_TRUE(s.sent.empty());
    EXPECT_TRUE(s.midiState->sent.empty());
}

TEST(MatrixOwnValue, ARemovedMatrixOfButtonsNoLongerAnswersOnItsAddresses)
{
    // Button cells release their press with Release(): the widgets must still be freed.
    Surface s;
    auto m = New<MatrixOfButtons>();
    m->SetProperty(Property::OscAddress, Xli::Value("/gone"));
    m->SetProperty(Property::MidiCh, Xli::Value("1"));
    m->SetProperty(Property::MidiNote, Xli::Value("60"));
    // A second reference to the cell, so that it outlives the matrix and its count can still be
    // read.
    Shared<Widget> cell(&m->GetCellNumber(1));
    // The matrix was never placed on the surface, so this drops the test's only handle to it. A
    // count above 1 on the next line would mean that something still holds the cell.
    m = nullptr;
    EXPECT_EQ(cell->GetRefCount(), 1) << "only this test holds the cell";
    cell = nullptr;
    s.Listen("/gone/1");
    Osc::Get(0)->Dispatch("/gone/1", Xli::Value(1.0)); // would reach a leaked cell
    s.PlayMidi({0x90, 60, 127});
    EXPECT_TRUE(s.midiState->sent.empty());
}

TEST(MatrixBasics, CellsFollowBoundsAndSelectTheMatrixInEditMode)
{
    Surface s;
    auto m = s.Place(New<MatrixOfButtons>(), 100, 100, 200, 200);
    // Screen coordinates include the matrix's own position: the cell at row 1, column 1 starts 50
    // inside a matrix placed at 100.
    EXPECT_EQ(m->GetCell(1, 1).GetScreenRect(), Rect(150, 150, 200, 200));
    EXPECT_TRUE(m->GetCell(1, 1).HitTest({175, 175}));
    EXPECT_FALSE(m->GetCell(1, 1).IsResizable());
    // Edit mode swaps which widget answers at the same point: the cell gives way to the matrix, so
    // that the grid is selected as a whole.
    s.root->SetEditMode(true);
    EXPECT_FALSE(m->GetCell(1, 1).HitTest({175, 175}));
    EXPECT_TRUE(m->HitTest({175, 175}));
}

TEST(SliderMatrix, CellsAreDraggedOnTheirOwnAddressesAndThePaddingTakesNoTouch)
{
    Surface s;
    auto m = s.Place(New<MatrixOfSliders>(), 0, 0, 230, 200); // 4 cells 50 wide, 10 apart
    m->SetProperty(Property::Padding, Xli::Value(10.0));
    m->SetProperty(Property::OscAddress, Xli::Value("/faders"));
    for (int n = 1; n <= 4; ++n)
        s.Capture(m->GetCellNumber(n), "/faders/" + std::to_string(n));
    // Cell 3 spans x 120 to 170; y 9 is its top (value 1).
    s.Down(145, 9);
    s.Step();
    s.Up(145, 9);
    s.Step();
    EXPECT_EQ(s.SentNumbers("/faders/3"), std::vector<double>{1.0});
    // Between cells 1 and 2 (x 50 to 60): the matrix is hit but takes no touch.
    s.sent.clear();
    // The drag stays at x 55, inside the gap, and runs over most of the height, so a neighbouring
    // cell that took the touch would change its value and send.
    s.Down(55, 9);
    s.Move(55, 150);
    s.Up(55, 150);
    s.Step();
    EXPECT_TRUE(s.sent.empty());
    // Still the value the matrix started with, so the touch did not move its own value either.
    EXPECT_EQ(Value(*m), 0.5);
}
