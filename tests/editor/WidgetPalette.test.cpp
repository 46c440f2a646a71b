// The widget palette in a project's panel manager, driven by queued pointer
// events in edit mode: its samples in the registry's order, their layout at
// a scale, and drops of a copy onto the active page (placement at any UI
// scale, selection, undo and redo, and the cases that must create nothing).

#include "tests/editor/EditorSupport.h"
#include "tests/editor/PanelSupport.h"

#include "core/ClassRegistry.h"
#include "editor/WidgetPalette.h"
#include "editor/WidgetProperties.h"
#include "widgets/EditableWidget.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;
    using Slot = PanelManager::Slot;

    // Tests take a snapshot of the page's children, act with the pointer, then ask Added what is
    // new, so widgets already on the page do not count. Down, Move and Up queue pointer events and
    // Step runs the frame that takes them.
    class PaletteTest : public EditorTest::EditorProjectTest
    {
    protected:
        void SetUp() override
        {
            EditorTest::StartResources();
            // The panel kinds are static, so whatever an earlier test registered is cleared from
            // each slot first. The two installs must come before the base SetUp, whose project
            // builds its panels from them.
            for (int i = 0; i < PanelManager::SlotCount; ++i)
                PanelManager::SetPanelKind(Slot(i), {});
            InstallWidgetPalette();
            InstallWidgetProperties();
            EditorProjectTest::SetUp();
            // Read here, before edit mode and the settings below can touch the flag, so it shows
            // what building the project and its samples did.
            unsavedAtStart = UserConfig::Instance()->unsaved;
            Root().EnterEditMode();
            // With a grid of one unit, snapping cannot move a dropped widget further than the 1.0
            // the placement checks allow.
            Root().SetGridSize(1);
            Pages().CreateTransitions(TypeId::SimpleTransition);
            // Cleared last, so a flag found set later comes from the test's own actions.
            UserConfig::Instance()->unsaved = false;
            Frame(now + 1.0);
            Frame(now + 1.0); // the samples faded in
        }

        void TearDown() override
        {
            // The project goes first, while its panel kinds are still registered. The kinds
            // outlive the fixture and would otherwise reach the next test.
            EditorProjectTest::TearDown();
            PanelManager::SetPanelKind(Slot::WidgetPalette, {});
            PanelManager::SetPanelKind(Slot::WidgetProperties, {});
        }

        // Starts true, so the check that it is false can pass only if SetUp really read the flag.
        bool unsavedAtStart = true;

        // Two bases each have a Manager(): ProjectTest's holds the pages, EditorProjectTest's the
        // panels. The qualified names pick the right one.
        WorkSpaceManager& Pages() { return *ProjectTest::Manager(); }
        // Looked up on each call, so after SelectWorkSpace it is the new page. A snapshot from the
        // old page no longer fits it.
        WorkSpace& Page() { return *Pages().GetActiveWorkSpace(); }
        WidgetPalette& Palette()
        {
            return *dynamic_cast<WidgetPalette*>(EditorProjectTest::Manager().GetWidgetPalette());
        }

        Widget& Sample(const char* typeName)
        {
            for (const Shared<Widget>& s : Palette().GetSamples())
                if (static_cast<EditableWidget&>(*s).GetTypeName() == typeName)
                    return *s;
            // An unknown name fails the test but still returns a valid reference, so the test can
            // run on. This needs at least one sample in the palette.
            ADD_FAILURE() << "no sample " << typeName;
            return *Palette().GetSamples().front();
        }

        // The sample's centre in the root's units (the panels work in points).
        glm::vec2 CentreOf(Widget& sample)
        {
            // Pointer events are given in root units. With a factor of 1.5, a sample from 96 to
            // 192 points has its centre at 144 points, which is 96 units.
            const Rect r = sample.GetScreenRect();
            return glm::vec2((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2) / UserConfig::Instance()->GetUiScaleFactor();
        }

        // Press on the sample, a move inside the palette, a move onto the
        // page to `to`, release there; a frame after each.
        void DragOut(Widget& sample, glm::vec2 to)
        {
            const glm::vec2 c = CentreOf(sample);
            Down(c.x, c.y);
            Step();
            // This short move already makes the copy, as PaletteDrop checks. The next move carries
            // it to the page.
            Move(c.x + 3, c.y + 2);
            Step();
            Move(to.x, to.y);
            Step();
            Up(to.x, to.y);
            Step();
        }

        // The page's children that are not on it at the start.
        WidgetList Added(const WidgetList& before)
        {
            WidgetList out;
            // A removed child stays in the list until the flush, so those pending removal are
            // skipped. That lets a test check right after Undo, without a frame between.
            for (const Shared<Widget>& child : Page().GetChildren())
                if (std::find(before.begin(), before.end(), child) == before.end() &&
                    !Page().IsPendingRemoval(child.Get()))
                    out.push_back(child);
            return out;
        }
    };
}

TEST_F(PaletteTest, OneDisabledCaptionedSamplePerPlaceableClassInRegistryOrder)
{
    const auto& factories = FactoryRegistry::Instance().GetWidgetFactories();
    const auto& samples = Palette().GetSamples();
    const auto& captions = Palette().GetCaptions();
    ASSERT_EQ(samples.size(), factories.size());
    ASSERT_EQ(captions.size(), samples.size());
    std::vector<std::string> names;
    float x = 5;
    for (size_t i = 0; i < samples.size(); ++i)
    {
        EXPECT_EQ(samples[i]->GetTypeId(), factories[i]->GetTypeId()) << i;
        EXPECT_FALSE(samples[i]->IsEnabled()) << i;
        EXPECT_EQ(samples[i]->GetParent(), &Palette());
        names.push_back(static_cast<EditableWidget&>(*samples[i]).GetTypeName());
        EXPECT_EQ(captions[i]->GetText(), names.back());
        EXPECT_EQ(captions[i]->fontSize, 12.0f);
        EXPECT_EQ(captions[i]->GetBounds().y0, samples[i]->GetBounds().y1);
        EXPECT_EQ(captions[i]->GetBounds().Height(), 15.0f);
        EXPECT_EQ(samples[i]->GetBounds().x0, x) << i;
        // Each sample starts 20 after the right edge of the last: with a side of 64 the left edges
        // are 5, 89 and 173.
        x = samples[i]->GetBounds().x1 + 20;
    }
    // The classes built so far, in the factory order (IMAGE and GLSL take
    // their places before KEYS once registered).
    std::vector<std::string> expected = {"BUTTON", "SLIDER", "DIAL", "PAD", "LABEL", "SLIDERS", "BUTTONS", "NULL"};
    // Ten names are expected without these two and twelve with both. A class that is present must
    // still stand in its right place.
    for (const char* later : {"IMAGE", "GLSL"})
        if (std::find(names.begin(), names.end(), later) != names.end())
            expected.push_back(later);
    expected.push_back("KEYS");
    expected.push_back("NDI");
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Palette().GetFadeTime(), 1.0);
    EXPECT_FALSE(unsavedAtStart) << "making the samples leaves a new project saved";
}

TEST_F(PaletteTest, ReleasingTheProjectWithItsSamplesLeavesNothingUnsaved)
{
    // SetUp cleared the flag, so if it is set after this, releasing the samples set it.
    CloseProject();
    EXPECT_FALSE(UserConfig::Instance()->unsaved);
}

TEST_F(PaletteTest, SetScaleShrinksTheSamplesButNeverGrowsThem)
{
    struct Case
    {
        float scale, side, captionSize;
    };
    // The order matters: 1.5 follows 0.6 and must give the full 64 again, which shows that each
    // scale applies to the original size and not to the last one. 0.6 gives 64 * 0.6 = 38.4 and 12
    // * 0.6 = 7.2; 1.5 is held at 1.
    for (const Case c : {Case{0.6f, 38.4f, 7.2f}, Case{1.5f, 64.0f, 12.0f}, Case{1.0f, 64.0f, 12.0f}})
    {
        Palette().SetScale(c.scale);
        const auto& samples = Palette().GetSamples();
        float x = 5;
        for (size_t i = 0; i < samples.size(); ++i)
        {
            const Rect r = samples[i]->GetBounds();
            EXPECT_NEAR(r.x0, x, 1e-3) << c.scale << " " << i;
            EXPECT_NEAR(r.Width(), c.side, 1e-3) << c.scale; // edges far from 0 round
            EXPECT_NEAR(r.Height(), c.side, 1e-3) << c.scale;
            EXPECT_FLOAT_EQ(Palette().GetCaptions()[i]->fontSize, c.captionSize) << c.scale;
            // The gap shrinks too, but the left margin of 5 does not: at 0.6 the second sample
            // starts at 5 + 38.4 + 12 = 55.4.
            x = r.x1 + 20 * std::min(c.scale, 1.0f);
        }
        // After the loop x includes the gap behind the last sample, and the palette is that wide.
        // The 35 added to the height is not scaled: 99 at full size, 73.4 at 0.6.
        EXPECT_NEAR(Palette().GetBounds().Width(), x, 1e-2);
        EXPECT_FLOAT_EQ(Palette().GetBounds().Height(), c.side + 35);
    }
}

// The parameter goes to SetProjectUiScale. The test then works from the factor it reads back, so
// the same body serves each scale.
class PaletteDrop : public PaletteTest, public ::testing::WithParamInterface<int>
{};

TEST_P(PaletteDrop, ADragOutDropsOneEnabledSelectedCopyThatFollowsThePointer)
{
    UserConfig::Instance()->SetProjectUiScale(GetParam());
    Frame(now + 1.0); // laid out at the scale
    const float s = UserConfig::Instance()->GetUiScaleFactor();
    const WidgetList before = Page().GetChildren();
    Widget& sample = Sample("SLIDER");
    const glm::vec2 press = CentreOf(sample);
    // The copy must keep this distance from the pointer for the whole drag. If the sample is 64
    // units wide, the offset is (-32, -32), and a release at (700, 600) puts the top-left corner
    // at (668, 568), less the page's origin.
    const glm::vec2 offset = sample.GetScreenRect().Position() / s - press; // pointer to top-left
    const glm::vec2 to(700, 600);
    Down(press.x, press.y);
    Step();
    Move(press.x + 3, press.y + 2);
    Step();
    // Made over the sample (within the first move's few units).
    const WidgetList dropped = Added(before);
    ASSERT_EQ(dropped.size(), 1u);
    // The page's rectangle is already in root units, so only the sample's is divided by the
    // factor.
    const glm::vec2 overSample = sample.GetScreenRect().Position() / s - Page().GetScreenRect().Position();
    EXPECT_NEAR(dropped[0]->GetPosition().x, overSample.x, 4.0f) << "at scale " << s;
    EXPECT_NEAR(dropped[0]->GetPosition().y, overSample.y, 4.0f) << "at scale " << s;
    EXPECT_FALSE(dropped[0]->IsEnabled()) << "disabled while it is dragged";
    EXPECT_TRUE(Palette().IsDragging());
    Move(to.x, to.y);
    Step();
    Up(to.x, to.y);
    Step();

    const WidgetList added = Added(before);
    ASSERT_EQ(added.size(), 1u);
    auto& widget = static_cast<EditableWidget&>(*added[0]);
    EXPECT_EQ(widget.GetTypeId(), TypeId::Slider);
    // The size is in page units and stays 64 at each UI scale, even where the sample on screen is
    // larger or smaller.
    EXPECT_EQ(widget.GetSize(), glm::vec2(64, 64));
    const glm::vec2 expected = to + offset - Page().GetScreenRect().Position();
    EXPECT_NEAR(widget.GetPosition().x, expected.x, 1.0f) << "in page units at scale " << s;
    EXPECT_NEAR(widget.GetPosition().y, expected.y, 1.0f);
    EXPECT_TRUE(widget.IsEnabled());
    EXPECT_EQ(Page().GetSelection(), WidgetList({added[0]}));
    EXPECT_FALSE(Palette().IsDragging());
    EXPECT_TRUE(UserConfig::Instance()->unsaved);
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), 1) << "the drop is one step; its move none";
    EXPECT_NE(widget.GetGuid(), static_cast<EditableWidget&>(sample).GetGuid());
    EXPECT_FALSE(sample.IsEnabled());
    // Kept for the comparison after Redo. `widget` stays valid through the undo because `added`
    // shares ownership of it.
    const glm::vec2 placed = widget.GetPosition();

    Page().Undo();
    Step();
    EXPECT_TRUE(Added(before).empty());
    EXPECT_TRUE(Page().GetSelection().empty()) << "the removed widget is no longer selected";
    Page().GetUndoHistory().Redo();
    Step();
    const WidgetList back = Added(before);
    ASSERT_EQ(back.size(), 1u);
    // Redo brings back the same identity, not another copy with a new guid.
    EXPECT_EQ(static_cast<EditableWidget&>(*back[0]).GetGuid(), widget.GetGuid());
    EXPECT_EQ(back[0]->GetPosition(), placed);
    EXPECT_EQ(Page().GetSelection(), back);
}

INSTANTIATE_TEST_SUITE_P(UiScales, PaletteDrop, ::testing::Values(100, 150, 60));

TEST_F(PaletteTest, TwoDropsFromOneSampleHaveTheirOwnGuidsAndUndoRemovesTheSecond)
{
    const WidgetList before = Page().GetChildren();
    DragOut(Sample("BUTTON"), {600, 500});
    DragOut(Sample("BUTTON"), {900, 500});
    const WidgetList added = Added(before);
    ASSERT_EQ(added.size(), 2u);
    // The first drop's guid is kept to tell which of the two is left after the undo.
    const Xli::String first = static_cast<EditableWidget&>(*added[0]).GetGuid();
    EXPECT_NE(first, static_cast<EditableWidget&>(*added[1]).GetGuid());
    Page().Undo();
    Step();
    const WidgetList left = Added(before);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(static_cast<EditableWidget&>(*left[0]).GetGuid(), first);
    // An undo with nothing to find does nothing.
    Page().RemoveChild(left[0]);
    Step();
    Page().Undo();
    EXPECT_TRUE(Added(before).empty());
    EXPECT_TRUE(Page().GetSelection().empty());
    Page().GetUndoHistory().Redo();
    EXPECT_TRUE(Added(before).empty()) << "nothing was taken, so nothing comes back";
}

TEST_F(PaletteTest, GesturesThatCreateNothingAndOneThatCannotLeaveTheFlagSet)
{
    const WidgetList before = Page().GetChildren();
    Widget& sample = Sample("DIAL");
    const glm::vec2 c = CentreOf(sample);

    // Press and release without moving: the sample is selected.
    Down(c.x, c.y);
    Step();
    Up(c.x, c.y);
    Step();
    EXPECT_TRUE(Added(before).empty());
    ASSERT_EQ(Page().GetSelection().size(), 1u);
    // The page's selection can hold a palette sample, although the sample is the palette's child
    // and not the page's.
    EXPECT_EQ(Page().GetSelection()[0].Get(), &sample);

    // A pinned page: nothing drawn, nothing dropped.
    Page().SetPinned(true);
    DragOut(sample, {700, 600});
    EXPECT_TRUE(Added(before).empty());
    // Unpinned again, or the next gesture would create nothing for the wrong reason.
    Page().SetPinned(false);

    // One move inside the palette, then the release there: the copy is
    // made and the release enables it and clears the flag.
    Down(c.x, c.y);
    Step();
    Move(c.x + 2, c.y);
    Step();
    Up(c.x + 2, c.y);
    Step();
    const WidgetList added = Added(before);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(added[0]->IsEnabled());
    EXPECT_FALSE(Palette().IsDragging());

    // During a page switch: nothing.
    Pages().CreateTransitions(TypeId::Construct);
    Pages().SelectWorkSpace(1, ChangeSource::Local);
    ASSERT_FALSE(Page().CanEdit());
    // Page() is now the second page, so it needs its own snapshot; `before` lists the first page's
    // children.
    const WidgetList onSecond = Page().GetChildren();
    // The whole gesture is queued before a single Step, unlike DragOut with its frame after each
    // event, so that it arrives while the switch is under way.
    Down(c.x, c.y);
    Move(c.x + 3, c.y);
    Move(700, 600);
    Up(700, 600);
    Step();
    EXPECT_TRUE(Added(onSecond).empty());
    EXPECT_FALSE(Palette().IsDragging());
}
