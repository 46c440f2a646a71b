/*
 * Turns the error state of the OSC endpoints and the box's own flags into lines of text and draws
 * them. Each call of DrawMessages copies the endpoint state, builds the lines from that copy and
 * draws them from the bottom up. GetLines reads only the stored copy, so a caller that wants
 * current errors has to call ReadEndpoints first.
 */
#include "editor/ErrorBox.h"

#include "messaging/Osc.h"
#include "render/TextRenderer.h"

#include <algorithm>

namespace Vantel
{
    namespace
    {
        // Bits of EndpointErrors::flags, tested one by one: flags 5 gives the listen port line and
        // the address line for the same endpoint.
        constexpr int ListenPortFailed = 1;
        constexpr int InvalidPort = 2;
        constexpr int InvalidAddress = 4;
        // Left-aligned and vertically centred.
        constexpr int LineTextFlags = 49;
    }

    ErrorBox::ErrorBox() : Panel(nullptr, Centred) { init(); }

    ErrorBox::ErrorBox(Widget* parent, int anchor) : Panel(parent, anchor) { init(); }

    void ErrorBox::init()
    {
        SetBounds(Rect(0, 0, 750, 150));
        SetAnchor(8);
        endpoints_.fill(EndpointErrors{});
    }

    void ErrorBox::SetEndpointErrors(int index, EndpointErrors errors)
    {
        // An index out of range is ignored here, and reading one gives the empty entry.
        if (index >= 0 && index < EndpointCount)
            endpoints_[index] = errors;
    }

    const ErrorBox::EndpointErrors& ErrorBox::GetEndpointErrors(int index) const
    {
        // Static because the method returns a reference, which must outlive the call.
        static const EndpointErrors none;
        return index >= 0 && index < EndpointCount ? endpoints_[index] : none;
    }

    void ErrorBox::ReadEndpoints()
    {
        for (int i = 0; i < EndpointCount; ++i)
        {
            // Replaces whatever SetEndpointErrors stored for this endpoint.
            const OscErrorState state = Osc::Get(i)->GetErrorState();
            endpoints_[i] = EndpointErrors{state.flags, state.port};
        }
    }

    std::vector<std::string> ErrorBox::GetLines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < EndpointCount; ++i)
        {
            // Index 0 gives "A", index 4 gives "E".
            const std::string letter(1, char('A' + i));
            const EndpointErrors& e = endpoints_[i];
            if (e.flags & ListenPortFailed)
            {
                std::string line = "Error: Unable to open OSC [" + letter + "] listen port";
                if (e.port > 0)
                    line += ": " + std::to_string(e.port);
                lines.push_back(line + ". It is likely in use.");
            }
            if (e.flags & InvalidPort)
                lines.push_back("Error: Invalid OSC port specified for [" + letter + "].");
            if (e.flags & InvalidAddress)
                lines.push_back("Error: Invalid OSC address specified for [" + letter + "].");
        }
        if (boxFlags_ & VideoUnavailable)
            lines.push_back("Error: OpenGL version too old for NDI support.");
        return lines;
    }

    void ErrorBox::DrawMessages(RenderContext& context, const glm::mat4& viewProj, glm::vec2 screenSize)
    {
        ReadEndpoints();
        const std::vector<std::string> lines = GetLines();
        // Returning before DrawBackground keeps an empty box off the screen.
        if (lines.empty())
            return;
        // The box is 150 high, so this leaves 10 units below it. It is placed again on every draw,
        // which lets it follow a change of screen size.
        SetPosition({10.0f, screenSize.y - 160.0f});
        const Rect box = GetScreenRect();
        DrawBackground(context, viewProj);
        // For a box from y 920 to 1070 the first line spans 1040 to 1070, and the next one 1010 to
        // 1040.
        FloatRect line{box.x0, box.y1 - LineHeight, box.x1, box.y1};
        TextRenderer& text = TextRenderer::Instance();
        for (const std::string& message : lines)
        {
            text.DrawTextSized(viewProj, line.Truncated(), RgbaColor{1.0f, 0.5f, 0.5f, 1.0f}, message, LineTextFlags,
                               TextSize, glm::vec2(0.0f));
            line.y0 -= LineHeight;
            line.y1 -= LineHeight;
        }
    }

    Shared<ErrorBox> GetErrorBox()
    {
        static Shared<ErrorBox> box = New<ErrorBox>();
        return box;
    }
}
