#pragma once

// The document: the one current project owns the colour palette, the root
// widget (and through it every workspace and widget), the settings pop-up,
// and its own values for the five OSC endpoints, which replace the user's
// settings for an endpoint marked project specific.
//
// The project file (".plt") is one JSON object; see Project::Serialize.

#include "core/Endpoints.h"
#include "core/Palette.h"
#include "core/SerializableObject.h"
#include "messaging/Osc.h"
#include "widgets/Rect.h"
#include "widgets/RootWidget.h"

#include <array>
#include <functional>

namespace Vantel
{
    class Project : public SerializableObject
    {
    public:
        static constexpr int ClassTypeId = 1;
        static constexpr int EndpointCount = OscEndpointCount;
        static constexpr int CurrentFileVersion = 1;

        // One endpoint's project-specific values.
        struct Endpoint
        {
            bool projectSpecific = false;
            Xli::String address;
            int sendPort = 0;
            int listenPort = 0;
            bool sendBundles = false;
        };

        // A new project with a new palette, an empty root widget and a new
        // settings pop-up; it becomes the current project first.
        Project();
        ~Project() override;

        // The current project, or null. The current project is kept alive
        // until another one becomes current or ReleaseCurrent is called.
        static Project* GetCurrent();
        // Lets go of the current project; none is current afterwards.
        static void ReleaseCurrent();

        // Makes this the current project (again): the root widget, the
        // global palette and the workspace manager that the rest of the
        // program reaches are this project's. The project made current
        // before is released.
        void MakeCurrent();

        int GetClassTypeId() const { return ClassTypeId; }

        RootWidget* GetRoot() const { return root_.Get(); }
        Palette* GetPalette() const { return palette_.Get(); }

        // The panel manager of the editor, stored by the root widget.
        Widget* GetPanelManager() const { return panelManager_.Get(); }
        void SetPanelManager(const Shared<Widget>& manager) { panelManager_ = manager; }

        Widget* GetSettingsPopup() const { return settingsPopup_.Get(); }
        // Makes the settings pop-up visible.
        void ShowSettingsPopup();

        // The editor installs how a settings pop-up is made; without one the
        // project has none.
        static void SetSettingsPopupFactory(std::function<Shared<Widget>()> factory);

        const Endpoint& GetEndpoint(int index) const;
        Endpoint& GetEndpoint(int index);

        // What endpoint `index` connects with: the project's values when it is
        // project specific, else the user's settings.
        OscSettings GetOscSettings(int index) const;

        // The suffix rule of the endpoint keys: the base key for endpoint A,
        // else base + "__" + the letter ("osc_address__B").
        static Xli::String ConnectionKey(const Xli::String& base, int index);

        // Set when a widget is added to any workspace; never cleared.
        bool HasWidgets() const { return hasWidgets_; }
        void SetHasWidgets() { hasWidgets_ = true; }

        Rect GetRootBounds() const { return rootBounds_; }
        void SetRootBounds(const Rect& bounds) { rootBounds_ = bounds; }
        int GetFileVersion() const { return fileVersion_; }

        // The project file's object.
        Xli::Value Serialize() const override;
        // Reads a project file's object. Endpoint values, root bounds and the
        // file version fall back quietly; a broken palette or root throws.
        void Deserialize(const Xli::Value& node) override;

    private:
        struct Detached
        {};
        explicit Project(Detached);
        friend class ProjectFactory;

        // Endpoint A on this machine, every endpoint on its own pair of
        // ports (7001/7000 for A, 8001/8000 for B, and so on).
        static std::array<Endpoint, EndpointCount> DefaultEndpoints();
        void CreateParts();
        void ReadEndpoint(const Xli::Value& node, int index);
        void InstallRoot(const Shared<RootWidget>& root);

        Shared<Palette> palette_;
        Shared<RootWidget> root_;
        Shared<Widget> settingsPopup_;
        Shared<Widget> panelManager_;
        int fileVersion_ = 0;
        std::array<Endpoint, EndpointCount> endpoints_ = DefaultEndpoints();
        bool hasWidgets_ = false;
        Rect rootBounds_;
    };

    // Registers the project under its type id (a project made by id never
    // becomes the current project).
    void RegisterProjectClass();

    // The current project's panel manager, or null.
    Widget* GetPanelManager();
}
