#include "shell/HeadlessWindow.h"

namespace Vantel
{
    void HeadlessWindow::SetViewSize(glm::ivec2 points, glm::ivec2 pixels)
    {
        hasView_ = true;
        points_ = points;
        pixels_ = pixels;
    }

    void HeadlessWindow::Close()
    {
        ++closeRequests_;
        if (closed_)
            return;
        // Keep a reference: the handler may drop the window's last other one.
        Shared<WinEventHandler> handler(GetEventHandler());
        if (handler && handler->OnClosing(this))
            return;
        closed_ = true;
    }
}
