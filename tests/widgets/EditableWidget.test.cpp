/*
 * Checks what an editable control stores, reports and does under edit-mode input, from its
 * constructor defaults to snapping and text placement. A test either builds a bare Control with
 * New or places one on the fixture's page with Add, then changes properties or sends pointer and
 * key events and reads the result back. UserConfig::Instance() and EditorHooks::Get() are shared
 * beyond a single test, so the flags are set by hand before use and the hooks are put back to
 * empty ones afterwards.
 */
#include "tests/widgets/EditingSupport.h"

#include "core/Palette.h"
#include "widgets/EditorHooks.h"

#include <gtest/gtest.h>

using namespace VantelTest;
using Xli::Value;

namespace
{
    // Protected inheritance still lets the test bodies call Add, Drag, Key and Page directly,
    // since TEST_F derives each test from this class.
    class EditableTest : public ::testing::Test, protected EditingFixture
    {};

    // Stands in for the editor's panel manager.
    struct PanelHolder : Widget
    {
        // A control parented here counts as a panel sample, so changing its bounds must not mark
        // the project as unsaved.
        bool IsInPanelManager() const override { return true; }
    };
}

TEST_F(EditableTest, ConstructorDefaults)
{
    auto a = New<Control>();
    auto b = New<Control>();
    // The text form of a GUID is 32 hex digits and 4 hyphens, 36 characters.
    EXPECT_EQ(a->GetGuid().size(), 36u);
    EXPECT_NE(a->GetGuid(), b->GetGuid());
    EXPECT_EQ(a->GetProperty(Property::Color).ToInt(), 0);
    EXPECT_EQ(a->GetProperty(Property::Opacity).ToDouble(), 1.0);
    EXPECT_EQ(a->GetProperty(Property::OscLow).ToDouble(), 0.0);
    EXPECT_EQ(a->GetProperty(Property::OscHigh).ToDouble(), 1.0);
    EXPECT_FALSE(a->GetProperty(Property::OscLoopback).ToBool());
    // Sockets are elements 0 to 4 of one property; a new control has just the first switched on.
    EXPECT_TRUE(a->GetProperty(Property::OscSocket, 0).ToBool());
    for (int e = 1; e < 5; ++e)
        EXPECT_FALSE(a->GetProperty(Property::OscSocket, e).ToBool());
    EXPECT_FALSE(a->HasProperty(Property::SingleOscAddress));
    EXPECT_FALSE(a->IsModified()) << "constructor stores never mark";

    const auto& subs = a->GetOscSubAddressMap().at(Property::OscAddress);
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(subs[0].suffix, "/Vantel/Color");
    EXPECT_EQ(subs[0].target, Property::Color);
    EXPECT_EQ(subs[0].mode, OscBindMode::Receive);
    EXPECT_EQ(subs[1].suffix, "/Vantel/Opacity");
    EXPECT_EQ(subs[1].target, Property::Opacity);
}

TEST_F(EditableTest, DrawOpacityAndTypedReaders)
{
    auto parent = Add(0, 0, 100, 100);
    parent->SetOpacity(0.5f);
    auto a = New<Control>();
    a->SetParent(parent.Get());
    a->SetProperty(Property::Opacity, Value(0.5));
    // The parent's opacity multiplies the control's own: 0.5 x 0.5 = 0.25. With the text "x" the
    // control counts as 1, which leaves the parent's 0.5.
    EXPECT_FLOAT_EQ(a->GetDrawOpacity(), 0.25f);
    a->SetProperty(Property::Opacity, Value("x"));
    EXPECT_FLOAT_EQ(a->GetDrawOpacity(), 0.5f) << "unreadable opacity draws fully";
    a->SetProperty(Property::FontSize, Value("12"));
    EXPECT_EQ(a->GetPropertyAsInt(Property::FontSize), 12);
    // Opacity still holds "x" here. The typed reader throws on it, whereas GetDrawOpacity falls
    // back, so a caller of the reader must expect the exception.
    EXPECT_THROW(a->GetPropertyAsFloat(Property::Opacity), Xli::Exception);
    a->SetDefaultFontProperties();
    EXPECT_EQ(a->GetPropertyAsInt(Property::FontSize), 16);
    EXPECT_EQ(a->GetPropertyAsInt(Property::FontColor), 4);
    EXPECT_EQ(a->GetPropertyAsFloat(Property::Margin), 4.0f);
}

TEST_F(EditableTest, BoundsChangesMarkTheProjectExceptInsideThePanelManager)
{
    // Both flags are set by hand, so the outcome does not depend on what ran before.
    UserConfig::Instance()->loading = false;
    UserConfig::Instance()->unsaved = false;
    auto panels = New<PanelHolder>();
    auto sample = New<Control>();
    // The parent is set before the bounds, so the change happens inside the panel holder. The
    // widget placed on the page afterwards shows that the flag does rise elsewhere.
    sample->SetParent(panels.Get());
    sample->SetBounds(Rect(0, 0, 10, 10));
    EXPECT_FALSE(UserConfig::Instance()->unsaved);
    auto placed = Add(0, 0, 100, 100);
    EXPECT_TRUE(UserConfig::Instance()->unsaved);
}

TEST_F(EditableTest, SettingsRows)
{
    auto a = New<Control>();
    auto rows = a->ExposeSettings();
    const auto& r = rows->GetChildren();
    // ASSERT rather than EXPECT: a wrong count ends the test before the rows are indexed.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0]->GetValue().ToString(), "CONTROL");
    EXPECT_EQ(r[1]->GetControlTypeId(), TypeId::NameField);
    EXPECT_EQ(r[1]->GetProperty(), Property::Name);
    EXPECT_EQ(r[2]->GetControlTypeId(), TypeId::SwatchPicker);
    EXPECT_EQ(r[3]->GetValue().ToString(), "OPACITY");
    ASSERT_EQ(r[3]->GetChildren().size(), 1u);
    EXPECT_EQ(r[3]->GetChildren()[0]->GetProperty(), Property::Opacity);

    Settings sockets;
    a->ExposeOscSockets(sockets);
    ASSERT_EQ(sockets.GetChildren().size(), 1u);
    const auto& boxes = sockets.GetChildren()[0]->GetChildren();
    ASSERT_EQ(boxes.size(), 5u);
    // Each box needs a property id of its own; the fifth, at index 4, is bound to the base id plus
    // 4.
    EXPECT_EQ(boxes[4]->GetProperty(), Property::OscSocket + 4);
    EXPECT_EQ(boxes[4]->GetChildren()[0]->GetValue().ToString(), "E");

    Settings font;
    a->ExposeFontSettings(font);
    ASSERT_EQ(font.GetChildren().size(), 4u);
    EXPECT_EQ(font.GetChildren()[3]->GetProperty(), Property::Bold);
}

TEST_F(EditableTest, ADroppedWidgetIsEnabledWhenItsDragEnds)
{
    EditMode(true);
    bool dragging = true;
    // The hooks capture the local flag by reference, so the widget's drag code can read and clear
    // it; they must be replaced before this function returns.
    EditorHooks::Get().isPaletteDragging = [&] { return dragging; };
    EditorHooks::Get().clearPaletteDragging = [&] { dragging = false; };
    auto w = Add(100, 100, 100, 100);
    w->SetEnabled(false);
    // Counted after Add, so whatever adding the widget recorded is already included.
    int entries = Page().GetUndoHistory().GetUndoCount();
    Drag({150, 150}, {250, 250}, 5);
    EXPECT_TRUE(w->IsEnabled());
    EXPECT_FALSE(dragging);
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), entries) << "the palette's drag records no move";
    EditorHooks::Get() = EditorHooks();
}

TEST_F(EditableTest, PaletteSamplesAreNeverDeletedOrMoved)
{
    EditMode(true);
    auto sample = Add(100, 100, 100, 100);
    auto placed = Add(300, 100, 100, 100);
    EditorHooks::Get().isPaletteSample = [&](const Widget* w) { return w == sample.Get(); };
    Page().SetSelection({sample, placed});
    // One arrow press moves by a step of 16 from where the widget stands: 300 becomes 316, which
    // is not itself a multiple of 16. The sample is selected too but stays put.
    Key(Key::Right);
    EXPECT_EQ(sample->GetPosition(), glm::vec2(100, 100));
    EXPECT_EQ(placed->GetPosition(), glm::vec2(316, 100));
    Key(Key::Delete);
    EXPECT_TRUE(Page().HasChild(sample.Get()));
    EXPECT_FALSE(Page().HasChild(placed.Get()));
    EditorHooks::Get() = EditorHooks();
}

TEST_F(EditableTest, SnapToMultiple)
{
    struct Case
    {
        float x, s, g, expected;
    };
    const Case cases[] = {
        {250, 100, 16, 192}, // steps of 100 -> 200, then down to the grid
        {80, 100, 1, 50},    // below the size: half steps
        {80, 0, 16, 80},     // no step: unchanged
    };
    // In the second row 80 is less than the step of 100, so the step is halved and 80 comes down
    // to 50. A step of 0 returns the input and must not be divided by.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(EditableWidget::SnapToMultiple(c.x, c.s, c.g), c.expected) << c.x;
    // A zero height from a file cannot give an aspect ratio: plain snapping.
    EXPECT_EQ(EditableWidget::SnapResize({100, 50}, {200, 0}, 16, true, false), glm::vec2(96, 48));
}

TEST_F(EditableTest, TextPlacementFollowsTheTextSettings)
{
    Palette palette;
    struct Case
    {
        const char* name;
        std::vector<std::pair<PropertyId, Value>> settings;
        int flags;
        float size;
        float inset;
    };
    // The inset follows Align: plus the margin on the left, minus it on the right, 0 in the
    // centre, with a default margin of 4. Auto size reports size -1 and the centred flags even
    // with Align 0, yet keeps the left inset of 4. An unreadable font size gives 0 instead of
    // throwing.
    const Case cases[] = {
        {"defaults", {}, 18, 16, 0},
        {"left", {{Property::Align, Value(0)}, {Property::Margin, Value(6.0)}}, 17, 16, 6},
        {"right", {{Property::Align, Value(2)}}, 20, 16, -4},
        {"unknown align", {{Property::Align, Value(9)}}, 18, 16, 0},
        {"unreadable align", {{Property::Align, Value("x")}}, 18, 16, 0},
        {"auto size", {{Property::AutoSize, Value(true)}, {Property::Align, Value(0)}}, 18, -1, 4},
        {"typed size", {{Property::FontSize, Value("24")}}, 18, 24, 0},
        {"unreadable size", {{Property::FontSize, Value("big")}, {Property::Margin, Value("m")}}, 18, 0, 0},
    };
    for (const Case& c : cases)
    {
        auto w = New<Control>();
        w->SetDefaultFontProperties();
        for (auto& [id, v] : c.settings)
            w->SetProperty(id, v);
        auto t = w->GetTextPlacement();
        EXPECT_EQ(t.flags, c.flags) << c.name;
        EXPECT_FLOAT_EQ(t.size, c.size) << c.name;
        EXPECT_FLOAT_EQ(t.inset, c.inset) << c.name;
    }
    auto w = New<Control>();
    w->SetDefaultFontProperties();
    w->SetProperty(Property::FontColor, Value(2));
    w->SetProperty(Property::Opacity, Value(0.5));
    w->SetProperty(Property::Bold, Value(true));
    auto t = w->GetTextPlacement();
    EXPECT_TRUE(t.bold);
    // FontColor is an index into the palette, while alpha comes from the control's opacity.
    EXPECT_FLOAT_EQ(t.color.r, palette.GetColor(2).r);
    EXPECT_FLOAT_EQ(t.color.g, palette.GetColor(2).g);
    EXPECT_FLOAT_EQ(t.color.a, 0.5f);
    w->SetProperty(Property::FontColor, Value("red"));
    // Converting to vec3 drops alpha, which is still 0.5 from the opacity set above.
    EXPECT_EQ(glm::vec3(w->GetTextPlacement().color), glm::vec3(1.0f)) << "unreadable colour: white";
}

TEST_F(EditableTest, PanelsGetOutOfTheWayWhileDragging)
{
    RootWidget::SetPanelManagerFactory([] { return Shared<Widget>(New<Widget>()); });
    root->CreatePanelManager();
    // The factory is static, so it is cleared as soon as the panel widget is made and cannot reach
    // later tests.
    RootWidget::SetPanelManagerFactory(nullptr);
    Widget* panels = root->GetPanelManagerWidget();
    ASSERT_TRUE(panels);
    EditMode(true);
    // Shown explicitly first, so that hiding during the drag and showing on release are both real
    // changes.
    panels->SetVisible(true);
    auto w = Add(100, 100, 100, 100);
    Down(150, 150);
    Move(160, 150);
    Move(200, 150);
    EXPECT_FALSE(panels->IsVisible()) << "hidden once the drag moved";
    Up(200, 150);
    EXPECT_TRUE(panels->IsVisible()) << "shown again on release";
}
