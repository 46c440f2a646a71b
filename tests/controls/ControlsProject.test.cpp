// A project holding every playable control, with settings away from the
// defaults and values set by play, saved to a file and reopened: the
// reopened project writes the same text.

#include "controls/Dial.h"
#include "controls/Label.h"
#include "controls/Matrix.h"
#include "controls/Piano.h"
#include "controls/Slider.h"
#include "controls/XYPad.h"
#include "tests/widgets/ProjectSupport.h"

using namespace VantelTest;
namespace E = Vantel::Editable;

namespace
{
    // Builds a project with one of each playable control, gives them settings and values, and
    // takes it through save, load and save again. Comparing texts covers every written property
    // without listing them, while checks on type ids and on one grid's values make sure the
    // controls were written at all and came back as live widgets. StartNewProject has to come
    // before Add, which puts widgets on the active workspace.
    class ControlsProject : public ProjectTest
    {
    protected:
        void SetUp() override { ProjectTest::SetUp(); }

        template <typename T>
        Shared<T> Add(float x, float y, float w, float h)
        {
            WorkSpace& page = *Manager()->GetActiveWorkSpace();
            auto widget = New<T>();
            widget->SetBounds(Rect(x, y, x + w, y + h));
            widget->SetParent(&page);
            page.AddChild(widget);
            return widget;
        }
    };
}

TEST_F(ControlsProject, EveryControlReopensToTheSameText)
{
    StartNewProject();
    auto slider = Add<E::Slider>(0, 0, 60, 200);
    slider->SetProperty(Property::Horizontal, Xli::Value(true));
    slider->SetProperty(Property::ReturnToEnabled, Xli::Value(true));
    // Values such as 0.3 have no exact binary form, so they also test that numbers survive writing
    // and reading.
    slider->SetProperty(Property::Value, Xli::Value(0.3));
    auto dial = Add<E::Dial>(100, 0, 100, 100);
    dial->SetProperty(Property::Circular, Xli::Value(false));
    dial->SetProperty(Property::Value, Xli::Value(0.8));
    auto pad = Add<E::Pad>(200, 0, 150, 150);
    // The low bits of the property id pick one of several addresses, here the second.
    pad->SetProperty(Property::OscAddress | 1, Xli::Value("/pad/y"));
    pad->SetProperty(E::Pad::Y, Xli::Value(0.1));
    auto label = Add<E::Label>(400, 0, 100, 40);
    label->SetProperty(Property::Value, Xli::Value(12.5));
    label->SetProperty(Property::Border, Xli::Value(false));
    auto sliders = Add<E::MatrixOfSliders>(0, 300, 200, 100);
    sliders->SetProperty(Property::Columns, Xli::Value(int32_t(6)));
    sliders->SetProperty(Property::OscAddress, Xli::Value("/s/#/v"));
    // The counts are set before a cell is reached, so the value lands in the grid that gets saved.
    sliders->GetCell(0, 4).SetProperty(Property::Value, Xli::Value(0.9));
    auto buttons = Add<E::MatrixOfButtons>(300, 300, 200, 200);
    buttons->SetProperty(Property::Rows, Xli::Value(int32_t(3)));
    buttons->SetProperty(Property::SingleOscAddress, Xli::Value(true));
    buttons->SetProperty(Property::OscAddress, Xli::Value("/b"));
    buttons->SetProperty(Property::Toggle, Xli::Value(true));
    buttons->GetCellNumber(7).SetProperty(Property::Value, Xli::Value(1.0), ChangeSource::User);
    auto piano = Add<E::Piano>(0, 600, 280, 90);
    piano->SetProperty(Property::Columns, Xli::Value(int32_t(12)));
    piano->SetProperty(Property::MidiCh, Xli::Value("3"));
    piano->SetProperty(Property::MidiNote, Xli::Value("48"));

    const std::string path = PathOf("controls.plt");
    ASSERT_TRUE(SaveProjectFile(path));
    const std::string saved = ReadText(path);
    // A control dropped on saving would be missing from both texts and they would still match, so
    // each type id is looked for in the file.
    for (const char* type : {"321", "322", "323", "324", "325", "326", "330"})
        EXPECT_NE(saved.find(std::string("\"type\": ") + type), std::string::npos) << type;

    ASSERT_TRUE(LoadProjectFile(path, false));
    // The file's text is parsed and written again so that both sides have the same layout and only
    // content can differ.
    EXPECT_EQ(ProjectText(), Xli::Json::Write(Xli::Json::Parse(saved)));
    // This overwrites the first file, whose text is already held in saved.
    ASSERT_TRUE(SaveProjectFile(path));
    EXPECT_EQ(ReadText(path), saved) << "saving the reopened project writes the same file";

    // The reopened grids hold the played values.
    WorkSpace& page = *Manager()->GetActiveWorkSpace();
    // The grid is looked up again on the page that is active after loading, because buttons still
    // refers to the widget made before it.
    E::MatrixOfButtons* reopened = nullptr;
    for (int i = 0; i < page.GetChildCount(); ++i)
        if (auto* m = dynamic_cast<E::MatrixOfButtons*>(page.GetChild(i).Get()))
            reopened = m;
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->RowCount(), 3);
    // 1.0 is exact in binary, so plain equality is enough.
    EXPECT_EQ(reopened->GetCellNumber(7).GetProperty(Property::Value).ToDouble(), 1.0);
}
