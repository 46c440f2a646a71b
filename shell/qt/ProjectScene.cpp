/*
 * Answers the frame routine's questions about the current project and forwards its commands. No
 * pointer is kept here: the project is looked up again on each use, so one replaced between two
 * calls is picked up without any notice. Editing commands act on the active workspace and
 * tree-wide ones on the root widget, and they do nothing while there is no root.
 */
#include "shell/qt/ProjectScene.h"

#include "core/WindowEvent.h"
#include "widgets/EditorHooks.h"
#include "widgets/Project.h"
#include "widgets/RootWidget.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

namespace Vantel
{
    RootWidget* ProjectScene::Root()
    {
        Project* project = Project::GetCurrent();
        return project ? project->GetRoot() : nullptr;
    }

    // The manager is asked only while a root exists, so no workspace is handed out without a
    // project behind it.
    WorkSpace* ProjectScene::Active()
    {
        return Root() ? WorkSpaceManager::GetActive() : nullptr;
    }

    bool ProjectScene::HasRoot() const { return Root() != nullptr; }

    bool ProjectScene::IsEditMode() const
    {
        RootWidget* root = Root();
        return root && root->IsEditMode();
    }

    void ProjectScene::ToggleEditMode()
    {
        if (RootWidget* root = Root())
            root->ToggleEditMode();
    }

    bool ProjectScene::HasWidgets() const
    {
        Project* project = Project::GetCurrent();
        return project && project->HasWidgets();
    }

    bool ProjectScene::IsKeyboardVisible() const { return EditorHooks::KeyboardVisible(); }

    void ProjectScene::Undo()
    {
        if (WorkSpace* page = Active())
            page->Undo();
    }

    void ProjectScene::Redo()
    {
        if (WorkSpace* page = Active())
            page->Redo();
    }

    void ProjectScene::Cut()
    {
        if (WorkSpace* page = Active())
            page->Cut();
    }

    void ProjectScene::Copy()
    {
        if (WorkSpace* page = Active())
            page->Copy();
    }

    void ProjectScene::Paste()
    {
        if (WorkSpace* page = Active())
            page->Paste();
    }

    // Unlike the other editing commands, this one also needs edit mode and a hidden on-screen
    // keyboard.
    void ProjectScene::SelectAll()
    {
        if (IsEditMode() && !IsKeyboardVisible())
            if (WorkSpace* page = Active())
                page->SelectAll();
    }

    void ProjectScene::SetRootSize(float width, float height)
    {
        if (RootWidget* root = Root())
            root->SetSize(glm::vec2(width, height));
    }

    void ProjectScene::RouteEvent(const WindowEvent& e)
    {
        // A command reached through routing may replace the project: the
        // root it started in stays alive until the routing is over.
        Shared<RootWidget> root(Root());
        if (!root)
            return;
        // The caller's event is const, so the handler gets a copy and its changes stay in here.
        WindowEvent copy = e;
        root->OnWindowEvent(copy);
    }

    void ProjectScene::FlushRemovedChildren()
    {
        if (RootWidget* root = Root())
            root->FlushRemovedChildren();
    }

    void ProjectScene::Update(double seconds)
    {
        // The local reference keeps the root alive to the end of the update, even if the project
        // is replaced during it.
        Shared<RootWidget> root(Root());
        if (root)
            root->Update(seconds);
    }
}
