#pragma once

// Workspace transitions animate a page switch: they show the page that
// becomes current and hide the page that stops being current, drawing the
// widgets displaced, scaled and faded while they run. Three kinds are
// registered by name: "INSTANT" (400), "CONSTRUCT" (401) and "1995" (402).

#include "core/SerializableObject.h"
#include "core/Settings.h"
#include "widgets/InterpolationRobot.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <deque>
#include <random>
#include <vector>

namespace Vantel
{
    class RenderContext;
    class WorkSpace;

    // Index of a workspace's transition objects.
    namespace TransitionSlot
    {
        inline constexpr int IncomingUp = 0;   // incoming, moving to a higher page
        inline constexpr int OutgoingUp = 1;   // outgoing, moving to a higher page
        inline constexpr int IncomingDown = 2; // incoming, moving to a lower page
        inline constexpr int OutgoingDown = 3; // outgoing, moving to a lower page
        inline constexpr int Count = 4;

        constexpr bool IsIncoming(int slot) { return slot == IncomingUp || slot == IncomingDown; }
    }

    class WorkSpaceTransition : public SerializableObject
    {
    public:
        explicit WorkSpaceTransition(bool hasSettings);
        ~WorkSpaceTransition() override;

        virtual void Begin(int slot, double delay) = 0;
        // Ends the run: later completions of its animations are ignored;
        // unless finished, an outgoing page is hidden and a finish requested.
        virtual void Stop();
        virtual void Update(double now);
        // Draws the page's children; a requested finish becomes finished at its end.
        virtual void Draw(RenderContext& context, const glm::mat4& viewProj);
        virtual Shared<Settings> ExposeSettings();

        void SetPage(WorkSpace* page) { page_ = page; }
        WorkSpace* GetPage() const { return page_; }
        bool HasSettings() const { return hasSettings_; }
        bool IsFinished() const { return finished_; }
        bool IsFinishRequested() const { return finishRequested_; }
        bool IsIncoming() const { return incoming_; }
        int GetPendingCount() const { return pending_; }

        // The robot duration from the settings' speed v (kept within 0..1):
        // 2.1 - 2 v seconds.
        static float GetDuration();

    protected:
        // The generator every Begin seeds afresh with 1: equal pages animate
        // identically every time.
        class Random
        {
        public:
            void Seed() { engine_.seed(1); }
            float Next() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
            int NextInt(int a, int b) { return static_cast<int>(a + (b - a) * Next()); }
            float NextFloat(float a, float b) { return a + (b - a) * Next(); }

        private:
            std::mt19937 engine_{1};
        };

        // Shows the page, clears the flags, seeds the generator, ends the
        // animations of an earlier run and opens a new run.
        void BeginRun(int slot);
        // Starts a linear robot on *target for the current run.
        void StartRobot(float* target, float from, float to, double delayInDurations);
        void FinishNow() { finished_ = true; }
        void ApplyFinishRule();
        // Half the screen size in UI units.
        glm::vec2 GetScreenCentre() const;

        Random random_;

    private:
        void EndAnimations();
        void OnRobotCompleted(int run);

        WorkSpace* page_ = nullptr;
        bool hasSettings_;
        bool finished_ = false;
        bool finishRequested_ = false;
        bool incoming_ = false;
        int pending_ = 0;
        int run_ = 0;
        std::vector<Shared<FloatRobot>> robots_;
    };

    // "INSTANT": shows or hides inside Begin.
    class SimpleTransition final : public WorkSpaceTransition
    {
    public:
        SimpleTransition() : WorkSpaceTransition(false) {}
        int GetTypeId() const override;
        void Begin(int slot, double delay) override;
        void Stop() override {}
    };

    // "CONSTRUCT": widgets swell to a random factor, slide, then fly away.
    class Construct final : public WorkSpaceTransition
    {
    public:
        Construct() : WorkSpaceTransition(true) {}
        int GetTypeId() const override;
        void Begin(int slot, double delay) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        Shared<Settings> ExposeSettings() override;

        // The displacement and scale of a widget at parameter p with factor f.
        struct Placement
        {
            glm::vec2 offset;
            float scale;
            float opacity;
        };
        static Placement Place(float p, float factor);

    private:
        std::deque<float> parameter_;
        std::deque<float> factor_;
    };

    // "1995": widgets zoom in or out with random delays.
    class Hackers final : public WorkSpaceTransition
    {
    public:
        Hackers() : WorkSpaceTransition(true) {}
        int GetTypeId() const override;
        void Begin(int slot, double delay) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;

        // Scale and opacity for a parameter.
        static std::pair<float, float> Place(float parameter, bool incoming, bool direction);

    private:
        std::deque<float> parameter_;
        bool direction_ = false;
    };

    // The transitions by name, in registration order; the first is the default.
    void RegisterTransition(const Xli::String& name, int typeId);
    std::vector<Xli::String> GetTransitionNames();
    // The type id of the named transition, 0 when none has that name.
    int GetTransitionTypeId(const Xli::String& name);
    Shared<WorkSpaceTransition> CreateDefaultTransition();
    // A transition of the type id; the default one when the id names none.
    Shared<WorkSpaceTransition> CreateTransition(int typeId);
}
