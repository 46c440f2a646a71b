#pragma once

// The application's event handler: input becomes queued events for the next
// frame; document and edit commands run at once.

#include "shell/WinEventHandler.h"

namespace Vantel
{
    class App;
}

class Handler : public Vantel::WinEventHandler
{
public:
    explicit Handler(Vantel::App& app) : app_(app) {}

    bool OnKeyDown(Vantel::Win* window, int key, int modifiers) override;
    bool OnKeyUp(Vantel::Win* window, int key, int modifiers) override;
    bool OnTextInput(Vantel::Win* window, const std::string& text) override;

    // Only the primary button (1) counts; moves are queued while it is held.
    bool OnMouseDown(Vantel::Win* window, int x, int y, int button, int modifiers) override;
    bool OnMouseUp(Vantel::Win* window, int x, int y, int button, int modifiers) override;
    bool OnMouseMove(Vantel::Win* window, int x, int y, int modifiers) override;

    bool OnTouchDown(Vantel::Win* window, int id, int modifiers, float x, float y) override;
    bool OnTouchMove(Vantel::Win* window, int id, int modifiers, float x, float y) override;
    bool OnTouchUp(Vantel::Win* window, int id, int modifiers, float x, float y) override;

    void OnSizeChanged(Vantel::Win* window) override;
    bool OnClosing(Vantel::Win* window) override;
    void SetFlag(int value) override { flag_ = static_cast<unsigned char>(value); }

    void OnNewDocument() override;
    void OnSaveDocumentAs() override;
    void OnOpenDocument() override;
    void OnSaveDocument() override;
    bool OnOpenFile(const std::string& path) override;

    // Edit commands act only in edit mode; cut, copy and paste go to the
    // on-screen keyboard while it is visible, else to the active workspace.
    void OnUndo() override;
    void OnRedo() override;
    void OnCut() override;
    void OnCopy() override;
    void OnPaste() override;

    bool IsMouseHeld() const { return mouseHeld_; }

private:
    Vantel::App& app_;
    bool mouseHeld_ = false;
    unsigned char flag_ = 1;
};
