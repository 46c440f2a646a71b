#include "core/Settings.h"

#include <gtest/gtest.h>

using namespace Vantel;

TEST(Settings, RowsKeepTheirOrderAndNesting)
{
    Settings root;
    auto caption = Settings::AddLabel(root, "TOGGLE");
    auto box = Settings::AddCheckBox(root, Property::Toggle);
    auto nested = Settings::AddSlider(*caption, Property::Opacity);
    ASSERT_EQ(root.GetChildren().size(), 2u);
    EXPECT_EQ(root.GetChildren()[0], caption);
    EXPECT_EQ(root.GetChildren()[1], box);
    EXPECT_TRUE(caption->IsLabel());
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
    const Case cases[] = {
        {Settings::AddValueField(root, 1), 516},     {Settings::AddTextField(root, 1), 501},
        {Settings::AddSwatchPicker(root, 1), 504},   {Settings::AddFileField(root, 1), 510},
        {Settings::AddOscAddressField(root, 1), 507}, {Settings::AddOscAddressWildcardField(root, 1), 526},
        {Settings::AddSizeSlider(root, 1), 505},     {Settings::AddPaddingSlider(root, 1), 506},
        {Settings::AddStepsSlider(root, 1), 508},    {Settings::AddPianoSizeSlider(root, 1), 512},
        {Settings::AddDynamicLabel(root, 1), 513},   {Settings::AddFloatField(root, 1), 528},
        {Settings::AddOscMultiValueField(root, 1), 529}, {Settings::AddMidiChField(root, 1), 518},
        {Settings::AddMidiCCField(root, 1), 520},    {Settings::AddMidiNoteField(root, 1), 522},
        {Settings::AddMidiChFieldCombined(root, 1), 519}, {Settings::AddMidiCCFieldCombined(root, 1), 521},
        {Settings::AddMidiNoteFieldCombined(root, 1), 523}, {Settings::AddMidiValueField(root, 1), 524},
        {Settings::AddRadioList(root, 1), 514},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.row->GetControlTypeId(), c.id);
    auto row = Settings::AddCheckBox(root, 2, [](Shared<Widget>&) {});
    EXPECT_TRUE(row->GetSetup());
    EXPECT_FALSE(Settings::AddCheckBox(root, 2)->GetSetup());
}
