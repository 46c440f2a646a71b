// The piano: its keys by count, their addresses, MIDI numbers and colours,
// the layout, constrained keys after every way a piano is rebuilt, and the
// keys never written to the project file.

#include "tests/controls/ControlsSupport.h"

#include "controls/Piano.h"

#include <gtest/gtest.h>

using namespace ControlsTest;
using Vantel::Editable::Piano;
using Vantel::Editable::PianoKey;

namespace
{
    std::string Address(const EditableWidget& w) { return w.GetPropertyText(Property::OscAddress); }

    // Drags a touch from the first white key across the next ones and back.
    void SlideAcross(Surface& s, const Piano& piano)
    {
        Rect r = piano.GetScreenRect();
        // On the 280 wide pianos of these tests, with 7 white keys, b is 40: the touch goes down
        // at x 20 and moves to 60, 100 and 140, the middles of the first four keys.
        float b = r.Width() / static_cast<float>(piano.GetWhiteKeys().size());
        float y = r.y1 - 5.0f; // below the black keys
        s.Down(r.x0 + b * 0.5f, y);
        s.Step();
        // One step per move lets each position be handled on its own. The touch is still down on
        // return, because PressedKeys has to count while it is held; a caller that goes on with
        // the same surface lifts it.
        for (int i = 1; i < 4; ++i)
        {
            s.Move(r.x0 + b * (static_cast<float>(i) + 0.5f), y);
            s.Step();
        }
    }

    int PressedKeys(const Piano& piano)
    {
        int n = 0;
        for (auto& key : piano.GetWhiteKeys())
            n += key->GetProperty(Property::Value).ToDouble() > 0.5 ? 1 : 0;
        return n;
    }
}

TEST(Piano, KeyCountsTable)
{
    Surface s;
    auto piano = New<Piano>();
    EXPECT_EQ(piano->GetWhiteKeys().size(), 7u);
    EXPECT_EQ(piano->GetBlackKeys().size(), 5u);
    EXPECT_EQ(piano->GetSize(), glm::vec2(64, 64));
    EXPECT_EQ(piano->GetBlackKeys()[0]->GetProperty(Property::Color).ToInt(), 1);
    // The rows run in order on one piano, so what a row leaves behind matters: "many" expects 42
    // and 30 only because the row before it was 500.
    struct Case
    {
        Xli::Value keys;
        // A black key exists only between two white ones. Eight white keys end on the second C and
        // still have 5, the ninth, D, brings in the C# before it for 6, and a single key has none.
        size_t white, black;
    } cases[] = {{int32_t(8), 8, 5},
                 {int32_t(9), 9, 6},
                 {int32_t(1), 1, 0},
                 {int32_t(14), 14, 10},
                 // Counts from files are brought into 1..42; unreadable ones change nothing.
                 {int32_t(0), 1, 0},
                 {int32_t(-5), 1, 0},
                 {int32_t(500), 42, 30},
                 {"many", 42, 30}};
    for (const Case& c : cases)
    {
        piano->SetProperty(Property::Columns, c.keys);
        EXPECT_EQ(piano->GetWhiteKeys().size(), c.white) << c.keys.ToString();
        EXPECT_EQ(piano->GetBlackKeys().size(), c.black) << c.keys.ToString();
    }
    // The piano keeps the count it really uses: 500 reads back as 42, and "many" has not replaced
    // it.
    EXPECT_EQ(piano->GetProperty(Property::Columns).ToInt(), 42);
}

TEST(Piano, AddressesNumbersAndColours)
{
    Surface s;
    auto piano = New<Piano>();
    piano->SetProperty(Property::OscAddress, Xli::Value("/keys"));
    // The number in an address is the key's distance in semitones from the first key, so white and
    // black keys share one count from 0 to 11, and the MIDI note plays no part in it.
    const char* white[] = {"/keys/note_0", "/keys/note_2", "/keys/note_4", "/keys/note_5",
                           "/keys/note_7", "/keys/note_9", "/keys/note_11"};
    const char* black[] = {"/keys/note_1", "/keys/note_3", "/keys/note_6", "/keys/note_8", "/keys/note_10"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Address(*piano->GetWhiteKeys()[i]), white[i]);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Address(*piano->GetBlackKeys()[i]), black[i]);

    // Each key adds its distance to the parent's note: the fourth white key is 60 + 5 = 65, the
    // fifth black one 60 + 10 = 70.
    piano->SetProperty(Property::MidiNote, Xli::Value("60"));
    EXPECT_EQ(piano->GetWhiteKeys()[3]->GetPropertyText(Property::MidiNote), "65");
    EXPECT_EQ(piano->GetBlackKeys()[4]->GetPropertyText(Property::MidiNote), "70");
    // Growing the piano after its address and note were set checks that keys made later get those
    // settings too. The eighth white key is 12 semitones up, hence note_12 and 72.
    piano->SetProperty(Property::Columns, Xli::Value(int32_t(8)));
    EXPECT_EQ(Address(*piano->GetWhiteKeys()[7]), "/keys/note_12") << "new keys are addressed";
    EXPECT_EQ(piano->GetWhiteKeys()[7]->GetPropertyText(Property::MidiNote), "72") << "and numbered";
    piano->SetProperty(Property::MidiNote, Xli::Value("not a number"));
    EXPECT_EQ(piano->GetWhiteKeys()[3]->GetPropertyText(Property::MidiNote), "65");

    // Color belongs to the white keys and Color2 to the black ones. With Color set last, the black
    // keys would show 2 if it were passed to every key.
    piano->SetProperty(Property::Color2, Xli::Value(int32_t(3)));
    piano->SetProperty(Property::Color, Xli::Value(int32_t(2)));
    piano->SetProperty(Property::Opacity, Xli::Value(0.5));
    for (auto& key : piano->GetWhiteKeys())
    {
        EXPECT_EQ(key->GetProperty(Property::Color).ToInt(), 2);
        EXPECT_EQ(key->GetProperty(Property::Opacity).ToDouble(), 0.5);
    }
    for (auto& key : piano->GetBlackKeys())
    {
        EXPECT_EQ(key->GetProperty(Property::Color).ToInt(), 3);
        EXPECT_EQ(key->GetProperty(Property::Opacity).ToDouble(), 0.5);
    }
    piano->SetProperty(Property::OscAddress, Xli::Value(""));
    EXPECT_EQ(Address(*piano->GetBlackKeys()[2]), "");
}

TEST(Piano, Layout)
{
    Surface s;
    auto piano = s.Place(New<Piano>(), 100, 50, 140, 90);
    // Bounds are relative to the piano, so the first key starts at 0 although the piano lies at
    // (100, 50). The width of 140 gives 20 to each of the 7 keys.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(piano->GetWhiteKeys()[i]->GetBounds(), Rect(20.0f * i, 0, 20.0f * (i + 1), 90));
    // Each black key is centred on the line between two white keys: C#, on the line at 20, covers
    // 10 to 30. Nothing starts at 50, since E and F have no black key between them.
    const float xs[] = {10, 30, 70, 90, 110};
    for (int j = 0; j < 5; ++j)
    {
        Rect b = piano->GetBlackKeys()[j]->GetBounds();
        EXPECT_FLOAT_EQ(b.x0, xs[j]);
        EXPECT_FLOAT_EQ(b.Width(), 20.0f);
        EXPECT_NEAR(b.Height(), 60.0f, 0.01f);
    }
    EXPECT_EQ(piano->GetWhiteKeys()[0]->GetScreenRect(), Rect(100, 50, 120, 140));
}

TEST(Piano, KeyPressSendsItsNoteAddressAndMidiNote)
{
    Surface s;
    auto piano = s.Place(New<Piano>(), 0, 0, 140, 90);
    piano->SetProperty(Property::OscAddress, Xli::Value("/keys"));
    piano->SetProperty(Property::MidiCh, Xli::Value("2"));
    piano->SetProperty(Property::MidiNote, Xli::Value("60"));
    piano->SetProperty(Property::OscLoopback, Xli::Value(true));
    s.Listen("/keys/note_5");
    s.midiState->sent.clear();
    // x 70 lies in the fourth key, 60 to 80, and y 80 is below the black keys, which end at 60.
    s.Down(70, 80); // the fourth white key, F
    s.Step();
    s.Up(70, 80);
    s.Step();
    EXPECT_EQ(s.SentNumbers("/keys/note_5"), (std::vector<double>{1.0, 0.0}));
    // Channel 2 is 1 in the low half of the status byte, so note on is 0x91 and note off 0x81. The
    // note is 60 + 5, and the values 1 and 0 become velocities 127 and 0.
    EXPECT_EQ(s.midiState->sent, (std::vector<std::vector<uint8_t>>{{0x91, 65, 127}, {0x81, 65, 0}}));
}

TEST(Piano, MidiNumbersBeyond127MakeNoBinding)
{
    Surface s;
    auto piano = New<Piano>();
    piano->SetProperty(Property::Columns, Xli::Value(int32_t(42)));
    piano->SetProperty(Property::MidiCh, Xli::Value("1"));
    piano->SetProperty(Property::MidiNote, Xli::Value("100"));
    std::vector<PianoKey*> keys = piano->GetKeysInOrder();
    // 42 white and 30 black keys in order of pitch: keys[n] has number 100 + n, so index 27 is
    // 127, the highest MIDI note, and index 71 is 171.
    ASSERT_EQ(keys.size(), 72u);
    EXPECT_EQ(keys[27]->GetMidiBindingMap().begin()->second.size(), 1u) << "note 127 is bound";
    EXPECT_TRUE(keys[28]->GetMidiBindingMap().begin()->second.empty()) << "note 128 is not";
    EXPECT_TRUE(keys[71]->GetMidiBindingMap().begin()->second.empty());
    // A note-on for note 100 - 256 + 256 reaches only the key of note 100, not
    // key 156 wrapped to a byte.
    s.PlayMidi({0x90, 100, 127});
    int on = 0;
    // Goes over all 72 keys, because PressedKeys would miss a black key that answered by mistake.
    for (PianoKey* key : keys)
        on += key->GetProperty(Property::Value).ToDouble() > 0.5 ? 1 : 0;
    EXPECT_EQ(on, 1);
    EXPECT_GT(keys[0]->GetProperty(Property::Value).ToDouble(), 0.5);
    // A channel outside 1..16 binds nothing at all.
    piano->SetProperty(Property::MidiCh, Xli::Value("17"));
    EXPECT_TRUE(keys[0]->GetMidiBindingMap().begin()->second.empty());
}

TEST(Piano, KeysStayConstrainedAfterEveryRebuild)
{
    // A touch sliding across the keys presses only the key it went down on,
    // after construction, load, paste-like copies and property changes alike.
    Surface s;
    auto original = s.Place(New<Piano>(), 0, 0, 280, 90);
    SlideAcross(s, *original);
    EXPECT_EQ(PressedKeys(*original), 1) << "new piano";
    s.Up(0, 0);
    s.Step();

    Xli::Value node = original->Serialize();
    std::string text = NodeText(*original);
    EXPECT_EQ(text.find("note_"), std::string::npos);
    // With no children in the node, a loaded piano has to build its keys itself and constrain them
    // again, which is what the loading ways below exercise.
    EXPECT_EQ(node["children"].Count(), 0) << "keys are not written";

    struct Way
    {
        const char* name;
        std::function<Shared<Piano>()> make;
    } ways[] = {
        {"load",
         [&] {
             auto p = New<Piano>();
             p->Deserialize(node);
             return p;
         }},
        {"load of a file that stores the piano unconstrained",
         [&] {
             // Parsing the text anew keeps the changed property out of node, which the next maker
             // still loads. Properties are stored under their number written as text.
             Xli::Value copy = Xli::Json::Parse(text);
             copy["properties"].Set(std::to_string(Property::Constrained), Xli::Value(false));
             auto p = New<Piano>();
             p->Deserialize(copy);
             return p;
         }},
        {"setting CONSTRAINED on the piano",
         [&] {
             auto p = New<Piano>();
             p->Deserialize(node);
             p->SetProperty(Property::Constrained, Xli::Value(false), ChangeSource::User);
             return p;
         }},
    };
    for (const Way& way : ways)
    {
        // A new surface for each way means that the touch left down by the previous slide cannot
        // press anything on this piano.
        Surface fresh;
        auto piano = fresh.Place(way.make(), 0, 0, 280, 90);
        for (auto& key : piano->GetWhiteKeys())
            EXPECT_TRUE(key->GetProperty(Property::Constrained).ToBool()) << way.name;
        SlideAcross(fresh, *piano);
        EXPECT_EQ(PressedKeys(*piano), 1) << way.name;
        EXPECT_NE(piano->GetWhiteKeys()[0]->GetGuid(), piano->GetGuid()) << "keys keep their own identity";
    }
}

TEST(Piano, SavedAndLoadedGivesTheSameKeys)
{
    Surface s;
    auto piano = New<Piano>();
    piano->SetProperty(Property::Columns, Xli::Value(int32_t(10)));
    piano->SetProperty(Property::OscAddress, Xli::Value("/p"));
    piano->SetProperty(Property::MidiCh, Xli::Value("3"));
    piano->SetProperty(Property::MidiCC, Xli::Value("20"));
    piano->SetProperty(Property::Color2, Xli::Value(int32_t(2)));
    auto loaded = New<Piano>();
    loaded->Deserialize(piano->Serialize());
    EXPECT_EQ(NodeText(*loaded), NodeText(*piano));
    // The keys are not part of the saved text, so equal texts do not compare them; they are
    // checked pair by pair. Ten white keys come with 7 black ones, 17 pairs in all.
    auto a = piano->GetKeysInOrder(), b = loaded->GetKeysInOrder();
    ASSERT_EQ(a.size(), b.size());
    for (size_t n = 0; n < a.size(); ++n)
    {
        EXPECT_EQ(Address(*b[n]), Address(*a[n]));
        EXPECT_EQ(b[n]->GetPropertyText(Property::MidiCC), a[n]->GetPropertyText(Property::MidiCC));
        EXPECT_EQ(b[n]->GetPropertyText(Property::Color), a[n]->GetPropertyText(Property::Color));
    }
}

TEST(Piano, EditModeTouchSelectsThePiano)
{
    Surface s;
    auto piano = s.Place(New<Piano>(), 0, 0, 140, 90);
    s.root->SetEditMode(true);
    // In edit mode the keys refuse a touch at a point inside the first white key, so that it falls
    // to the piano as one widget.
    EXPECT_FALSE(piano->GetWhiteKeys()[0]->HitTest({10, 80}));
    EXPECT_TRUE(piano->HitTest({10, 80}));
    EXPECT_FALSE(piano->GetWhiteKeys()[0]->IsResizable());
}

TEST(Piano, KeysStayConstrainedAfterDuplicateAndUndo)
{
    Surface s;
    UserConfig::Instance()->loading = false;
    auto original = s.Place(New<Piano>(), 0, 0, 280, 90);
    WorkSpace& page = s.Page();
    auto find = [&](const std::string& exceptGuid) -> Piano* {
        for (int i = 0; i < page.GetChildCount(); ++i)
            if (auto* p = dynamic_cast<Piano*>(page.GetChild(i).Get()))
                if (p->GetGuid() != exceptGuid && !page.IsPendingRemoval(p))
                    return p;
        return nullptr;
    };
    // Makes the same slide as SlideAcross does on a 280 wide piano, but lifts the touch at the
    // end, so that the second check on this shared surface starts with nothing held.
    auto check = [&](Piano& piano, const char* way) {
        for (auto& key : piano.GetWhiteKeys())
            EXPECT_TRUE(key->GetProperty(Property::Constrained).ToBool()) << way;
        Rect r = piano.GetScreenRect();
        s.Down(r.x0 + 20, r.y1 - 5);
        s.Step();
        for (float dx : {60.0f, 100.0f, 140.0f})
        {
            s.Move(r.x0 + dx, r.y1 - 5);
            s.Step();
        }
        EXPECT_EQ(PressedKeys(piano), 1) << way;
        s.Up(r.x0 + 140, r.y1 - 5);
        s.Step();
    };

    page.SelectOnly(original);
    page.Duplicate();
    s.Step();
    Piano* copy = find(original->GetGuid());
    ASSERT_NE(copy, nullptr) << "duplicated";
    // Moves the copy clear of the original, which covers 0 to 280 by 0 to 90, so that the touch
    // reaches only the copy's keys.
    copy->SetPosition({400, 300});
    check(*copy, "duplicate");

    // The GUID is taken while the original is still there: the test lets go of its reference
    // before undoing, and then recognises the restored piano by its GUID.
    const std::string guid = original->GetGuid();
    page.SelectOnly(original);
    Widget::DeleteWidgets(Widget::DeleteConfirm::Never);
    s.Step();
    original = nullptr;
    page.Undo();
    s.Step();
    Piano* restored = nullptr;
    for (int i = 0; i < page.GetChildCount(); ++i)
        if (auto* p = dynamic_cast<Piano*>(page.GetChild(i).Get()); p && p->GetGuid() == guid)
            restored = p;
    ASSERT_NE(restored, nullptr) << "the deletion was undone";
    check(*restored, "undo of a deletion");
}
