// The built-in demonstration project: it loads whole, lays out 1920 x 1035
// units over 32 workspaces, has no file name, and a damaged text is refused.

#include "controls/Button.h"
#include "controls/DemoProject.h"
#include "controls/XYPad.h"
#include "tests/widgets/ProjectSupport.h"

#include <map>

using namespace VantelTest;

namespace
{
    class DemoProjectTest : public ProjectTest
    {
    protected:
        void SetUp() override { ProjectTest::SetUp(); }
    };
}

TEST_F(DemoProjectTest, LoadsEveryWidgetOfEveryWorkspace)
{
    // Asserted, not expected: the lines below dereference the current project and its page
    // manager.
    ASSERT_TRUE(LoadDefaultProject());
    EXPECT_TRUE(ui_.Prompts().empty());
    EXPECT_TRUE(UserConfig::Instance()->project_filename.empty());
    EXPECT_FALSE(UserConfig::Instance()->unsaved);
    EXPECT_EQ(Project::GetCurrent()->GetRootBounds(), Rect(0, 0, 1920, 1035));
    ASSERT_EQ(Manager()->GetPages().size(), 32u);
    EXPECT_EQ(Manager()->GetCurrentIndex(), 0);

    // Every node of a registered class became a widget of its page.
    const Xli::Value file = Xli::Json::Parse(GetDemoProjectText());
    // The root's first child holds the pages in file order, so index i here is also the index
    // GetPage takes.
    const Xli::Value& pages = file["root"]["children"][0]["children"];
    ASSERT_EQ(pages.Count(), 32);
    std::map<int, int> kinds;
    for (int i = 0; i < 32; ++i)
    {
        int expected = 0;
        for (const Xli::Value& w : pages[i]["children"].Items())
        {
            const int type = w["type"].ToInt();
            // Tallied from the file, registered or not; operator[] starts an unseen type at 0, so
            // the last loop can look up a type that never occurs.
            kinds[type]++;
            // The comparison adds 1 or 0: five nodes with one of an unregistered type give 4, the
            // child count the page must have.
            expected += FactoryRegistry::Instance().Find(type) != nullptr;
        }
        EXPECT_EQ(Manager()->GetPage(i)->GetChildCount(), expected) << "page " << i + 1;
        EXPECT_GT(pages[i]["children"].Count(), 0) << "page " << i + 1;
    }
    // Labels, buttons, containers, sliders, dials, XY pads, keys and matrices.
    for (int type : {324, 320, 327, 321, 322, 323, 330, 325, 326})
        EXPECT_GT(kinds[type], 0) << "type " << type;
}

TEST_F(DemoProjectTest, EveryPadSendsBothAxesAndItsTouchOnAddressesOfTheirOwn)
{
    ASSERT_TRUE(LoadDefaultProject());
    int pads = 0;
    for (int i = 0; i < 32; ++i)
        for (auto& child : Manager()->GetPage(i)->GetChildren())
        {
            // Only direct children of a page are looked at; a pad nested in another widget is not
            // reached.
            auto* pad = dynamic_cast<Editable::Pad*>(child.Get());
            if (!pad)
                continue;
            ++pads;
            const std::string x = pad->GetPropertyText(Property::OscAddress);
            const std::string y = pad->GetPropertyText(Property::OscAddress, 1);
            const std::string touched = pad->GetPropertyText(Property::OscAddress, 2);
            EXPECT_FALSE(x.empty() || y.empty() || touched.empty()) << "page " << i + 1;
            // The three addresses are compared within one pad; two pads with the same address
            // would still pass.
            EXPECT_TRUE(x != y && y != touched && x != touched) << "page " << i + 1 << ": " << x;
        }
    // Without a pad the loop checks nothing, so an empty search has to fail here.
    EXPECT_GT(pads, 0);
}

TEST_F(DemoProjectTest, SavingTheDemonstrationAsksForAFileName)
{
    ASSERT_TRUE(LoadDefaultProject());
    UserConfig::Instance()->unsaved = true;
    // The queued answer is no file name, as when the dialog is cancelled, so the save must report
    // false.
    ui_.QueueDialog(ScriptedPlatformUi::DialogKind::Save, std::nullopt);
    EXPECT_FALSE(SaveProject());
    ASSERT_EQ(ui_.Dialogs().size(), 1u);
    EXPECT_EQ(ui_.Dialogs()[0].Options.FileName, "NewUI.plt");
}

TEST(DemoProjectText, ADamagedTextIsRefused)
{
    const std::string text = GetDemoProjectText();
    // Asserted first because the check point positions index into a text of this length.
    ASSERT_EQ(text.size(), DemoProjectText::Length);
    EXPECT_TRUE(IsDemoProjectIntact(text));
    EXPECT_FALSE(IsDemoProjectIntact(text.substr(0, text.size() - 1)));
    EXPECT_FALSE(IsDemoProjectIntact(text + " "));
    for (int i = 0; i < DemoProjectText::CheckPointCount; ++i)
    {
        // A fresh copy each round, so exactly one character differs from the intact text.
        std::string changed = text;
        char& c = changed[DemoProjectText::CheckPoints[i].position];
        // Always a real change: 'x' becomes 'y' and any other character becomes 'x'.
        c = c == 'x' ? 'y' : 'x';
        EXPECT_FALSE(IsDemoProjectIntact(changed)) << "check point " << i;
    }
}
