/*
 * Builds one endpoint's page and carries edits from its controls to the settings behind them.
 * IsProjectSpecific picks the store for reads and writes alike: the project's endpoint or the user
 * configuration. Text changes are stored as they arrive, while the commit callbacks and the
 * project check box apply the connection. The controls are filled silently, so showing a value
 * never counts as an edit.
 */
#include "editor/ConnectionSettings.h"

#include "core/UserConfig.h"
#include "editor/Label.h"
#include "kit/Exception.h"
#include "widgets/Project.h"
#include "widgets/ProjectFile.h"

#include <string>

namespace Vantel
{
    namespace
    {
        constexpr float Margin = 5.0f;
        constexpr float HostWidth = 185.0f;
        constexpr float PortWidth = 77.0f;
        constexpr float RowHeight = 30.0f;
        constexpr int MaxPortDigits = 5;
        constexpr int HostCommitTag = 0;
        constexpr int SendPortCommitTag = 1;
        constexpr int ListenPortCommitTag = 2;

        // An undefined value reads as empty text, which stores an empty host or port 0.
        Xli::String TextOf(const Xli::Value& value) { return value.IsUndefined() ? Xli::String() : value.ToString(); }

        Xli::Value PortText(int port) { return Xli::Value(Xli::String(std::to_string(port))); }
    }

    ConnectionSettings::ConnectionSettings(int index) : Panel(nullptr, Centred), index_(index) { init(); }

    ConnectionSettings::~ConnectionSettings()
    {
        // The controls may outlive the page (held by a routing step).
        for (const Shared<TextField>& field : {host_, sendPort_, listenPort_})
        {
            // The subscriptions and commit callbacks hold a plain pointer to this page, so a
            // control that lives on would call into a destroyed object. Each tag is removed from
            // each field, which spares tracking which field got which.
            field->ValueChanged.Unsubscribe(MakeFunc(this, &ConnectionSettings::OnTextChanged));
            for (int tag : {HostCommitTag, SendPortCommitTag, ListenPortCommitTag})
                field->Commits.Remove(this, tag);
        }
        for (const Shared<CheckBox>& box : {projectSpecific_, sendBundles_})
            box->ValueChanged.Unsubscribe(MakeFunc(this, &ConnectionSettings::OnCheckBoxChanged));
    }

    int ConnectionSettings::ReadPort(const Xli::String& text)
    {
        // The length limit comes before the conversion, so the number stays at or below 99999 and
        // cannot overflow an int. "8080" gives 8080 and "00080" gives 80, while "65536", "-1" and
        // " 80" give 0.
        if (text.empty() || text.size() > MaxPortDigits)
            return 0;
        int port = 0;
        for (char c : text)
        {
            if (c < '0' || c > '9')
                return 0;
            port = port * 10 + (c - '0');
        }
        return port <= UserConfig::MaxPort ? port : 0;
    }

    void ConnectionSettings::AddLabel(const char* caption, float x, float y)
    {
        AddChild(New<Label>(this, caption, 17, x, y));
    }

    Shared<TextField> ConnectionSettings::AddField(float x, float y, float w, int commitTag)
    {
        auto field = New<TextField>(this, Xli::String(), x, y, w, RowHeight);
        AddChild(field);
        // Registered under this page and the tag, the same pair the destructor uses to remove it.
        field->Commits.Add(this, commitTag, [this](TextField*, const Xli::Value&) { Reconnect(); });
        return field;
    }

    void ConnectionSettings::init()
    {
        SetBounds(Rect(0.0f, 0.0f, Size, Size));
        SetAnchor(Centred);
        const bool p = IsProjectSpecific();

        projectSpecific_ = New<CheckBox>(this, p, Margin, 5.0f);
        AddChild(projectSpecific_);
        AddLabel("PROJECT SPECIFIC", projectSpecific_->GetBounds().x1 + Margin, 5.0f);

        // Made by hand instead of through AddLabel because its right edge is needed: the host
        // field starts there, after the label's actual width.
        auto hostLabel = New<Label>(this, "HOST", 17, Margin, 35.0f);
        AddChild(hostLabel);
        const float hostX = hostLabel->GetBounds().x1 + Margin;
        // Lines up the right edges: the port fields start 185 - 77 = 108 to the right of the host
        // field and end where it ends.
        const float portX = hostX + HostWidth - PortWidth;
        AddLabel("SEND TO PORT", Margin, 65.0f);
        AddLabel("LISTEN ON PORT", Margin, 95.0f);

        sendBundles_ = New<CheckBox>(this, false, Margin, 125.0f);
        AddChild(sendBundles_);
        AddLabel("SEND BUNDLES", sendBundles_->GetBounds().x1 + Margin, 125.0f);

        // The values go in before the listeners: building writes nothing.
        host_ = AddField(hostX, 35.0f, HostWidth, HostCommitTag);
        sendPort_ = AddField(portX, 65.0f, PortWidth, SendPortCommitTag);
        listenPort_ = AddField(portX, 95.0f, PortWidth, ListenPortCommitTag);
        LoadValues(p);
        for (const Shared<TextField>& field : {host_, sendPort_, listenPort_})
            field->ValueChanged.Subscribe(MakeFunc(this, &ConnectionSettings::OnTextChanged));
        projectSpecific_->ValueChanged.Subscribe(MakeFunc(this, &ConnectionSettings::OnCheckBoxChanged));
        sendBundles_->ValueChanged.Subscribe(MakeFunc(this, &ConnectionSettings::OnCheckBoxChanged));
    }

    bool ConnectionSettings::IsProjectSpecific() const
    {
        const Project* project = Project::GetCurrent();
        // False without a project, so a true result also guarantees that the current project
        // exists.
        return project && project->GetEndpoint(index_).projectSpecific;
    }

    void ConnectionSettings::LoadValues(bool projectSpecific)
    {
        const Project* project = Project::GetCurrent();
        OscSettings s;
        // The flag alone is not enough: without a project the page falls back to the user's
        // defaults.
        if (projectSpecific && project)
        {
            const Project::Endpoint& e = project->GetEndpoint(index_);
            s = OscSettings{e.address, e.sendPort, e.listenPort, e.sendBundles};
        }
        else
        {
            s = ReadOscSettings(index_);
        }
        host_->SetValue(Xli::Value(s.address), false);
        sendPort_->SetValue(PortText(s.sendPort), false);
        listenPort_->SetValue(PortText(s.listenPort), false);
        sendBundles_->SetValue(Xli::Value(s.sendBundles), false);
    }

    void ConnectionSettings::OnTextChanged(EventSender sender, const Xli::Value& value)
    {
        const Xli::String text = TextOf(value);
        UserConfig* config = UserConfig::Instance();
        Project* project = Project::GetCurrent();
        // No null test is needed on the project here, since IsProjectSpecific has already made it.
        // A null own selects the user configuration in the assignments below.
        Project::Endpoint* own = IsProjectSpecific() ? &project->GetEndpoint(index_) : nullptr;
        // One handler serves all three fields, told apart by the sender. The conditional yields a
        // reference, so the assignment writes straight into the chosen store. Port text that
        // cannot be read is stored as 0 while the field keeps what was typed.
        if (host_->IsSender(sender))
            (own ? own->address : config->network_address[index_]) = text;
        else if (sendPort_->IsSender(sender))
            (own ? own->sendPort : config->network_port[index_]) = ReadPort(text);
        else if (listenPort_->IsSender(sender))
            (own ? own->listenPort : config->network_listen_port[index_]) = ReadPort(text);
        else
            return;
        // Project values are not written to disk here; they are just marked unsaved below.
        if (!own)
            config->Save();
        MarkUnsaved();
    }

    void ConnectionSettings::OnCheckBoxChanged(EventSender sender, const Xli::Value& value)
    {
        bool state = false;
        try
        {
            state = value.ToBool();
        }
        catch (const Xli::Exception&)
        {
            // A value that does not convert to a bool is dropped before anything is stored or
            // marked.
            return;
        }
        UserConfig* config = UserConfig::Instance();
        Project* project = Project::GetCurrent();
        if (sendBundles_->IsSender(sender))
        {
            if (IsProjectSpecific())
            {
                project->GetEndpoint(index_).sendBundles = state;
            }
            else
            {
                config->send_bundles[index_] = state;
                config->Save();
            }
        }
        else if (projectSpecific_->IsSender(sender))
        {
            if (!project)
                return;
            // The flag is stored first, because later edits look it up to find their store. The
            // fields then show the newly selected values without notifying, so nothing is written
            // back, and the endpoint reconnects last.
            project->GetEndpoint(index_).projectSpecific = state;
            LoadValues(state);
            Reconnect();
        }
        else
        {
            return;
        }
        MarkUnsaved();
    }

    void ConnectionSettings::Reconnect() const { ApplyProjectConnection(index_); }

    void ConnectionSettings::MarkUnsaved() const
    {
        UserConfig* config = UserConfig::Instance();
        if (!config->loading)
            config->unsaved = true;
    }
}
