/*
 * Checks the tree of rows that describes the editor's controls. A builder appends a row to the
 * parent it is given and returns it, so the returned row can be the parent of further rows. A row
 * carries a control id, a property id and, where given, a value, a set-up callback or a click
 * action. The comparison of two rows looks at part of this only and descends into their children,
 * and the copy test shows which part of a tree a copied row shares.
 */
#include "core/Settings.h"

#include <functional>

#include <gtest/gtest.h>

using namespace Vantel;

TEST(Settings, RowsKeepTheirOrderAndNesting)
{
    Settings root;
    auto caption = Settings::AddLabel(root, "TOGGLE");
    auto box = Settings::AddCheckBox(root, Property::Toggle);
    // The parent here is the caption, not the root, so the root still has two children and the
    // slider appears only below the caption.
    auto nested = Settings::AddSlider(*caption, Property::Opacity);
    ASSERT_EQ(root.GetChildren().size(), 2u);
    EXPECT_EQ(root.GetChildren()[0], caption);
    EXPECT_EQ(root.GetChildren()[1], box);
    EXPECT_TRUE(caption->IsLabel());
    // A label is bound to no property: its id is 0 and the text is kept as its value. The check
    // box is the opposite case, with a property and an undefined value.
    EXPECT_EQ(caption->GetProperty(), 0);
    EXPECT_EQ(caption->GetValue().ToString(), "TOGGLE");
    EXPECT_EQ(box->GetControlTypeId(), 503);
    EXPECT_EQ(box->GetProperty(), 0x160000);
    EXPECT_TRUE(box->GetValue().IsUndefined());
    EXPECT_FALSE(box->IsLabel());
    ASSERT_EQ(caption->GetChildren().size(), 1u);
    EXPECT_EQ(caption->GetChildren()[0], nested) << "a nested row belongs to its parent row";
    EXPECT_EQ(nested->GetControlTypeId(), 500);
}

TEST(Settings, BuildersUseTheEditorControlIds)
{
    Settings root;
    struct Case
    {
        Shared<Settings> row;
        int id;
    };
    // The rows share one property id, so the control id is what tells the builders apart.
    const Case cases[] = {
        {Settings::AddValueField(root, 1), 516},
        {Settings::AddTextField(root, 1), 501},
        {Settings::AddSwatchPicker(root, 1), 504},
        {Settings::AddFileField(root, 1), 510},
        {Settings::AddOscAddressField(root, 1), 507},
        {Settings::AddOscAddressWildcardField(root, 1), 526},
        {Settings::AddSizeSlider(root, 1), 505},
        {Settings::AddPaddingSlider(root, 1), 506},
        {Settings::AddStepsSlider(root, 1), 508},
        {Settings::AddPianoSizeSlider(root, 1), 512},
        {Settings::AddDynamicLabel(root, 1), 513},
        {Settings::AddFloatField(root, 1), 528},
        {Settings::AddOscMultiValueField(root, 1), 529},
        {Settings::AddMidiChField(root, 1), 518},
        {Settings::AddMidiCCField(root, 1), 520},
        {Settings::AddMidiNoteField(root, 1), 522},
        {Settings::AddMidiChFieldCombined(root, 1), 519},
        {Settings::AddMidiCCFieldCombined(root, 1), 521},
        {Settings::AddMidiNoteFieldCombined(root, 1), 523},
        {Settings::AddMidiValueField(root, 1), 524},
        {Settings::AddRadioList(root, 1), 514},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.row->GetControlTypeId(), c.id);
    auto row = Settings::AddCheckBox(root, 2, [](Shared<Widget>&) {});
    // The set-up callback is optional, and a row built without one holds an empty function that
    // must be tested before it is called.
    EXPECT_TRUE(row->GetSetup());
    EXPECT_FALSE(Settings::AddCheckBox(root, 2)->GetSetup());
}

TEST(Settings, EqualsComparesKindPropertyClickCaptionAndChildren)
{
    // Each case builds two rows under their own roots; only the first row of
    // each root is compared.
    using Build = std::function<void(Settings&)>;
    // These helpers return a function that runs only after the helper has ended, so they capture
    // their arguments by value. A captured reference would dangle by then.
    auto slider = [](PropertyId p) { return [p](Settings& r) { Settings::AddSlider(r, p); }; };
    auto caption = [](const char* text) { return [text](Settings& r) { Settings::AddLabel(r, text); }; };
    auto clickable = [](bool click) {
        return [click](Settings& r) {
            auto row = Settings::Add(r, TypeId::EditorButton, 0);
            // Two rows get separate function objects, which cannot be compared with each other.
            // What counts is whether a row has an action at all.
            if (click)
                row->SetClickAction([] { return std::function<void()>([] {}); });
        };
    };
    auto withChildren = [](std::vector<int> ids) {
        return [ids](Settings& r) {
            auto row = Settings::AddLabel(r, "KEYS");
            for (int id : ids)
                Settings::Add(*row, id, Property::Columns);
        };
    };
    struct Case
    {
        const char* name;
        Build a, b;
        bool equal;
    };
    // For a label the value is the visible caption and is compared. For other rows it is ignored,
    // so 1.0 and 2.0 count as equal, and so does a missing set-up callback.
    const Case cases[] = {
        {"same control and property", slider(Property::Opacity), slider(Property::Opacity), true},
        {"another property", slider(Property::Opacity), slider(Property::Value), false},
        {"another control", slider(Property::Opacity), [](Settings& r) { Settings::AddCheckBox(r, Property::Opacity); },
         false},
        {"same caption", caption("SLIDER"), caption("SLIDER"), true},
        {"another caption", caption("SLIDER"), caption("BUTTON"), false},
        {"both with a click action", clickable(true), clickable(true), true},
        {"a click action on one side", clickable(true), clickable(false), false},
        {"equal children in order", withChildren({512, 513}), withChildren({512, 513}), true},
        {"children in another order", withChildren({512, 513}), withChildren({513, 512}), false},
        {"fewer children", withChildren({512, 513}), withChildren({512}), false},
        {"set-up callbacks do not count", [](Settings& r) { Settings::AddRadioList(r, 1, [](Shared<Widget>&) {}); },
         [](Settings& r) { Settings::AddRadioList(r, 1); }, true},
        {"values of non-label rows do not count", [](Settings& r) { Settings::Add(r, 500, 1, Xli::Value(1.0)); },
         [](Settings& r) { Settings::Add(r, 500, 1, Xli::Value(2.0)); }, true},
    };
    for (const Case& c : cases)
    {
        // Fresh roots in each pass make sure that index 0 is the row of this case and not one left
        // by the case before.
        Settings ra, rb;
        c.a(ra);
        c.b(rb);
        EXPECT_EQ(Settings::Equals(*ra.GetChildren()[0], *rb.GetChildren()[0]), c.equal) << c.name;
        // Swapping the sides catches a comparison that walks the children of one row only: {512}
        // against {512, 513} would look equal from the shorter side.
        EXPECT_EQ(Settings::Equals(*rb.GetChildren()[0], *ra.GetChildren()[0]), c.equal) << c.name << " (swapped)";
    }
}

TEST(Settings, CopyRowSharesTheChildRowsAndRemovingOneLeavesTheOriginal)
{
    Settings root;
    Settings::AddLabel(root, "A");
    Settings::AddLabel(root, "B");
    // The copy has a child list of its own that refers to the same rows. Removing an entry
    // shortens that list alone, so the root keeps both rows.
    Shared<Settings> copy = root.CopyRow();
    copy->RemoveChildAt(0);
    copy->RemoveChildAt(5); // no such row: nothing
    ASSERT_EQ(copy->GetChildren().size(), 1u);
    EXPECT_EQ(copy->GetChildren()[0]->GetValue().ToString(), "B");
    EXPECT_EQ(root.GetChildren().size(), 2u);
}
