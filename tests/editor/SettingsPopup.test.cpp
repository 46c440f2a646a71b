// The settings pop-up on the null device, opened from the system menu and
// driven with queued pointer and key events: its sections and tabs, the
// general settings (initial states, typed UI scales, check boxes, the
// transition and its speed), the connection pages (typed ports, PROJECT
// SPECIFIC, SEND BUNDLES, the pages a loaded project rebuilds) and the MIDI
// device lists over a fake MIDI service, with config.cfg in a temporary home.

#include "tests/editor/SettingsSupport.h"
#include "tests/messaging/MidiBackendSupport.h"

#include "editor/ErrorBox.h"
#include "messaging/Midi.h"
#include "widgets/ProjectFile.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace EditorTest;

namespace
{
    // Two destinations and one source.
    std::shared_ptr<test::FakeMidiState> InstallFakeMidi()
    {
        // The backend and the caller share this state, so a test can read which ports the service
        // has open after Install. The ids 11, 22 and 33 are what openOutputId and openInputId hold
        // while that port is open.
        auto state = std::make_shared<test::FakeMidiState>();
        state->destinations = {{"Synth A", 11}, {"Synth B", 22}};
        state->sources = {{"Keys", 33}};
        Midi::Install(std::make_unique<test::FakeMidiBackend>(state));
        return state;
    }

    // Fixture for the tests that need a whole project: the settings pop-up belongs to the current
    // project, so Popup() and Page() must be called again after a project is renewed or loaded.
    class SettingsTest : public SettingsPopupTest
    {
    protected:
        void SetUp() override
        {
            // The fake must be installed before the base SetUp makes the project, because the
            // pop-up's MIDI lists are filled from the devices when it is built.
            midi = InstallFakeMidi();
            SettingsPopupTest::SetUp();
        }

        // The index is the endpoint's, in tab order: 0 is A, 1 is B, up to 4 for E. It is not
        // checked.
        ConnectionSettings& Page(int i) { return *Popup().GetConnections()[i]; }
        UserConfig& Config() { return *UserConfig::Instance(); }

        std::shared_ptr<test::FakeMidiState> midi;
    };

    // Gives one flag per page in tab order. Tests compare the whole vector, so a second page left
    // showing fails as surely as the wrong page.
    std::vector<bool> PageVisibility(const Tabs& tabs)
    {
        std::vector<bool> shown;
        for (const Shared<Widget>& page : tabs.GetPages())
            shown.push_back(page->IsVisible());
        return shown;
    }

    std::vector<std::string> Captions(const RadioList& list)
    {
        std::vector<std::string> captions;
        for (int i = 0; i < list.GetOptionCount(); ++i)
            captions.push_back(list.GetLabel(i)->GetText());
        return captions;
    }

    // Returns the ticked option's index, -1 when none is ticked and -2 when several are. With
    // options 0 and 2 ticked the value goes from -1 to 0 to -2, and it stays -2 from there because
    // only -1 can turn into an index.
    int Ticked(const RadioList& list)
    {
        int ticked = -1;
        for (int i = 0; i < list.GetOptionCount(); ++i)
            if (list.GetCheckBox(i)->IsChecked())
                ticked = ticked == -1 ? i : -2;
        return ticked;
    }
}

TEST_F(SettingsTest, SettingsInTheSystemMenuShowsTheCentredPopupWithItsThreeSections)
{
    OpenSettings();
    SettingsPopup& popup = Popup();
    EXPECT_TRUE(Manager().HasChild(&popup));
    const Rect r = popup.GetBounds();
    // Centred in a manager of 1920 x 1035, which puts the pop-up from (435, 330) to (1485, 705).
    EXPECT_EQ(r, Rect::FromPositionSize({(1920 - 1050) / 2.0f, (1035 - 375) / 2.0f}, {1050, 375}));
    EXPECT_EQ(popup.GetBackgroundAlpha(), 1.0f);

    // The sections stand side by side wherever the pop-up is moved.
    popup.SetPosition({100, 50});
    const Widget* sections[] = {popup.GetGeneralSettings().Get(), popup.GetOscTabs().Get(), popup.GetMidiTabs().Get()};
    for (int i = 0; i < 3; ++i)
    {
        // Bounds are relative to the pop-up and stay at x 0, 350 and 700 after the move. Only the
        // screen positions shift, to 100, 450 and 800.
        EXPECT_EQ(sections[i]->GetBounds(), Rect::FromPositionSize({350.0f * i, 0}, {350, 350})) << i;
        EXPECT_EQ(sections[i]->GetScreenRect().x0, 100 + 350.0f * i) << i;
    }
    EXPECT_EQ(popup.GetOscTabs()->GetTitle()->GetText(), "[ OSC SETTINGS ]");
    EXPECT_EQ(popup.GetMidiTabs()->GetTitle()->GetText(), "[ MIDI SETTINGS ]");
}

TEST_F(SettingsTest, TabBarsAndPagesShareTheSectionBelowTheTitle)
{
    struct Case
    {
        const Tabs* tabs;
        std::vector<std::string> names;
        // The buttons split the section's width of 350 evenly: five of 70 or two of 175.
        float buttonWidth;
    };
    OpenSettings();
    for (const Case& c : {Case{Popup().GetOscTabs().Get(), {"A", "B", "C", "D", "E"}, 70},
                          Case{Popup().GetMidiTabs().Get(), {"OUTPUT", "INPUT"}, 175}})
    {
        // The title's height is read from the widget, not fixed here. Title, bar (40) and page
        // together must fill the section's 350, so the page gets 350 - t - 40.
        const float t = c.tabs->GetTitle()->GetBounds().Height();
        const auto& buttons = c.tabs->GetBar()->GetButtons();
        ASSERT_EQ(buttons.size(), c.names.size());
        EXPECT_EQ(c.tabs->GetBar()->GetBounds(), Rect::FromPositionSize({0, t}, {350, 40}));
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            EXPECT_EQ(buttons[i]->GetLabel(), c.names[i]);
            EXPECT_FLOAT_EQ(buttons[i]->GetBounds().Width(), c.buttonWidth) << c.names[i];
            EXPECT_FLOAT_EQ(buttons[i]->GetBounds().x0, c.buttonWidth * i) << c.names[i];
            EXPECT_EQ(c.tabs->GetPages()[i]->GetBounds(), Rect::FromPositionSize({0, t + 40}, {350, 350 - t - 40}));
        }
        // An opened section starts on its first tab, with the other pages hidden.
        std::vector<bool> firstOnly(buttons.size(), false);
        firstOnly[0] = true;
        EXPECT_EQ(PageVisibility(*c.tabs), firstOnly) << c.names[0];
    }
}

TEST_F(SettingsTest, ChoosingATabShowsItsPageOnly)
{
    OpenSettings();
    const Tabs& osc = *Popup().GetOscTabs();
    TapCentre(*osc.GetBar()->GetButtons()[2]);
    EXPECT_EQ(PageVisibility(osc), (std::vector<bool>{false, false, true, false, false}));
    // The visibility flags alone would pass with the pages in the wrong order, so this ties tab C
    // to the page of endpoint 2.
    EXPECT_EQ(osc.GetPages()[2].Get(), &Page(2));
    // A second tap must not act as a toggle: the page stays shown and no other one appears.
    TapCentre(*osc.GetBar()->GetButtons()[2]); // the lit tab
    EXPECT_EQ(PageVisibility(osc), (std::vector<bool>{false, false, true, false, false}));

    const Tabs& midiTabs = *Popup().GetMidiTabs();
    TapCentre(*midiTabs.GetBar()->GetButtons()[1]);
    EXPECT_EQ(PageVisibility(midiTabs), (std::vector<bool>{false, true}));
    EXPECT_EQ(midiTabs.GetPages()[1].Get(), Popup().GetInputList().Get());
    EXPECT_TRUE(Popup().IsVisible()) << "taps inside keep the pop-up";
}

TEST_F(SettingsTest, APressOutsideTheFocusedPopupHidesItAtOnce)
{
    OpenSettings();
    // The pop-up hides on a change of focus, so the focus has to be inside it before the press
    // outside can take it away.
    TapCentre(*Popup().GetGeneralSettings()); // the focus goes into the pop-up
    ASSERT_TRUE(Popup().IsVisible());
    TapAt({1900, 900});
    EXPECT_FALSE(Popup().GetVisibleFlag());
    // Together with the cleared flag this tells a hide at once from a fade that is still running.
    EXPECT_FALSE(Popup().IsHiding());
}

// ---- general settings ----

TEST_F(SettingsTest, GeneralSettingsMirrorTheSettingsRecordAndBuildingWritesNothing)
{
    struct Case
    {
        bool confirmDelete, confirmQuit, swipe, glow;
        // Without an entry the field shows 100, as in the first case.
        std::optional<int> scale; // the current project's entry
        int transition;
        float speed;
        const char* shownScale;
        // The list's caption for the stored number: 400 is INSTANT, 401 CONSTRUCT and 402 1995.
        const char* shownTransition;
    };
    const Case cases[] = {
        {true, true, true, true, std::nullopt, 400, 0.25f, "100", "INSTANT"},
        {false, false, false, false, 150, 402, 1.0f, "150", "1995"},
        {true, false, true, false, 10, 401, 0.0f, "10", "CONSTRUCT"},
        // A transition no list entry has shows the default.
        {false, true, false, true, 1000, 999, 0.5f, "1000", "CONSTRUCT"},
    };
    const std::string path = GetConfigFilePath();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shownScale);
        UserConfig& config = Config();
        config.confirm_widget_delete = c.confirmDelete;
        config.confirm_quit = c.confirmQuit;
        config.swipe_to_change = c.swipe;
        config.glow = c.glow;
        // A fresh object drops the entry of the case before, so a case without a scale really has
        // none.
        config.ui_scales = Xli::Value::MakeOrderedObject();
        if (c.scale)
            config.ui_scales.Set(config.GetProjectFilename(), Xli::Value(int32_t(*c.scale)));
        config.transition = c.transition;
        config.transition_speed = c.speed;
        // With the file gone, a write made while the pop-up is built would bring it back, which
        // the check for its existence below catches.
        VantelTest::fs::remove(path);

        // The project's own pop-up was built in SetUp from the earlier values, so each case builds
        // another one from the values just set.
        auto popup = New<SettingsPopup>();
        const GeneralSettings& g = *popup->GetGeneralSettings();
        EXPECT_EQ(g.GetConfirmDelete()->IsChecked(), c.confirmDelete);
        EXPECT_EQ(g.GetConfirmQuit()->IsChecked(), c.confirmQuit);
        EXPECT_EQ(g.GetSwipe()->IsChecked(), c.swipe);
        EXPECT_EQ(g.GetGlow()->IsChecked(), c.glow);
        EXPECT_EQ(g.GetUiScaleField()->GetText(), c.shownScale);
        EXPECT_EQ(g.GetTransitionList()->GetValue().ToString(), c.shownTransition);
        EXPECT_FLOAT_EQ(g.GetSpeedSlider()->GetValue().ToFloat(), c.speed);
        EXPECT_FALSE(VantelTest::fs::exists(path));
        // Showing the default for an unknown transition must not store it: in the last case the
        // list shows CONSTRUCT while the record keeps 999.
        EXPECT_EQ(config.transition, c.transition);
    }
}

TEST_F(SettingsTest, GeneralSettingsLayout)
{
    const GeneralSettings& g = *Popup().GetGeneralSettings();
    EXPECT_EQ(g.GetBounds().Size(), glm::vec2(350, 350));
    const Rect field = g.GetUiScaleField()->GetBounds();
    EXPECT_EQ(field.y0, 68);
    EXPECT_EQ(field.y1, 98);
    EXPECT_EQ(field.x1, 350 - 25 - 5);
    const CheckBox* boxes[] = {g.GetConfirmDelete().Get(), g.GetConfirmQuit().Get(), g.GetSwipe().Get(),
                               g.GetGlow().Get()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(boxes[i]->GetBounds().Position(), glm::vec2(5, 95 + 30 * i)) << i;
    const Rect list = g.GetTransitionList()->GetBounds();
    EXPECT_EQ(list.Position(), glm::vec2(5, 245));
    EXPECT_EQ(Captions(*g.GetTransitionList()), (std::vector<std::string>{"INSTANT", "CONSTRUCT", "1995"}));
    const Rect slider = g.GetSpeedSlider()->GetBounds();
    // The slider starts at the list's bottom edge cut to a whole number, since the list's height
    // may have a fraction: a height of 75.6 would give 320, not 320.6.
    EXPECT_EQ(slider.y0, std::trunc(245 + list.Height()));
    EXPECT_EQ(slider.Height(), 30);
    EXPECT_EQ(slider.x1, 345);
}

TEST_F(SettingsTest, TypedUiScalesAreClampedAndNonNumbersChangeNothing)
{
    struct Case
    {
        const char* typed;
        // 100 is the default and is kept as no entry at all, so typing it removes the project's
        // entry.
        std::optional<int> stored; // the project's entry in config.cfg; none: removed
    };
    // The range is 10 to 1000: 5 is raised and 100000 lowered. 4294967396 is 2^32 + 100, so
    // keeping its low 32 bits would give 100 and remove the entry instead of storing 1000.
    const Case cases[] = {
        {"150", 150},
        {"100", std::nullopt},
        {"5", 10},
        {"abc", 250},
        {"", 250},
        {"100000", 1000},
        // Too long for a 32-bit integer: the largest scale, not a wrapped one.
        {"4294967396", 1000},
    };
    OpenSettings();
    const TextField& field = *Popup().GetGeneralSettings()->GetUiScaleField();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        // Each case starts from 250, so the 250 expected for "abc" and for an empty field shows
        // that nothing changed, and not that an earlier case left its value.
        Config().SetProjectUiScale(250);
        TypeInto(field, c.typed);
        EXPECT_EQ(field.GetText(), c.typed) << "the field keeps what was typed";
        Xli::Value entry;
        const bool present = ConfigFile()["ui_scales"].TryGetValue(Config().GetProjectFilename(), entry);
        EXPECT_EQ(present, c.stored.has_value());
        if (c.stored)
        {
            EXPECT_EQ(entry.ToInt(), *c.stored);
            EXPECT_EQ(Config().GetProjectUiScale(), *c.stored);
        }
        // The scale is a setting of the application, kept in config.cfg, so changing it leaves the
        // project with nothing to save.
        EXPECT_FALSE(Config().unsaved);
    }
}

TEST(SettingsUiScale, TypedTextIsReadAsTheKitReadsIntegersButSaturates)
{
    EditorTest::StartResources();
    // Leading blanks are skipped and reading stops at the first character that is no digit, so "
    // 120%" gives 120, while "%120" and "-" have no digits to read and give nothing. Numbers too
    // long for an integer end at the limit on their own side, 1000 or 10.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {" 120%", 120},
        {"12abc", 12},
        {"%120", std::nullopt},
        {"-", std::nullopt},
        {"4294967396", 1000},
        {"99999999999999999999999", 1000},
        {"-99999999999999999999999", 10},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GeneralSettings::ReadUiScale(text), expected) << text;
}

TEST_F(SettingsTest, EachCheckBoxWritesItsFieldToConfigCfgAtOnce)
{
    OpenSettings();
    const GeneralSettings& g = *Popup().GetGeneralSettings();
    const std::pair<const char*, const CheckBox*> cases[] = {
        {"confirm_widget_delete", g.GetConfirmDelete().Get()},
        {"confirm_quit", g.GetConfirmQuit().Get()},
        {"swipe_to_change", g.GetSwipe().Get()},
        {"glow", g.GetGlow().Get()},
    };
    for (const auto& [key, box] : cases)
    {
        SCOPED_TRACE(key);
        // The starting state is read, not assumed, so the test holds whatever each setting's
        // default is.
        const bool before = box->IsChecked();
        TapCentre(*box);
        EXPECT_EQ(box->IsChecked(), !before);
        // The file is read back after each tap, before the next box is touched, so a write put off
        // until later would fail here.
        EXPECT_EQ(ConfigFile()[key].ToBool(), !before);
    }
}

TEST_F(SettingsTest, Choosing1995RemakesEveryTransitionWhileConfigCfgKeepsTheOldOne)
{
    // Saving 401 first gives the file a known old value, which tells the file's copy from the
    // record's after the choice.
    Config().transition = 401;
    Config().Save();
    OpenSettings();
    const GeneralSettings& g = *Popup().GetGeneralSettings();
    // Option 2 is "1995", transition 402.
    TapCentre(*g.GetTransitionList()->GetCheckBox(2));
    EXPECT_EQ(Ticked(*g.GetTransitionList()), 2);
    EXPECT_EQ(Config().transition, 402);
    // A chosen transition changes the record in memory and the live transitions, but does not
    // write config.cfg, unlike the check boxes.
    EXPECT_EQ(ConfigFile()["transition"].ToInt(), 401);

    WorkSpaceManager& manager = *WorkSpaceManager::Instance();
    std::vector<WorkSpace*> pages;
    for (const Shared<WorkSpace>& page : manager.GetPages())
        pages.push_back(page.Get());
    // The overlay is not among GetPages, yet its transitions must be remade too. It is the 33rd
    // entry, after 32 pages.
    pages.push_back(manager.GetOverlay().Get());
    ASSERT_EQ(pages.size(), 33u);
    for (WorkSpace* page : pages)
        for (int slot = 0; slot < TransitionSlot::Count; ++slot)
            ASSERT_EQ(page->GetTransition(slot)->GetTypeId(), 402) << slot;

    // The speed slider stores without writing the file.
    const Rect s = g.GetSpeedSlider()->GetScreenRect();
    TapAt({s.x1 - 5, (s.y0 + s.y1) / 2}); // the right dead end
    EXPECT_FLOAT_EQ(Config().transition_speed, 1.0f);
    // The file still has the speed it held before the tap, while the record already has 1.0.
    EXPECT_DOUBLE_EQ(ConfigFile()["transition_speed"].ToDouble(), 0.5);
    EXPECT_FALSE(Config().unsaved);
}

// ---- connection pages ----

TEST_F(SettingsTest, TypedPortsAreStoredUnderTheEndpointsKeyAndMarkTheProjectUnsaved)
{
    struct Case
    {
        const char* typed;
        int port;
    };
    // A port is digits only, at most 65535, and anything else is stored as 0. Leading zeros are
    // accepted in "00080" but not in the six characters of "000080". 4294967297 is 2^32 + 1, which
    // must give 0 and not wrap round to port 1.
    const Case cases[] = {
        {"9000", 9000}, {"65535", 65535}, {"70000", 0},      {"90a0", 0},
        {"", 0},        {"00080", 80},    {"4294967297", 0}, {"000080", 0},
    };
    OpenSettings();
    TapCentre(*Popup().GetOscTabs()->GetBar()->GetButtons()[1]);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        // Values that no case expects, so a stored 0 must come from this commit. The unsaved flag
        // is cleared for the same reason: each case has to set it again.
        Config().network_port[1] = 1234;
        Config().network_listen_port[1] = 1235;
        Config().unsaved = false;
        TypeInto(*Page(1).GetSendPort(), c.typed);
        TypeInto(*Page(1).GetListenPort(), c.typed);
        EXPECT_EQ(ConnectionSettings::ReadPort(c.typed), c.port);
        EXPECT_EQ(ConfigFile()["network_port__B"].ToInt(), c.port);
        EXPECT_EQ(ConfigFile()["network_listen_port__B"].ToInt(), c.port);
        EXPECT_EQ(Config().network_port[0], 0) << "endpoint A untouched";
        // The field keeps the typed text even when the stored port is 0, so the user can correct
        // it.
        EXPECT_EQ(Page(1).GetSendPort()->GetText(), c.typed);
        EXPECT_TRUE(Config().unsaved);
    }
}

TEST_F(SettingsTest, ACommittedInvalidPortIsReportedByTheErrorBox)
{
    Config().network_address[1] = "127.0.0.1";
    OpenSettings();
    TapCentre(*Popup().GetOscTabs()->GetBar()->GetButtons()[1]);
    TypeInto(*Page(1).GetSendPort(), "90a0");
    // The commit reconnects the endpoint with port 0. Equality with the single flag also shows
    // that no other error was raised.
    EXPECT_EQ(Osc::Get(1)->GetErrorState().flags, Osc::ErrorInvalidPort);
    ErrorBox box;
    box.ReadEndpoints();
    EXPECT_EQ(box.GetLines(), (std::vector<std::string>{"Error: Invalid OSC port specified for [B]."}));
    // Endpoints are reached through a static Get, so the failed connection is ended here and its
    // state is not left to later tests.
    Osc::Get(1)->Disconnect();
}

TEST_F(SettingsTest, ProjectSpecificSwitchesTheSourceWithoutWritingItBack)
{
    Config().network_address[2] = "";
    Config().network_port[2] = 5001;
    Config().network_listen_port[2] = 5000;
    Config().send_bundles[2] = true;
    // The pop-up is built from the values above, as each project's is.
    RenewProject();
    // Taken after RenewProject, which replaces the project: a reference from before would point
    // into the old one.
    Project::Endpoint& own = Project::GetCurrent()->GetEndpoint(2);
    own.address = "";
    // Both ports and the bundles flag differ from the config's, so the three shown values tell
    // which source the page reads.
    own.sendPort = 6001;
    own.listenPort = 6000;
    own.sendBundles = false;
    OpenSettings();
    TapCentre(*Popup().GetOscTabs()->GetBar()->GetButtons()[2]);
    ConnectionSettings& page = Page(2);
    // Reads the controls afresh at each call, so one helper serves before and after each switch.
    auto shown = [&] {
        return std::vector<std::string>{page.GetSendPort()->GetText(), page.GetListenPort()->GetText(),
                                        page.GetSendBundles()->IsChecked() ? "bundles" : "messages"};
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"5001", "5000", "bundles"}));
    // Switching the source refills the fields. If a refill counted as an edit, the project's
    // values would be stored in config.cfg, and comparing the whole text finds that for any key.
    const std::string fileBefore = VantelTest::ReadText(GetConfigFilePath());

    TapCentre(*page.GetProjectSpecific());
    EXPECT_TRUE(Project::GetCurrent()->GetEndpoint(2).projectSpecific);
    EXPECT_EQ(shown(), (std::vector<std::string>{"6001", "6000", "messages"}));
    EXPECT_EQ(Osc::Get(2)->GetSettings().sendPort, 6001) << "reconnected with the project's values";
    EXPECT_TRUE(Config().unsaved);
    EXPECT_EQ(VantelTest::ReadText(GetConfigFilePath()), fileBefore) << "nothing written back";

    // While project specific, typing goes to the project.
    TypeInto(*page.GetSendPort(), "6101");
    EXPECT_EQ(Project::GetCurrent()->GetEndpoint(2).sendPort, 6101);
    EXPECT_EQ(Config().network_port[2], 5001);
    TapCentre(*page.GetSendBundles());
    EXPECT_TRUE(Project::GetCurrent()->GetEndpoint(2).sendBundles);
    EXPECT_EQ(VantelTest::ReadText(GetConfigFilePath()), fileBefore);

    // Switching back shows 5001 and not the 6101 typed meanwhile, since the edits went to the
    // project and left the config's values alone.
    TapCentre(*page.GetProjectSpecific());
    EXPECT_FALSE(Project::GetCurrent()->GetEndpoint(2).projectSpecific);
    EXPECT_EQ(shown(), (std::vector<std::string>{"5001", "5000", "bundles"}));
    EXPECT_EQ(Osc::Get(2)->GetSettings().sendPort, 5001);
}

TEST_F(SettingsTest, SendBundlesIsStoredWithoutReconnecting)
{
    OpenSettings();
    TapCentre(*Popup().GetOscTabs()->GetBar()->GetButtons()[3]);
    // Ports 7 and 8 are given to the endpoint directly and are not stored in the config. A
    // reconnect would replace them with the stored ports, so finding 7 afterwards proves there was
    // none.
    Osc::Get(3)->Connect(OscSettings{"", 7, 8, false});
    Config().unsaved = false;
    TapCentre(*Page(3).GetSendBundles());
    EXPECT_TRUE(Config().send_bundles[3]);
    EXPECT_TRUE(ConfigFile()["send_bundles__D"].ToBool());
    EXPECT_TRUE(Config().unsaved);
    EXPECT_EQ(Osc::Get(3)->GetSettings().sendPort, 7) << "the connection made before stays";
}

TEST_F(SettingsTest, ALoadedProjectsPopupShowsItsOwnEndpointValues)
{
    Project::Endpoint& a = Project::GetCurrent()->GetEndpoint(0);
    a.projectSpecific = true;
    a.address = "";
    a.sendPort = 9100;
    a.listenPort = 9101;
    // The project's text is taken before NewProject replaces the project. The reference a belongs
    // to the old project and must not be used after that.
    const std::string text = VantelTest::ProjectText();
    ASSERT_TRUE(NewProject());
    // A new project starts with the box clear, so the tick found after loading can only come from
    // the loaded text.
    ASSERT_FALSE(Popup().GetConnections()[0]->GetProjectSpecific()->IsChecked());

    ASSERT_TRUE(LoadProjectJson(Xli::Json::Parse(text), PathOf("loaded.plt")));
    // Fetched again after the load, because the loaded project has a pop-up of its own.
    const ConnectionSettings& page = *Popup().GetConnections()[0];
    EXPECT_TRUE(page.GetProjectSpecific()->IsChecked());
    EXPECT_EQ(page.GetSendPort()->GetText(), "9100");
    EXPECT_EQ(page.GetListenPort()->GetText(), "9101");
    EXPECT_FALSE(Config().unsaved) << "building the pages marks nothing";
}

// ---- MIDI lists ----

TEST_F(SettingsTest, MidiListsHoldTheDevicesOfTheirDirectionHeadedByNotFound)
{
    // The pop-up is not opened here: the lists are complete as soon as it is built.
    const SettingsPopup& popup = Popup();
    EXPECT_EQ(Captions(*popup.GetOutputList()->GetList()),
              (std::vector<std::string>{"Not Found/Not Selected", "1: Synth A", "2: Synth B"}));
    EXPECT_EQ(Captions(*popup.GetInputList()->GetList()),
              (std::vector<std::string>{"Not Found/Not Selected", "1: Keys"}));
    EXPECT_EQ(Ticked(*popup.GetOutputList()->GetList()), 0);
    EXPECT_EQ(popup.GetOutputList()->GetDirection(), Midi::Output);
    EXPECT_EQ(popup.GetInputList()->GetDirection(), Midi::Input);
}

TEST_F(SettingsTest, AChoiceStoresTheKeyWritesConfigCfgAndReopensThePort)
{
    OpenSettings();
    const RadioList& out = *Popup().GetOutputList()->GetList();
    TapCentre(*out.GetCheckBox(2));
    // Option 0 is "Not Found/Not Selected", so option i stands for device i - 1: option 2 is
    // device 1, Synth B with id 22.
    const std::string key = Midi::Get()->GetDevices(Midi::Output)[1].key;
    EXPECT_EQ(Config().midi_out_device, key);
    EXPECT_EQ(ConfigFile()["midi_out_device"].ToString(), key);
    EXPECT_EQ(midi->openOutputId, 22u);
    EXPECT_FALSE(Config().unsaved);

    TapCentre(*Popup().GetMidiTabs()->GetBar()->GetButtons()[1]);
    TapCentre(*Popup().GetInputList()->GetList()->GetCheckBox(1));
    EXPECT_EQ(ConfigFile()["midi_in_device"].ToString(), Midi::Get()->GetDevices(Midi::Input)[0].key);
    EXPECT_EQ(midi->openInputId, 33u);
    // Choosing an input reopens the output as well, so the output's stored key must lead back to
    // the same port.
    EXPECT_EQ(midi->openOutputId, 22u) << "both reopened from the stored keys";

    // Choosing the first option stores its text and closes that direction.
    TapCentre(*Popup().GetMidiTabs()->GetBar()->GetButtons()[0]);
    TapCentre(*out.GetCheckBox(0));
    // The caption itself is stored as the key. It matches no device, so the direction is closed,
    // and 0 is the id the fake shows then.
    EXPECT_EQ(ConfigFile()["midi_out_device"].ToString(), "Not Found/Not Selected");
    EXPECT_EQ(midi->openOutputId, 0u);
}

TEST_F(SettingsTest, AStoredKeyThatMatchesNothingTicksNotFoundAndStaysStored)
{
    const std::string gone = "3: Gone |||| 12345";
    Config().midi_out_device = gone;
    // The input gets a key that does match, so the test shows both outcomes side by side: the
    // output falls back to option 0 while the input ticks its device.
    Config().midi_in_device = Midi::Get()->GetDevices(Midi::Input)[0].key;
    // The lists pick their tick when they are built, so the project is renewed after the keys are
    // set.
    RenewProject();
    EXPECT_EQ(Ticked(*Popup().GetOutputList()->GetList()), 0);
    EXPECT_EQ(Ticked(*Popup().GetInputList()->GetList()), 1);
    // The tick on the first option is display only. The key survives, so the device can be matched
    // again when it is back.
    EXPECT_EQ(Config().midi_out_device, gone);
    EXPECT_EQ(ConfigFile()["midi_out_device"].ToString(), gone);
}

TEST(SettingsMidiList, WithoutDevicesOnlyNotFoundIsListedAndTicked)
{
    // There is no project fixture here, so the resources must be started before the list makes its
    // controls.
    StartResources();
    Midi::Install(midi::CreateBackend(midi::Api::None));
    MIDIList list(nullptr, Midi::Output);
    EXPECT_EQ(Captions(*list.GetList()), (std::vector<std::string>{"Not Found/Not Selected"}));
    EXPECT_EQ(Ticked(*list.GetList()), 0);
}

TEST_F(SettingsTest, ScalesReadFromConfigCfgAreBroughtIntoTheSameRange)
{
    // (The JSON reader keeps an integer's low 32 bits, so a file cannot hold a
    // larger number than a typed one.)
    const std::pair<const char*, int> cases[] = {{"100000", 1000}, {"5", 10}, {"-20", 10}, {"150", 150}};
    for (const auto& [stored, expected] : cases)
    {
        SCOPED_TRACE(stored);
        // Writes the scale as a bare JSON number under the project's file name, for example
        // {"ui_scales": {"name": 5}}.
        VantelTest::WriteText(GetConfigFilePath(), std::string("{\"ui_scales\": {\"") +
                                                       std::string(Config().GetProjectFilename()) + "\": " + stored +
                                                       "}}");
        // A separate record is loaded from the file, so the scale held by the running instance
        // cannot make the check pass.
        UserConfig loaded;
        loaded.Load();
        EXPECT_EQ(loaded.GetProjectUiScale(), expected);
        // The same text goes through the reader for typed scales, so both ways in must agree:
        // "-20" gives 10 from the file and from the field.
        EXPECT_EQ(GeneralSettings::ReadUiScale(stored), expected);
    }
}
