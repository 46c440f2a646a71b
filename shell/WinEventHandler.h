#pragma once

// The interface through which the desktop front end reports input, size
// changes, closing and the document and edit menu commands to the
// application. Every operation is called on the main thread.

#include "core/Object.h"

#include <string>

namespace Vantel
{
    class Win;

    // Modifier bits as the front end passes them to the event handler.
    namespace Modifier
    {
        inline constexpr int Shift = 1;
        inline constexpr int Command = 2;
    }

    class WinEventHandler : public Object
    {
    public:
        // modifiers: Modifier::Shift | Modifier::Command.
        virtual bool OnKeyDown(Win* window, int key, int modifiers) = 0;
        virtual bool OnKeyUp(Win* window, int key, int modifiers) = 0;
        virtual bool OnTextInput(Win* window, const std::string& text) = 0;

        virtual bool OnMouseDown(Win* window, int x, int y, int button, int modifiers) = 0;
        virtual bool OnMouseUp(Win* window, int x, int y, int button, int modifiers) = 0;
        virtual bool OnMouseMove(Win* window, int x, int y, int modifiers) = 0;

        virtual bool OnTouchDown(Win* window, int id, int modifiers, float x, float y) = 0;
        virtual bool OnTouchMove(Win* window, int id, int modifiers, float x, float y) = 0;
        virtual bool OnTouchUp(Win* window, int id, int modifiers, float x, float y) = 0;

        virtual void OnSizeChanged(Win* window) = 0;

        // Asked before the window closes or the application quits; true keeps
        // the window open.
        virtual bool OnClosing(Win* window) = 0;

        virtual void SetFlag(int value) = 0;

        virtual void OnNewDocument() = 0;
        virtual void OnSaveDocumentAs() = 0;
        virtual void OnOpenDocument() = 0;
        virtual void OnSaveDocument() = 0;
        virtual bool OnOpenFile(const std::string& path) = 0;

        virtual void OnUndo() = 0;
        virtual void OnRedo() = 0;
        virtual void OnCut() = 0;
        virtual void OnCopy() = 0;
        virtual void OnPaste() = 0;
    };
}
