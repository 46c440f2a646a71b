#pragma once

// One page of the OSC tabs: the host, ports and bundle flag of one endpoint
// (0 to 4 for A to E). With PROJECT SPECIFIC off the page edits the user's
// defaults in config.cfg (written at each change), with it on the current
// project's own values. Typed text is stored as it changes; the endpoint
// reconnects when an edit ends or PROJECT SPECIFIC is turned, not for SEND
// BUNDLES, which is read at each send. Every change marks the project
// unsaved (unless a project is being loaded).

#include "editor/CheckBox.h"
#include "editor/Panel.h"
#include "editor/TextField.h"

namespace Vantel
{
    class ConnectionSettings : public Panel
    {
    public:
        static constexpr float Size = 350.0f;

        // No parent, anchor 1, built at once.
        explicit ConnectionSettings(int index);
        ~ConnectionSettings() override;

        float GetBackgroundAlpha() const override { return 1.0f; }

        // A port from typed text: 1 to 5 digits and at most 65535, else 0
        // (which leaves the endpoint unconnected and reported).
        static int ReadPort(const Xli::String& text);

        int GetIndex() const { return index_; }
        const Shared<CheckBox>& GetProjectSpecific() const { return projectSpecific_; }
        const Shared<TextField>& GetHost() const { return host_; }
        const Shared<TextField>& GetSendPort() const { return sendPort_; }
        const Shared<TextField>& GetListenPort() const { return listenPort_; }
        const Shared<CheckBox>& GetSendBundles() const { return sendBundles_; }

    private:
        void init();
        Shared<TextField> AddField(float x, float y, float w, int commitTag);
        void AddLabel(const char* caption, float x, float y);
        // Whether the current project holds this endpoint's values.
        bool IsProjectSpecific() const;
        // The four values from the source the flag selects, without notifying.
        void LoadValues(bool projectSpecific);
        void OnTextChanged(EventSender sender, const Xli::Value& value);
        void OnCheckBoxChanged(EventSender sender, const Xli::Value& value);
        void Reconnect() const;
        void MarkUnsaved() const;

        int index_;
        Shared<CheckBox> projectSpecific_, sendBundles_;
        Shared<TextField> host_, sendPort_, listenPort_;
    };
}
