#pragma once

// The network video view: shows the live picture of one source, chosen by
// its computer and source names, received at low or high bandwidth. Widgets
// that name the same source at the same bandwidth share one NDISource.
// Touches pass through it in play mode.

#include "controls/NDISource.h"
#include "widgets/EditableWidget.h"

#include <string>
#include <vector>

namespace Vantel::Editable
{
    class NDI : public EditableWidget
    {
    public:
        NDI();
        ~NDI() override;

        int GetTypeId() const override;
        Xli::String GetTypeName() const override { return "NDI"; }
        // A change of either name updates the full name; one that does not
        // come from typing (loading, undo, redo) also re-binds. A bandwidth
        // change re-binds.
        void SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source = ChangeSource::Local) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        Shared<Settings> ExposeSettings() override;

        // Keeps the source when it matches the full name and bandwidth; else
        // releases it and takes the one for them (none without a full name).
        void BindSource();
        void ReleaseSource();

        // "COMPUTER (SOURCE)", empty when either name is.
        const std::string& GetFullName() const { return fullName_; }
        // 100 (highest) or 0 (lowest).
        int GetBandwidthValue() const { return bandwidth_; }
        NDISource* GetSource() const { return source_.Get(); }

        // What the last draw showed.
        enum class Shown
        {
            Nothing,
            Picture,
            Connecting,
            NotConnected
        };
        Shown GetShown() const { return shown_; }

        // What the picture's draw sets on its program.
        static const std::vector<ShaderUse>& ShaderUses();

        // The texts drawn in place of a picture.
        static constexpr const char* ConnectingText = "Connecting...";
        static constexpr const char* NotConnectedText = "Not Connected";

    private:
        void UpdateSourceName();
        void DrawPicture(RenderContext& context, const glm::mat4& viewProj, GLTexture& texture, const Rect& r);

        std::string fullName_;
        int bandwidth_ = 100;
        Shared<NDISource> source_;
        Shown shown_ = Shown::Nothing;
    };
}
