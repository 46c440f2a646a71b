#include "shell/AppProjectScene.h"

#include "editor/Keyboard.h"
#include "editor/PanelManager.h"
#include "editor/SystemMenu.h"
#include "shell/Window.h"
#include "widgets/EditorHooks.h"
#include "widgets/Project.h"
#include "widgets/RootWidget.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include "core/WindowEvent.h"

namespace Vantel
{
    namespace
    {
        // Held for the length of a call: a command may replace the project.
        Shared<RootWidget> Root() { return Shared<RootWidget>(RootWidget::GetCurrent()); }
        Shared<WorkSpace> Active() { return Shared<WorkSpace>(WorkSpaceManager::GetActive()); }
    }

    bool ProjectScene::HasRoot() const { return RootWidget::GetCurrent() != nullptr; }

    bool ProjectScene::IsEditMode() const
    {
        const RootWidget* root = RootWidget::GetCurrent();
        return root && root->IsEditMode();
    }

    void ProjectScene::ToggleEditMode()
    {
        if (auto root = Root())
            root->ToggleEditMode();
    }

    bool ProjectScene::HasWidgets() const
    {
        const Project* project = Project::GetCurrent();
        return project && project->HasWidgets();
    }

    bool ProjectScene::IsKeyboardVisible() const { return EditorHooks::KeyboardVisible(); }

    // The keyboard's commands reach it only once an edit has made it.
    void ProjectScene::KeyboardCut()
    {
        if (Keyboard* keyboard = Keyboard::Find())
            keyboard->Cut();
    }

    void ProjectScene::KeyboardCopy()
    {
        if (Keyboard* keyboard = Keyboard::Find())
            keyboard->Copy();
    }

    void ProjectScene::KeyboardPaste()
    {
        if (Keyboard* keyboard = Keyboard::Find())
            keyboard->Paste();
    }

    // Through the workspace, which waits while its page switch runs.
    void ProjectScene::Undo()
    {
        if (auto ws = Active())
            ws->Undo();
    }

    void ProjectScene::Redo()
    {
        if (auto ws = Active())
            ws->Redo();
    }

    void ProjectScene::Cut()
    {
        if (auto ws = Active())
            ws->Cut();
    }

    void ProjectScene::Copy()
    {
        if (auto ws = Active())
            ws->Copy();
    }

    void ProjectScene::Paste()
    {
        if (auto ws = Active())
            ws->Paste();
    }

    void ProjectScene::SelectAll()
    {
        // While the on-screen keyboard edits a text, selecting widgets would
        // rebuild the property panel and end the edit.
        if (IsKeyboardVisible())
            return;
        if (auto ws = Active())
            ws->SelectAll();
    }

    void ProjectScene::SetRootSize(float width, float height)
    {
        if (auto root = Root())
            root->SetSize({width, height});
    }

    void ProjectScene::LayoutOverlay(float width, float height)
    {
        auto root = Root(); // the project and its manager stay for the call
        // The keyboard first: the dock layout leaves it where it is put.
        if (Keyboard* keyboard = Keyboard::Find())
            keyboard->PlaceOnScreen({width, height});
        Widget* manager = GetPanelManager();
        if (root && manager && manager->IsVisible())
            LayoutDocked(*manager, {width, height});
    }

    void ProjectScene::RouteEvent(const WindowEvent& e)
    {
        if (auto root = Root())
        {
            WindowEvent event = e;
            root->OnWindowEvent(event);
        }
    }

    void ProjectScene::RunPendingCommands()
    {
        PanelManager* manager = GetEditorPanelManager();
        auto* menu = manager ? dynamic_cast<SystemMenu*>(manager->GetSystemMenu()) : nullptr;
        if (!menu)
            return;
        if (const auto command = menu->TakePendingCommand())
            RunSystemCommand(*command, CloseMainWindow);
    }

    void ProjectScene::FlushRemovedChildren()
    {
        if (auto root = Root())
            root->FlushRemovedChildren();
    }

    void ProjectScene::Update(double seconds)
    {
        if (auto root = Root())
            root->Update(seconds);
    }
}
