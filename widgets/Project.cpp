/*
 * Holds the current project and moves projects to and from their JSON form. A static counted
 * reference keeps the current project alive, while the current root widget, the global palette and
 * the workspace manager instance are separate globals that have to follow it. The public
 * constructor and MakeCurrent publish a project; the Detached constructor, used by the class
 * factory, does not. Deserialize works in a fixed order, because widgets being read look up shared
 * assets and the installed root.
 */
#include "widgets/Project.h"

#include "core/ClassRegistry.h"
#include "core/UserConfig.h"
#include "core/Version.h"
#include "kit/Base64.h"
#include "kit/Exception.h"
#include "render/SharedAssets.h"
#include "widgets/EditableWidget.h"
#include "widgets/EditorHooks.h"
#include "widgets/WorkSpaceManager.h"

#include <cmath>
#include <unordered_map>

namespace Vantel
{
    namespace
    {
        // The one current project, which this holder keeps alive.
        Shared<Project>& CurrentProject()
        {
            static Shared<Project> project;
            return project;
        }

        std::function<Shared<Widget>()>& SettingsPopupFactory()
        {
            static std::function<Shared<Widget>()> factory;
            return factory;
        }

        // How many of the widget palette's samples hold each asset: a sample
        // alone does not make the project carry its default picture.
        using SampleHolds = std::unordered_map<const SharedAsset*, int>;

        // Walks the whole tree below widget and adds one for each palette sample that holds an
        // asset. The keys are plain pointers, so the map is meant for use while the widgets still
        // hold their assets, as within Serialize.
        void CountSampleHolds(const Widget& widget, SampleHolds& holds)
        {
            if (EditorHooks::IsPaletteSample(&widget))
                if (auto* editable = dynamic_cast<const EditableWidget*>(&widget))
                    if (const SharedAsset* asset = editable->GetHeldAsset())
                        ++holds[asset];
            for (const Shared<Widget>& child : widget.GetChildren())
                CountSampleHolds(*child, holds);
        }

        // Key -> Base64 of the bytes, for every asset that a widget other
        // than a palette sample holds.
        template <typename T>
        Xli::Value WriteAssets(const SharedAssetRegistry<T>& registry, const SampleHolds& samples)
        {
            Xli::Value assets = Xli::Value::MakeObject();
            registry.ForEachHeld(
                [&](const T& asset) { assets.Set(asset.GetName(), Xli::Base64Encode(asset.GetBytes())); },
                [&](const SharedAsset& asset) {
                    // Gives the registry the number of holds that come from samples, 0 for an
                    // asset that no sample uses.
                    auto it = samples.find(&asset);
                    return it == samples.end() ? 0 : it->second;
                });
            return assets;
        }

        // Registers each entry of the file's object without a holder, until
        // the widgets that use it take it up. Entries that are not text, and
        // pictures that do not decode, are left out.
        template <typename T>
        void ReadAssets(const Xli::Value& node, const char* key, SharedAssetRegistry<T>& registry)
        {
            Xli::Value assets;
            // A missing key or a value that is not an object adds nothing and raises no error.
            if (!node.TryGetValue(key, assets) || !assets.IsObject())
                return;
            for (const auto& [name, text] : assets.Entries())
                if (text.IsString())
                    registry.Add(name, Xli::Base64Decode(text.GetString()), nullptr);
        }

        Shared<Widget> NewSettingsPopup()
        {
            auto& factory = SettingsPopupFactory();
            return factory ? factory() : nullptr;
        }

        // A port from a file: outside 1..65535 it is stored as 0, which the
        // endpoint reports as an invalid port instead of truncating it.
        int ReadPort(const Xli::Value& v)
        {
            // For example 65535 is kept, while 70000 and -1 become 0.
            int port = v.ToInt();
            return port >= 1 && port <= 65535 ? port : 0;
        }

        // Writes out only after four finite numbers have been read, so the caller's rectangle is
        // untouched on failure. Elements after the fourth are ignored.
        bool ReadRect(const Xli::Value& v, Rect& out)
        {
            if (!v.IsArray() || v.Count() < 4)
                return false;
            float c[4];
            for (int i = 0; i < 4; ++i)
            {
                if (!v[i].IsNumber())
                    return false;
                double d = v[i].ToDouble();
                if (!std::isfinite(d))
                    return false;
                c[i] = static_cast<float>(d);
            }
            out = Rect(c[0], c[1], c[2], c[3]);
            return true;
        }
    }

    // Creates projects for the class registry without making them current.
    class ProjectFactory final : public SerializableObjectFactory
    {
    public:
        int GetTypeId() const override { return Project::ClassTypeId; }
        SerializableObject* Create() const override { return new Project(Project::Detached{}); }
    };

    void RegisterProjectClass() { FactoryRegistry::Instance().Register(std::make_unique<ProjectFactory>()); }

    std::array<Project::Endpoint, Project::EndpointCount> Project::DefaultEndpoints()
    {
        std::array<Endpoint, EndpointCount> endpoints;
        for (int i = 0; i < EndpointCount; ++i)
        {
            endpoints[i].address = i == 0 ? "127.0.0.1" : "";
            // Index 0 gives 7001 and 7000, index 2 gives 9001 and 9000. The spacing keeps the
            // endpoints from sharing a port.
            endpoints[i].sendPort = 7001 + 1000 * i;
            endpoints[i].listenPort = 7000 + 1000 * i;
        }
        return endpoints;
    }

    Project::Project()
    {
        // Set before any part is made, so code that runs while the parts are created already finds
        // this project through GetCurrent. The earlier project loses the holder's reference here.
        CurrentProject() = this;
        // The earlier project may live on through other references, so its root is withdrawn
        // explicitly. InstallRoot sets the new one.
        RootWidget::SetCurrent(nullptr);
        try
        {
            CreateParts();
        }
        catch (...)
        {
            // The half-made project is freed by the failed construction: the
            // holder lets go of it without a release.
            (void)CurrentProject().Detach();
            throw;
        }
    }

    Project::Project(Detached)
    {
        // The global palette is remembered and put back after the parts are made, so creating a
        // detached project does not leave its own palette in that role when there was one before.
        // No settings pop-up is made here.
        Palette* global = Palette::GetGlobal();
        palette_ = New<Palette>();
        root_ = New<RootWidget>();
        if (global)
            global->MakeGlobal();
    }

    Project::~Project()
    {
        // The holder lets go of the current project before it is destroyed.
        if (CurrentProject().Get() == this)
            (void)CurrentProject().Detach();
        // The current root is compared first, so destroying a project that is not current leaves
        // another project's root in place.
        if (root_ && RootWidget::GetCurrent() == root_.Get())
            RootWidget::SetCurrent(nullptr);
    }

    void Project::CreateParts()
    {
        // The settings pop-up comes last, so its factory runs with the palette and root already in
        // place.
        palette_ = New<Palette>();
        InstallRoot(New<RootWidget>());
        settingsPopup_ = NewSettingsPopup();
    }

    void Project::InstallRoot(const Shared<RootWidget>& root)
    {
        root_ = root;
        // A detached project can thus read a file without replacing the root the rest of the
        // program uses.
        if (CurrentProject().Get() == this)
            RootWidget::SetCurrent(root_.Get());
    }

    Project* Project::GetCurrent() { return CurrentProject().Get(); }

    // This may destroy the project, after which pointers obtained from GetCurrent are no longer
    // valid.
    void Project::ReleaseCurrent() { CurrentProject().Reset(); }

    void Project::MakeCurrent()
    {
        // The holder changes first, then the globals that depend on it, so whatever the later
        // calls reach through GetCurrent is this project.
        CurrentProject() = this;
        RootWidget::SetCurrent(root_.Get());
        if (palette_)
            palette_->MakeGlobal();
        if (root_)
            if (WorkSpaceManager* manager = root_->GetWorkSpaceManager())
                manager->MakeInstance();
    }

    void Project::ShowSettingsPopup()
    {
        if (settingsPopup_)
            settingsPopup_->SetVisible(true);
    }

    void Project::SetSettingsPopupFactory(std::function<Shared<Widget>()> factory)
    {
        // Affects pop-ups made from now on, by a new project or by Deserialize; existing ones
        // stay. An empty function means that later projects get none.
        SettingsPopupFactory() = std::move(factory);
    }

    const Project::Endpoint& Project::GetEndpoint(int index) const
    {
        if (index < 0 || index >= EndpointCount)
            XLI_THROW("Endpoint index out of range");
        return endpoints_[index];
    }

    Project::Endpoint& Project::GetEndpoint(int index)
    {
        // Shares the range check with the const overload. The cast drops a const that was added
        // only for this call, as the object itself is not const here.
        return const_cast<Endpoint&>(static_cast<const Project*>(this)->GetEndpoint(index));
    }

    OscSettings Project::GetOscSettings(int index) const
    {
        // Looked up before the user's settings are considered, so an index out of range throws in
        // both cases.
        const Endpoint& e = GetEndpoint(index);
        if (!e.projectSpecific)
            return ReadOscSettings(index);
        OscSettings s;
        s.address = e.address;
        s.sendPort = e.sendPort;
        s.listenPort = e.listenPort;
        s.sendBundles = e.sendBundles;
        return s;
    }

    Xli::String Project::ConnectionKey(const Xli::String& base, int index)
    {
        if (index <= 0)
            return base;
        // Index 1 gives 'A' + 1, that is "__B". The cast is needed because the sum is an int, not
        // a character.
        return base + "__" + static_cast<char>('A' + index);
    }

    Xli::Value Project::Serialize() const
    {
        Xli::Value node = Xli::Value::MakeObject();
        SerializeBase(node);
        // Writes the current format number, not the one this project was read with.
        node.Set("fileVersion", Xli::Value(int32_t(CurrentFileVersion)));
        node.Set("appVersion", Xli::Value(VersionString));
        for (int i = 0; i < EndpointCount; ++i)
        {
            const Endpoint& e = endpoints_[i];
            node.Set(ConnectionKey("project_specific_osc", i), Xli::Value(e.projectSpecific));
            // An endpoint that follows the user's settings stores just its flag, so its project
            // values are not kept in the file.
            if (!e.projectSpecific)
                continue;
            node.Set(ConnectionKey("osc_address", i), Xli::Value(e.address));
            node.Set(ConnectionKey("osc_sendto_port", i), Xli::Value(int32_t(e.sendPort)));
            node.Set(ConnectionKey("osc_recv_port", i), Xli::Value(int32_t(e.listenPort)));
            node.Set(ConnectionKey("osc_send_bundles", i), Xli::Value(int32_t(e.sendBundles ? 1 : 0)));
        }
        node.Set("palette", palette_->Serialize());
        node.Set("root", root_->Serialize());
        Rect b = root_->GetBounds();
        Xli::Value bounds = Xli::Value::MakeArray();
        for (float c : {b.x0, b.y0, b.x1, b.y1})
            bounds.Append(Xli::Value(static_cast<double>(c)));
        node.Set("rootBounds", bounds);
        SampleHolds samples;
        // Has to run before the two WriteAssets calls, which use the counts to leave out assets
        // held by palette samples alone.
        CountSampleHolds(*root_, samples);
        node.Set("sharedTextures", WriteAssets(SharedTextures(), samples));
        node.Set("sharedShaders", WriteAssets(SharedShaders(), samples));
        return node;
    }

    void Project::ReadEndpoint(const Xli::Value& node, int index)
    {
        Endpoint& e = endpoints_[index];
        try
        {
            Xli::Value flag;
            // The throw is caught below in this same function, so a missing flag ends like a
            // failed conversion: the endpoint falls back to the user's settings.
            if (!node.TryGetValue(ConnectionKey("project_specific_osc", index), flag))
                XLI_THROW("No project_specific_osc key");
            e.projectSpecific = flag.ToBool();
            if (!e.projectSpecific)
                return;
            Xli::Value v;
            // A missing key leaves the present value alone, which in a new project is the default
            // for this endpoint.
            if (node.TryGetValue(ConnectionKey("osc_address", index), v))
                e.address = v.GetString();
            if (node.TryGetValue(ConnectionKey("osc_sendto_port", index), v))
                e.sendPort = ReadPort(v);
            if (node.TryGetValue(ConnectionKey("osc_recv_port", index), v))
                e.listenPort = ReadPort(v);
            if (node.TryGetValue(ConnectionKey("osc_send_bundles", index), v))
                e.sendBundles = v.ToBool();
        }
        catch (const Xli::Exception&)
        {
            // Fields read before the failure keep their new values, but GetOscSettings ignores
            // them while the flag is false.
            e.projectSpecific = false;
        }
    }

    void Project::Deserialize(const Xli::Value& node)
    {
        if (!node.IsObject())
            XLI_THROW("A project file must hold a JSON object");

        DeserializeProperties(node);

        // Before the root: its widgets find their keys registered.
        ReadAssets(node, "sharedTextures", SharedTextures());
        ReadAssets(node, "sharedShaders", SharedShaders());

        Xli::Value version;
        // A missing or non-integer version counts as 0.
        fileVersion_ = node.TryGetValue("fileVersion", version) && version.IsInteger() ? version.ToInt() : 0;

        Rect bounds;
        // Bounds that cannot be read leave rootBounds_ as it was; an empty rectangle is replaced
        // further down, once the root is read.
        if (ReadRect(node.Get("rootBounds"), bounds))
            rootBounds_ = bounds;

        for (int i = 0; i < EndpointCount; ++i)
            ReadEndpoint(node, i);

        // Read into a local first, so a palette that throws leaves palette_ pointing at the
        // previous one.
        Shared<Palette> palette = New<Palette>();
        palette->Deserialize(node["palette"]);
        palette_ = palette;

        const Xli::Value& rootNode = node["root"];
        // Checked before InstallRoot, so a file without a root object does not replace the present
        // root.
        if (!rootNode.IsObject())
            XLI_THROW("The project has no root widget");
        // Installed first: the workspace manager made while the root reads
        // its children follows the root that the project holds.
        InstallRoot(New<RootWidget>());
        root_->Deserialize(rootNode);
        // A file without workspaces still opens as a project with 32 pages.
        if (!root_->GetWorkSpaceManager())
            root_->AddNewWorkSpaceManager();

        // One zero side is enough to fall back to the bounds the root widget read for itself.
        if (rootBounds_.Width() == 0.0f || rootBounds_.Height() == 0.0f)
            rootBounds_ = root_->GetBounds();

        root_->CreatePanelManager();
        settingsPopup_ = NewSettingsPopup();

        // The workspace manager lays itself out from the root's bounds.
        root_->SetBounds(root_->GetBounds());
        // Raised explicitly although the size is the same, so listeners attached while the tree
        // was read learn the size it ended with.
        root_->Resized.Invoke(root_->GetSize());
    }

    // Null both when no project is current and when the current one has no panel manager yet.
    Widget* GetPanelManager()
    {
        Project* project = Project::GetCurrent();
        return project ? project->GetPanelManager() : nullptr;
    }
}
