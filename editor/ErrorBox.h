#pragma once

// The lines of errors the user must see without a dialog: per OSC endpoint A
// to E, a listen port that failed to open, an invalid port, an invalid
// address; and network video being unavailable. Drawn in light red in a
// translucent box at the bottom left of the screen, in edit and play mode
// alike; nothing at all is drawn when there is nothing to report.
//
// The endpoints keep their own error state; each draw reads it afresh, so a
// successful reconnect removes its lines from the next frame on.

#include "core/Endpoints.h"
#include "editor/Panel.h"

#include <array>
#include <string>
#include <vector>

namespace Vantel
{
    class ErrorBox : public Panel
    {
    public:
        static constexpr int EndpointCount = OscEndpointCount;
        // Box flag: network video unavailable.
        static constexpr int VideoUnavailable = 16;
        static constexpr float LineHeight = 30.0f;
        static constexpr float TextSize = 18.0f;

        struct EndpointErrors
        {
            int flags = 0; // 1 listen port failed, 2 invalid port, 4 invalid address
            int port = 0;  // the listen port that failed, 0 when none is stored
        };

        // No parent, anchor 8, 750 x 150 at (0, 0), nothing to report.
        ErrorBox();
        ErrorBox(Widget* parent, int anchor);

        void SetEndpointErrors(int index, EndpointErrors errors);
        const EndpointErrors& GetEndpointErrors(int index) const;
        int GetBoxFlags() const { return boxFlags_; }
        void SetBoxFlags(int flags) { boxFlags_ = flags; }

        // Copies every endpoint's current error state.
        void ReadEndpoints();

        // The lines to show, bottom line first.
        std::vector<std::string> GetLines() const;

        // Reads the endpoints, then draws the lines upwards from the bottom
        // of the box, placed at (10, h - 160) for a screen of size (w, h) in
        // the units of the projection in use.
        void DrawMessages(RenderContext& context, const glm::mat4& viewProj, glm::vec2 screenSize);

    private:
        void init();

        std::array<EndpointErrors, EndpointCount> endpoints_{};
        int boxFlags_ = 0;
    };

    // The single error box, created on first use.
    Shared<ErrorBox> GetErrorBox();
}
