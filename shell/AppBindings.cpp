#include "shell/AppBindings.h"

#include "core/ClassRegistry.h"
#include "core/Resource.h"
#include "core/UserConfig.h"
#include "controls/Button.h"
#include "controls/PlayableControls.h"
#include "messaging/Midi.h"
#include "messaging/Osc.h"
#include "widgets/Project.h"
#include "widgets/WidgetClasses.h"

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
        if (Resources::IsInitialized())
            Resources::Shutdown();
    }

    void SubsystemServices::BuildGlyphAtlases() {}

    void SubsystemServices::ReleaseVideoSources() {}

    void SubsystemServices::RegisterSerializableClasses()
    {
        RegisterCoreClasses();
        RegisterProjectClass();
        RegisterWidgetClasses();
        Editable::RegisterPlayableControlClasses();
        Editable::RegisterContainerClasses();
        UserConfig::Instance()->Load();
        Midi::Get()->Reopen();
    }

    void SubsystemServices::DispatchOscPackets(int endpoint) { Osc::Get(endpoint)->DispatchPackets(); }

    void SubsystemServices::DisconnectOsc(int endpoint) { Osc::Get(endpoint)->Disconnect(); }

    void SubsystemServices::DispatchMidiEvents() { Midi::Get()->DispatchEvents(); }

    void SubsystemServices::Exit(int code) { std::exit(code); }
}
