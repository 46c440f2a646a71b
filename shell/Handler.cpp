/*
 * Turns window callbacks into work for the application. Key, text, mouse and touch callbacks only
 * queue WindowEvents in InputState, which the frame routine pops later, so queue order is the
 * order in which widgets see them. Document and edit callbacks act at once through the services in
 * app_ and do nothing when the service they need is null.
 */
#include "shell/Handler.h"

#include "shell/App.h"
#include "shell/Frame.h"
#include "shell/FrameRenderer.h"
#include "shell/InputState.h"

#include "core/WindowEvent.h"

using namespace Vantel;

namespace
{
    WindowEvent MakeEvent(WindowEventType type, int modifiers)
    {
        WindowEvent e;
        e.type = type;
        e.shift = (modifiers & Modifier::Shift) != 0;
        e.command = (modifiers & Modifier::Command) != 0;
        return e;
    }

    void QueueKey(WindowEventType type, int key, int modifiers)
    {
        WindowEvent e = MakeEvent(type, modifiers);
        e.key = key;
        InputState::PushEvent(e);
    }

    void QueuePointer(WindowEventType type, int pointer, int modifiers, float x, float y)
    {
        WindowEvent e = MakeEvent(type, modifiers);
        e.pointer = pointer;
        e.x = x;
        e.y = y;
        InputState::PushEvent(e);
    }
}

bool Handler::OnKeyDown(Win*, int key, int modifiers)
{
    QueueKey(WindowEventType::KeyDown, key, modifiers);
    return true;
}

bool Handler::OnKeyUp(Win*, int key, int modifiers)
{
    QueueKey(WindowEventType::KeyUp, key, modifiers);
    return true;
}

bool Handler::OnTextInput(Win*, const std::string& text)
{
    if (text.empty())
        return true;
    // Typing "A" queues a KeyUp for 'A' and then a Text event. The zero modifiers matter:
    // HandleKeyUp wants the command flag for its letter shortcuts, so this extra release triggers
    // none of them.
    const char c = text[0];
    // The front end gives upper-case letters no key code of their own: a
    // key-up without modifiers lets the widgets see the letter was released.
    if (c >= 'A' && c <= 'Z')
        QueueKey(WindowEventType::KeyUp, c, 0);
    WindowEvent e = MakeEvent(WindowEventType::Text, 0);
    e.text = c;
    InputState::PushEvent(e);
    return true;
}

bool Handler::OnMouseDown(Win*, int x, int y, int button, int modifiers)
{
    // Other buttons are reported as handled but queue nothing and leave mouseHeld_ as it was.
    if (button != 1)
        return true;
    mouseHeld_ = true;
    QueuePointer(WindowEventType::PointerDown, 0, modifiers, static_cast<float>(x), static_cast<float>(y));
    return true;
}

bool Handler::OnMouseUp(Win*, int x, int y, int button, int modifiers)
{
    if (button != 1)
        return true;
    mouseHeld_ = false;
    QueuePointer(WindowEventType::PointerUp, 0, modifiers, static_cast<float>(x), static_cast<float>(y));
    return true;
}

bool Handler::OnMouseMove(Win*, int x, int y, int modifiers)
{
    // Moves count only as drags: without a held button nothing is queued, so hovering never
    // reaches the widgets.
    if (mouseHeld_)
        QueuePointer(WindowEventType::PointerMove, 0, modifiers, static_cast<float>(x), static_cast<float>(y));
    return true;
}

bool Handler::OnTouchDown(Win*, int id, int modifiers, float x, float y)
{
    QueuePointer(WindowEventType::PointerDown, id, modifiers, x, y);
    return true;
}

bool Handler::OnTouchMove(Win*, int id, int modifiers, float x, float y)
{
    QueuePointer(WindowEventType::PointerMove, id, modifiers, x, y);
    return true;
}

bool Handler::OnTouchUp(Win*, int id, int modifiers, float x, float y)
{
    QueuePointer(WindowEventType::PointerUp, id, modifiers, x, y);
    return true;
}

// DrawFrame also calls this at the start of every frame it runs, before choosing splash or normal
// drawing, so it must stay cheap when the size has not changed.
void Handler::OnSizeChanged(Win* window)
{
    if (!window)
        return;
    const glm::ivec2 s = window->GetDrawableSize();
    // A drawable without area, such as 0 by 0, keeps the last usable screen size and leaves the
    // glow buffers alone.
    if (s.x < 1 || s.y < 1)
        return;
    app_.screenSize = glm::vec2(s);
    if (app_.renderer)
        app_.renderer->ResizeGlow(s);
    UpdateLayout(app_);
}

bool Handler::OnClosing(Win*)
{
    const bool mayExit = app_.services.project ? app_.services.project->ConfirmExit() : true;
    if (app_.services.settings)
        app_.services.settings->BeforeExit();
    // The answer is inverted: a confirmed exit returns false, a refused one true. Without project
    // commands there is nothing to ask, so the exit counts as confirmed.
    return !mayExit;
}

void Handler::OnNewDocument()
{
    if (app_.services.project)
        app_.services.project->NewProject();
}

void Handler::OnSaveDocumentAs()
{
    if (app_.services.project)
        app_.services.project->SaveProjectAs();
}

void Handler::OnOpenDocument()
{
    if (app_.services.project)
        app_.services.project->OpenProject();
}

void Handler::OnSaveDocument()
{
    if (app_.services.project)
        app_.services.project->SaveProject();
}

bool Handler::OnOpenFile(const std::string& path)
{
    // Load errors are shown to the user here, unlike the silent reopening of the last project at
    // startup. Returns false when there are no project commands.
    return app_.services.project && app_.services.project->LoadProjectFile(path, true);
}

namespace
{
    // Gives null both without a scene and outside edit mode, so the one check in each edit
    // callback covers both cases.
    AppScene* EditScene(App& app)
    {
        AppScene* scene = app.services.scene;
        return scene && scene->IsEditMode() ? scene : nullptr;
    }
}

void Handler::OnUndo()
{
    // Undo and redo go to the workspace even while the on-screen keyboard is visible; only the
    // clipboard commands are diverted to it.
    if (AppScene* scene = EditScene(app_))
        scene->Undo();
}

void Handler::OnRedo()
{
    if (AppScene* scene = EditScene(app_))
        scene->Redo();
}

void Handler::OnCut()
{
    // A visible keyboard takes the cut in place of the workspace, so editing its text does not
    // remove selected widgets. Copy and paste choose the same way.
    if (AppScene* scene = EditScene(app_))
        scene->IsKeyboardVisible() ? scene->KeyboardCut() : scene->Cut();
}

void Handler::OnCopy()
{
    if (AppScene* scene = EditScene(app_))
        scene->IsKeyboardVisible() ? scene->KeyboardCopy() : scene->Copy();
}

void Handler::OnPaste()
{
    if (AppScene* scene = EditScene(app_))
        scene->IsKeyboardVisible() ? scene->KeyboardPaste() : scene->Paste();
}
