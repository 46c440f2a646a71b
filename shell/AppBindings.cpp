#include "shell/AppBindings.h"

#include "editor/PaletteEditorPanel.h"
#include "editor/SettingsPopup.h"
#include "editor/SystemMenu.h"
#include "editor/WidgetPalette.h"
#include "editor/WidgetProperties.h"
#include "editor/WorkSpaceSwitcher.h"

#include "controls/NDISource.h"
#include "core/ClassRegistry.h"
#include "core/Resource.h"
#include "core/UserConfig.h"
#include "editor/ClassTable.h"
#include "editor/PanelManager.h"
#include "messaging/Midi.h"
#include "messaging/Osc.h"
#include "render/BlurBuffer.h"
#include "render/GLFont.h"
#include "render/SharedAssets.h"
#include "render/TextRenderer.h"
#include "platform/os/Platform.h"
#include "shell/Window.h"
#include "widgets/Project.h"
#include "widgets/ProjectFile.h"

#include <cstdlib>

namespace Vantel
{
    void UserConfigSettings::Save() { UserConfig::Instance()->Save(); }

    void UserConfigSettings::BeforeExit() { UserConfig::Instance()->BeforeExit(); }

    std::string UserConfigSettings::GetProjectFileName() const { return UserConfig::Instance()->project_filename; }

    void UserConfigSettings::SetPresentationMode(bool on) { UserConfig::Instance()->show = on; }

    void UserConfigSettings::SetLoading(bool on) { UserConfig::Instance()->loading = on; }

    float UserConfigSettings::GetUiScaleFactor() const { return UserConfig::Instance()->GetUiScaleFactor(); }

    void SubsystemServices::InitResources(const std::string& dataFolder) { Resources::Init(dataFolder); }

    void SubsystemServices::ShutdownResources()
    {
        // The project is gone: what the registries still hold nobody uses.
        SharedTextures().Clear();
        SharedShaders().Clear();
        ReleaseBlurBuffer();
        if (Resources::IsInitialized())
            Resources::Shutdown();
    }

    void SubsystemServices::BuildGlyphAtlases()
    {
        if (Resources::IsInitialized())
            TextRenderer::Instance().BuildGlyphAtlases();
    }

    bool SubsystemServices::BuildGlyphAtlasesStep()
    {
        return !Resources::IsInitialized() || TextRenderer::Instance().BuildGlyphAtlasesStep();
    }

    void SubsystemServices::ReleaseVideoSources() { Editable::ReleaseAllNDISources(); }

    void SubsystemServices::RegisterSerializableClasses()
    {
        // Glyphs are cached under the user data folder; a cache folder that
        // cannot be made is reported and ends the run, as nothing could draw
        // text. The text renderer and its fonts are made here, so that this
        // happens before any project opens or endpoint connects (the pasteboard
        // is there already: the in-process one, or the one the front end installed).
        FontAtlasCache::Instance().SetOptions(
            {GetUserDataFolder(), [this](const Xli::String& title, const Xli::String& text) {
                 MessageBox(GetMainWindow(), title, text, MessageBoxKind::Ok);
                 Exit(-1);
             }});
        TextRenderer::Instance().LoadFonts();
        RegisterClasses();
        InstallPanelManager();
        InstallSystemMenu();
        InstallWidgetPalette();
        InstallWidgetProperties();
        InstallWorkSpaceSwitcher();
        InstallPaletteEditorPanel(ToggleFullScreen);
        InstallSettingsPopup();
        UserConfig::Instance()->Load();
        Midi::Get()->Reopen();
    }

    void SubsystemServices::DispatchOscPackets(int endpoint) { Osc::Get(endpoint)->DispatchPackets(); }

    void SubsystemServices::DisconnectOsc(int endpoint) { Osc::Get(endpoint)->Disconnect(); }

    void SubsystemServices::DispatchMidiEvents() { Midi::Get()->DispatchEvents(); }

    void SubsystemServices::ReleaseProject() { CloseProject(); }

    void SubsystemServices::Exit(int code) { std::exit(code); }
}
