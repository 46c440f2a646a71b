// The settings rows the playable controls show in the property panel: the
// rows each adds after the common ones, in order, with their nesting, as
// "caption" or "control:property" entries ("{" and "}" around child rows);
// and the open dialogs the image's and shader view's file fields show.

#include "tests/controls/ControlsSupport.h"

#include "controls/Dial.h"
#include "controls/GLSLSandbox.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Matrix.h"
#include "controls/Piano.h"
#include "controls/Slider.h"
#include "controls/XYPad.h"
#include "editor/FileField.h"
#include "platform/os/Platform.h"

#include <gtest/gtest.h>

using namespace ControlsTest;
namespace E = Vantel::Editable;

// Pins the settings rows that controls expose by turning them into text and comparing it with
// literals, so a changed order, nesting, control type or property id shows up as a text
// difference. Each test first builds a Surface, which registers the classes and sets up the root,
// palette and scripted platform dialogs, and then creates its controls. For file rows, a helper
// builds the row's control, applies the row's setup and browses, so that the dialog options can be
// read back from the script.
TEST(ControlSettings, SliderRows)
{
    Surface s;
    auto slider = New<E::Slider>();
    EXPECT_EQ(RowsFrom(*slider, "504:2f0000"),
              "504:2f0000\n"
              "503:260000 { READ ONLY }\n"
              "OSC ADDRESS { 507:20000 }\n"
              "OSC SOCKET { 503:490000 { A } 503:490001 { B } 503:490002 { C } 503:490003 { D } 503:490004 { E } }\n"
              "EXTRA OSC ARGS { 529:480000 }\n"
              "OSC LOW { 516:3f0000 { HIGH { 516:400000 } } }\n"
              "MIDI CH { 519:230000 { MIDI CC { 521:240000 } MIDI NOTE { 523:250000 } } }\n"
              "503:801a0000 { SMOOTHING }\n"
              "503:80180000 { RETURN TO { 500:180000 } SPEED { 500:1d0000 } }\n"
              "503:80190000 { STEPS { 508:190000 } }\n"
              "503:170000 { BIDIRECTIONAL }\n"
              "503:1b0000 { JUMP TO VALUE }\n"
              "503:1c0000 { HORIZONTAL }\n"
              "503:150000 { CONSTRAINED }\n"
              "503:430000 { SHOW VALUE }\n"
              "FONT SIZE { 525:2e0000 { AUTO SIZE { 503:3b0000 } } }\n"
              "MARGIN { 515:3a0000 }\n"
              "ALIGN { 514:390000 }\n"
              "503:300000 { BOLD }\n");
}

TEST(ControlSettings, DialPadLabelAndGridRows)
{
    Surface s;
    auto dial = New<E::Dial>();
    // An exact comparison runs to the last row, so it also fails when a row is appended. The dial
    // nests steps and bidirectional under its circular row, where the slider has them as rows of
    // their own.
    EXPECT_EQ(RowsFrom(*dial, "503:b0000"),
              "503:b0000 { CIRCULAR 503:80190000 { STEPS { 508:190000 } } 503:170000 { BIDIRECTIONAL } }\n"
              "503:430000 { SHOW VALUE }\n");
    auto pad = New<E::Pad>();
    std::string padRows = RowsFrom(*pad, "OSC SOCKET");
    // Only this stretch is pinned, with its rows directly after one another. Ids are printed in
    // hex, and their low digits tell apart the addresses of one property: 20000 for X, 20002 for
    // touched.
    EXPECT_NE(padRows.find("503:260000 { READ ONLY }\nOSC ADDR TOUCHED { 507:20002 }\n"
                           "OSC TOUCHED OFF { 516:3f0002 { ON { 516:400002 } } }\nOSC ADDR X { 507:20000 }\n"),
              std::string::npos)
        << padRows;
    EXPECT_NE(padRows.find("MIDI CC Y { 521:240001 { VAL Y TOP { 524:460001 { BOTTOM { 524:420001 } } } } }"),
              std::string::npos);
    auto label = New<E::Label>();
    EXPECT_NE(RowsFrom(*label, "TEXT").find("TEXT { 501:10000 }"), std::string::npos);
    EXPECT_NE(RowsFrom(*label, "503:c0000").find("503:c0000 { SHOW BORDER }"), std::string::npos);

    auto buttons = New<E::MatrixOfButtons>();
    EXPECT_NE(RowsFrom(*buttons, "OSC ADDRESS").find("OSC ADDRESS { 526:20000 }"), std::string::npos)
        << "the matrix address keeps '#'";
    // These four must be the last rows. Columns and rows each show two controls, 505 and 513,
    // bound to the same property.
    EXPECT_EQ(RowsFrom(*buttons, "COLUMNS"), "COLUMNS { 505:200000 { 513:200000 } }\n"
                                             "ROWS { 505:210000 { 513:210000 } }\n"
                                             "PADDING { 506:1f0000 }\n"
                                             "503:220000 { RADIO MODE }\n");
    auto piano = New<E::Piano>();
    EXPECT_NE(RowsFrom(*piano, "KEYS").find("KEYS { 512:200000 { 513:200000 } }"), std::string::npos);
}

namespace
{
    // The open dialog the "+" of the row's file field shows (cancelled).
    FileDialogOptions DialogOfRow(Surface& surface, EditableWidget& widget, PropertyId property)
    {
        // Looks just one level down, at the direct children of the top rows, and takes the first
        // file field with this property that has a setup.
        Shared<Settings> settings = widget.ExposeSettings();
        for (const auto& caption : settings->GetChildren())
            for (const auto& row : caption->GetChildren())
                if (row->GetControlTypeId() == TypeId::FileField && row->GetProperty() == property && row->GetSetup())
                {
                    // The control the property panel makes for the row, by its type id.
                    Shared<Widget> control = SharedCast<Widget>(CreateByTypeId(row->GetControlTypeId()));
                    // The setup is what hands the row's dialog options to the field, so it has to
                    // run before Browse.
                    auto* field = dynamic_cast<FileField*>(control.Get());
                    if (!field)
                        return {};
                    row->GetSetup()(control);
                    // The answer is queued before Browse asks for it; nullopt stands for a
                    // cancelled dialog, so no file is chosen.
                    surface.ui.QueueDialog(ScriptedPlatformUi::DialogKind::Open, std::nullopt);
                    field->Browse();
                    return surface.ui.Dialogs().empty() ? FileDialogOptions{} : surface.ui.Dialogs().back().Options;
                }
        // With no matching row the options come back empty, and the caller's title check fails.
        return {};
    }

    std::string Filters(const FileDialogOptions& options)
    {
        // Each filter ends in a space, which is why the expected texts do too.
        std::string out;
        for (const FileFilter& f : options.Filters)
            out += f.Description + " (" + f.Extension + ") ";
        return out;
    }
}

TEST(ControlSettings, ImageAndShaderViewRowsAndTheirOpenDialogs)
{
    Surface s;
    auto image = New<E::Image>();
    EXPECT_EQ(RowsFrom(*image, "FILE"), "FILE { 510:10000 }\n"
                                        "503:2b0000 { NATIVE RES }\n"
                                        "503:2c0000 { KEEP ASPECT }\n"
                                        "BORDER { 500:c0000 }\n");
    const FileDialogOptions picture = DialogOfRow(s, *image, E::Image::File);
    EXPECT_EQ(picture.Title, "Open Image");
    // The combined filter is a single extension string: its first pattern has no '*', while the
    // ones after a semicolon carry their own.
    EXPECT_EQ(Filters(picture), "All Supported Types (.png;*.jpeg;*.jpg) PNG (.png) JPG (.jpg) JPEG (.jpeg) ");

    // The shader view: the common rows, SHADER, then the pad's own rows.
    auto view = New<E::GLSLSandbox>();
    auto pad = New<E::Pad>();
    // The tail is compared with a live pad's rows, so a row added to the pad must appear in the
    // shader view as well.
    EXPECT_EQ(RowsFrom(*view, "SHADER"), "SHADER { 510:310000 }\n" + RowsFrom(*pad, "OSC SOCKET"));
    const FileDialogOptions shader = DialogOfRow(s, *view, Property::Shader);
    EXPECT_EQ(shader.Title, "Open Shader");
    EXPECT_EQ(Filters(shader), "GLSL (.glsl) GLSL (.frag) ");
    EXPECT_EQ(shader.DefaultExtension, ".glsl");
}
