#include "shell/AppProjectScene.h"

#include "editor/PanelManager.h"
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

        void Run(const std::function<void()>& command)
        {
            if (command)
                command();
        }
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

    void ProjectScene::KeyboardCut() { Run(keyboardCut); }

    void ProjectScene::KeyboardCopy() { Run(keyboardCopy); }

    void ProjectScene::KeyboardPaste() { Run(keyboardPaste); }

    void ProjectScene::Undo()
    {
        if (auto ws = Active())
            ws->GetUndoHistory().Undo();
    }

    void ProjectScene::Redo()
    {
        if (auto ws = Active())
            ws->GetUndoHistory().Redo();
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
