#pragma once

// The top of a project's widget tree. It holds the edit-mode flag every
// editable widget consults, the grid size used for snapping, the focus
// handler list invoked after every focus change in the tree, and the gestures
// on the empty parts of the surface: the corner drag between play and edit
// mode, the selection rectangle, the two-finger swipe between workspaces and
// the tap that clears the selection or shows and hides the editor's panels.
// Its first child, the PlayDrag, animates the grid curtain of edit mode.

#include "messaging/EventList.h"
#include "render/ShaderContract.h"
#include "widgets/Widget.h"

#include <functional>
#include <vector>

namespace Vantel
{
    class WorkSpaceManager;
    class ProgramInstance;

    // The curtain's states.
    enum class PlayDragState : int
    {
        Leaving = 0, // curtain closing
        Play = 1,
        Entering = 2, // curtain opening
        Edit = 3,
        Dragging = 4, // corner drag in progress
    };

    class RootWidget : public Widget
    {
    public:
        static constexpr int DefaultGridSize = 16;
        // Distance from the corners within which the corner drag starts and ends.
        static constexpr float CornerZone = 140.0f;
        // Distance a drag must cover before it draws a selection rectangle.
        static constexpr float RectangleThreshold = 20.0f;
        static constexpr float SwipeDistance = 200.0f;
        static constexpr float SwipeSpeed = 300.0f; // units per second
        static constexpr float SwipeCosine = 0.9f;

        // The grid curtain of edit mode.
        class PlayDrag : public Widget
        {
        public:
            PlayDrag();

            PlayDragState GetState() const { return state_; }
            // Changes the state, remembering the curtain value and the time.
            void SetState(PlayDragState state, double now);
            // Sets the dragging touch position (fractions of the screen).
            void SetDrag(float x, float v);

            float GetX() const { return x_; }
            float GetV() const { return v_; }

            void Update(double now) override;
            void Draw(RenderContext& context, const glm::mat4& viewProj) override;
            bool HitTest(glm::vec2) override { return false; }

        private:
            PlayDragState state_ = PlayDragState::Play;
            float x_ = 0.0f;
            float v_ = 0.0f;
            float s_ = 0.0f;
            double t0_ = 0.0;
        };

        RootWidget();
        ~RootWidget() override;

        // The root widget of the current project (set by the project), or null.
        static RootWidget* GetCurrent();
        static void SetCurrent(RootWidget* root);

        // The editor installs how its panel manager is made; without one the
        // root has none.
        static void SetPanelManagerFactory(std::function<Shared<Widget>()> factory);

        bool IsEditMode() const { return editMode_; }
        void SetEditMode(bool editMode) { editMode_ = editMode; }

        // Refused in presentation mode and when already in edit mode.
        void EnterEditMode();
        void LeaveEditMode();
        void ToggleEditMode();

        // For a new project: adds a workspace manager with its 32 pages, then
        // the panel manager.
        void CreateWorkSpaceManager();
        // Adds a workspace manager with its 32 pages (and no panel manager).
        void AddNewWorkSpaceManager();
        // Creates the panel manager, stores it in the current project, adds it
        // as a child and hides it.
        void CreatePanelManager();

        WorkSpaceManager* GetWorkSpaceManager() const;
        PlayDrag* GetPlayDrag() const { return playDrag_.Get(); }
        Widget* GetPanelManagerWidget() const { return panelManager_.Get(); }

        // The grid size, never below 1.
        int GetGridSize() const { return gridSize_ < 1 ? 1 : gridSize_; }
        void SetGridSize(int size) { gridSize_ = size < 1 ? 1 : size; }

        bool IsSwipeArmed() const { return swipeArmed_; }
        bool IsSelectionRectActive() const { return rectActive_; }
        glm::vec2 GetSelectionRectStart() const { return rectStart_; }
        glm::vec2 GetSelectionRectEnd() const { return rectEnd_; }
        float GetSelectionRectAlpha() const { return rectFade_->alpha; }

        // Invoked after every Focus and every Unfocus that took the focus away.
        EventList<RootWidget> FocusChanged{this};

        // Drawing steps the frame calls at fixed points.
        void DrawPlayDrag(RenderContext& context, const glm::mat4& viewProj);
        void DrawSelectionRect(RenderContext& context, const glm::mat4& viewProj);

        bool HitTest(glm::vec2 point) override;
        bool AcceptsChildType(int typeId) const override;

        void OnTouchDown(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnDrag(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnTap(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;

        // The widget node plus "gridSize" (0 or less is written and read as 1).
        Xli::Value Serialize() const override;
        void Deserialize(const Xli::Value& node) override;

    private:
        struct RootPrograms;

        glm::vec2 ScreenSize() const;
        bool IsPresentation() const;
        void SetPanelsVisible(bool visible);
        void EndCornerDrag(double now);

        Shared<PlayDrag> playDrag_;
        Shared<Widget> panelManager_;
        bool editMode_ = false;
        bool swipeArmed_ = false;
        bool rectActive_ = false;
        glm::vec2 rectStart_{0.0f};
        glm::vec2 rectEnd_{0.0f};
        // The rectangle's alpha, in an object of its own: the fade animation
        // keeps it alive, and a root released mid-fade is not kept alive.
        struct RectFade : SerializableObject
        {
            float alpha = 0.0f;
        };
        Shared<RectFade> rectFade_ = New<RectFade>();
        int gridSize_ = DefaultGridSize;
    };

    inline RootWidget* GetRootWidget() { return RootWidget::GetCurrent(); }

    // What the curtain and the selection rectangle set on their programs.
    const std::vector<ShaderUse>& RootWidgetShaderUses();
}
