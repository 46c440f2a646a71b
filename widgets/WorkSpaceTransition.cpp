// Page transitions, in sections: Base, INSTANT, CONSTRUCT, 1995, Registry.

#include "widgets/WorkSpaceTransition.h"

#include "core/ClassRegistry.h"
#include "core/TypeIds.h"
#include "core/UserConfig.h"
#include "widgets/RootWidget.h"
#include "widgets/WorkSpace.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantel
{
    // ---- Base ----

    WorkSpaceTransition::WorkSpaceTransition(bool hasSettings) : hasSettings_(hasSettings)
    {
        SetProperty(Property::Speed, Xli::Value(0.5), ChangeSource::Local);
        SetProperty(Property::Delay, Xli::Value(0.0), ChangeSource::Local);
        SetProperty(Property::DelayNext, Xli::Value(0.05), ChangeSource::Local);
    }

    WorkSpaceTransition::~WorkSpaceTransition() = default;

    float WorkSpaceTransition::GetDuration()
    {
        float speed = UserConfig::Instance()->transition_speed;
        // The test comes before the clamp because std::clamp hands NaN straight back, and a NaN
        // duration would reach the robots.
        if (!std::isfinite(speed))
            speed = 0.5f;
        // Speeds above 1 would give durations of zero or less, which never end.
        speed = std::clamp(speed, 0.0f, 1.0f);
        // Speed 0 gives 2.1 seconds, 0.5 gives 1.1 and 1 gives 0.1, so the result stays above
        // zero.
        return 2.1f - 2.0f * speed;
    }

    void WorkSpaceTransition::EndAnimations()
    {
        RootWidget* root = GetRootWidget();
        for (auto& robot : robots_)
        {
            // Pausing does not depend on the root widget, so the robots are paused even when there
            // is no root to remove them from.
            robot->SetPaused(true);
            if (root)
                root->RemoveChild(robot);
        }
        robots_.clear();
    }

    void WorkSpaceTransition::BeginRun(int slot)
    {
        // The old robots go first, while robots_ still lists them; the new run number then makes
        // late completions of theirs stale. An outgoing page is shown too, since it has to be
        // visible while it animates away.
        EndAnimations();
        ++run_;
        if (page_)
            page_->SetVisible(true);
        finished_ = false;
        finishRequested_ = false;
        incoming_ = TransitionSlot::IsIncoming(slot);
        pending_ = 0;
        random_.Seed();
    }

    void WorkSpaceTransition::StartRobot(float* target, float from, float to, double delayInDurations)
    {
        auto robot = New<FloatRobot>(Shared<SerializableObject>(this), target, FloatRobot::Easing(&FloatRobot::Linear),
                                     from, to, GetDuration(), delayInDurations);
        // The handler captures a copy of the number. Reading run_ when the robot completes would
        // give the newest run and defeat the stale check.
        int run = run_;
        robot->Completed.Subscribe(FuncL<SerializableObject*>(
            this, run, [this, run](EventSender, SerializableObject*) { OnRobotCompleted(run); }));
        // The robot is stored and counted before Start, so a completion raised from within Start
        // already finds itself in pending_.
        robots_.push_back(robot);
        ++pending_;
        robot->Start();
    }

    void WorkSpaceTransition::OnRobotCompleted(int run)
    {
        // A completion from a run that was stopped or begun again is stale:
        // applying it would hide a page that is current by now.
        if (run != run_)
            return;
        // The value before the decrement picks out the last robot: with three robots the
        // completions see 3, 2 and 1, and only the one that sees 1 ends the run.
        int before = pending_--;
        if (before <= 1 && !finished_)
        {
            if (!incoming_ && page_)
                page_->SetVisible(false);
            // Only a request: finished_ follows at the end of the next Draw, so the robots' final
            // values are drawn once before the run counts as finished.
            finishRequested_ = true;
        }
        if (pending_ <= 0)
            robots_.clear(); // every robot of the run is done; let them go
    }

    void WorkSpaceTransition::Stop()
    {
        pending_ = 0;
        EndAnimations();
        ++run_;
        // A finished run keeps its page's visibility. Otherwise an outgoing page is hidden here,
        // because the completions that would have hidden it are now ignored.
        if (!finished_)
        {
            if (!incoming_ && page_)
                page_->SetVisible(false);
            finishRequested_ = true;
        }
    }

    void WorkSpaceTransition::Update(double) {}

    void WorkSpaceTransition::ApplyFinishRule()
    {
        if (finishRequested_)
            finished_ = true;
    }

    void WorkSpaceTransition::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        // The loop walks a copy of the child list, so a child that changes the page's list while
        // drawing does not invalidate the iteration.
        if (page_)
            for (auto& child : WidgetList(page_->GetChildren()))
                child->Draw(context, viewProj);
        ApplyFinishRule();
    }

    Shared<Settings> WorkSpaceTransition::ExposeSettings()
    {
        auto settings = New<Settings>();
        // Callers get an empty settings object here, not null, and ExposeSettings overrides can
        // add to the result unconditionally.
        if (!hasSettings_)
            return settings;
        Settings::AddSlider(*Settings::AddLabel(*settings, "Speed:"), Property::Speed);
        Settings::AddSlider(*Settings::AddLabel(*settings, "Delay:"), Property::Delay);
        Settings::AddSlider(*Settings::AddLabel(*settings, "Delay next:"), Property::DelayNext);
        return settings;
    }

    glm::vec2 WorkSpaceTransition::GetScreenCentre() const
    {
        if (RootWidget* root = GetRootWidget())
            return root->GetSize() * 0.5f;
        // Without a root the page's own centre stands in, and without a page the origin.
        return page_ ? page_->GetSize() * 0.5f : glm::vec2(0.0f);
    }

    // ---- INSTANT ----

    int SimpleTransition::GetTypeId() const { return TypeId::SimpleTransition; }

    void SimpleTransition::Begin(int slot, double)
    {
        BeginRun(slot);
        WorkSpace* page = GetPage();
        if (page)
        {
            if (TransitionSlot::IsIncoming(slot))
            {
                // CONSTRUCT and 1995 write opacity into the widgets themselves and leave it at 0
                // after an outgoing run, so without this reset the page could be shown with
                // invisible widgets.
                for (auto& child : page->GetChildren())
                    child->SetOpacity(1.0f);
                page->SetVisible(true);
            }
            else
                page->SetVisible(false);
        }
        // No robot runs, so the finish is set directly and does not wait for a Draw.
        FinishNow();
    }

    // ---- CONSTRUCT ----

    int Construct::GetTypeId() const { return TypeId::Construct; }

    void Construct::Begin(int slot, double delay)
    {
        BeginRun(slot);
        WorkSpace* page = GetPage();
        int n = page ? page->GetChildCount() : 0;
        // The arrays never shrink: robots write into them by address.
        if (static_cast<int>(parameter_.size()) < n)
        {
            // Growing a deque at its end keeps the addresses of its existing elements valid, which
            // a vector would not. Both arrays grow together, so Draw may index factor_ by
            // parameter_'s size.
            parameter_.resize(n, 0.0f);
            factor_.resize(n, 1.0f);
        }
        float stagger = UserConfig::Instance()->transition_widget_stagger;
        // Each widget is dealt a different multiple of the stagger: three widgets at 0.1 share out
        // 0, 0.1 and 0.2 in shuffled order.
        std::vector<float> staggers;
        for (int k = 0; k < n; ++k)
            staggers.push_back(k * stagger);
        bool incoming = IsIncoming();
        for (int i = 0; i < n; ++i)
        {
            // At this point staggers holds n - i entries, at least one, so the clamp's upper bound
            // never drops below 0. The index is drawn before the factor; swapping the two draws
            // changes the animation of every page.
            int j = std::clamp(random_.NextInt(0, static_cast<int>(staggers.size())), 0,
                               static_cast<int>(staggers.size()) - 1);
            float widgetStagger = staggers[j];
            staggers.erase(staggers.begin() + j);
            factor_[i] = random_.NextFloat(0.8f, 1.5f);
            // Draw reads this before the robot's delay has passed, so it must already hold the
            // start value: 1 keeps an incoming widget at opacity 0 until its robot moves.
            parameter_[i] = incoming ? 1.0f : 0.0f;
            StartRobot(&parameter_[i], incoming ? 1.0f : 0.0f, incoming ? 0.0f : 1.0f, widgetStagger + 10.0 * delay);
        }
        // With no robots no completion would ever arrive, so Stop requests the finish and hides an
        // outgoing page.
        if (n == 0)
            Stop();
    }

    Construct::Placement Construct::Place(float p, float factor)
    {
        // The eased value e splits the motion into phases: swelling up to 0.2, sliding up to 400
        // units until 0.605, then flying up to 2000 units. At p = 0.5, e is 0.5, so slide is about
        // 296, fly is 0, opacity is 0.5 and the scale has reached factor.
        float e = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * p));
        float slide = (std::clamp(e, 0.2f, 0.605f) - 0.2f) / 0.405f * 400.0f;
        float fly = (std::clamp(e, 0.605f, 1.0f) - 0.605f) / 0.395f * 2000.0f;
        // The directions derive from factor alone, so a widget keeps them for the whole run. A
        // factor of 1.25 gives 1250 % 4 = 2 and 1253, which is odd, so the widget slides along
        // positive y and then flies along positive x.
        int a = static_cast<int>(factor * 1000.0f) % 4;
        // The remainder of a negative number is negative in C++, so a negative factor passed to
        // Place needs shifting into 0..3.
        if (a < 0)
            a += 4;
        float f = (static_cast<int>(factor * 1003.0f) % 2 == 0) ? -fly : fly;
        glm::vec2 d;
        switch (a)
        {
        case 0: d = {slide, f}; break;
        case 1: d = {-slide, f}; break;
        case 2: d = {f, slide}; break;
        default: d = {f, -slide}; break;
        }
        float swell = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * std::min(std::max(e, 0.0f), 0.2f) / 0.2));
        return Placement{d, 1.0f + (factor - 1.0f) * swell, 1.0f - e};
    }

    void Construct::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (WorkSpace* page = GetPage())
        {
            glm::vec2 c = GetScreenCentre();
            WidgetList children = page->GetChildren();
            // The child count can change after Begin, so the shorter length bounds the loop.
            size_t count = std::min(children.size(), parameter_.size());
            for (size_t i = 0; i < count; ++i)
            {
                Placement place = Place(parameter_[i], factor_[i]);
                children[i]->SetOpacity(place.opacity);
                // The last translate applies first, so widgets scale about the screen centre and
                // not the origin: with the centre at x = 960, scale 1.2 and no offset, x = 1060
                // lands on 1080.
                glm::mat4 m = glm::translate(viewProj, glm::vec3(c + place.offset, 0.0f));
                m = glm::scale(m, glm::vec3(place.scale));
                m = glm::translate(m, glm::vec3(-c, 0.0f));
                children[i]->Draw(context, m);
            }
        }
        ApplyFinishRule();
    }

    Shared<Settings> Construct::ExposeSettings()
    {
        Shared<Settings> settings = WorkSpaceTransition::ExposeSettings();
        Settings::AddSlider(*Settings::AddLabel(*settings, "Widget offset:"), Property::Offset);
        return settings;
    }

    // ---- 1995 ----

    int Hackers::GetTypeId() const { return TypeId::Hackers; }

    void Hackers::Begin(int slot, double delay)
    {
        BeginRun(slot);
        // Moving up, the outgoing page grows from 1 to 10 while the incoming one grows from 0 to
        // 1. Moving down, the incoming page shrinks from 10 to 1 and the outgoing one from 1 to 0.
        direction_ = slot == TransitionSlot::OutgoingUp || slot == TransitionSlot::IncomingDown;
        WorkSpace* page = GetPage();
        int n = page ? page->GetChildCount() : 0;
        if (n == 0)
        {
            Stop();
            return;
        }
        if (static_cast<int>(parameter_.size()) < n)
            parameter_.resize(n, 0.0f);
        for (int i = 0; i < n; ++i)
        {
            float r = random_.NextFloat(0.0f, 2.0f);
            // Unlike in Construct, the parameter runs from 0 to 1 for both kinds of page; Place
            // reverses it for an outgoing one.
            parameter_[i] = 0.0f;
            StartRobot(&parameter_[i], 0.0f, 1.0f, r + 10.0 * delay);
        }
    }

    std::pair<float, float> Hackers::Place(float parameter, bool incoming, bool direction)
    {
        // q is 1 when the widget is in its normal place. An outgoing parameter of 0.25 with
        // direction set gives q = 0.75, scale 10 - 6.75 = 3.25 and opacity 0.75.
        float q = incoming ? parameter : 1.0f - parameter;
        float s = direction ? 10.0f - 9.0f * q : q;
        return {s, q};
    }

    void Hackers::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (WorkSpace* page = GetPage())
        {
            glm::vec2 c = GetScreenCentre();
            WidgetList children = page->GetChildren();
            size_t count = std::min(children.size(), parameter_.size());
            for (size_t i = 0; i < count; ++i)
            {
                auto [scale, opacity] = Place(parameter_[i], IsIncoming(), direction_);
                children[i]->SetOpacity(opacity);
                glm::mat4 m = glm::translate(viewProj, glm::vec3(c, 0.0f));
                m = glm::scale(m, glm::vec3(scale));
                m = glm::translate(m, glm::vec3(-c, 0.0f));
                children[i]->Draw(context, m);
            }
        }
        ApplyFinishRule();
    }

    // ---- Registry ----

    namespace
    {
        struct NamedTransition
        {
            Xli::String name;
            int typeId;
        };

        std::vector<NamedTransition>& Table()
        {
            // A function-local static is built on first use, so registrations made during static
            // initialization work whatever the order of the source files.
            static std::vector<NamedTransition> table;
            return table;
        }
    }

    void RegisterTransition(const Xli::String& name, int typeId)
    {
        for (auto& entry : Table())
        {
            if (entry.name == name)
            {
                // Registering a name again replaces its id in place, so the order, and with it the
                // default at the front, stays the same.
                entry.typeId = typeId;
                return;
            }
        }
        Table().push_back({name, typeId});
    }

    std::vector<Xli::String> GetTransitionNames()
    {
        std::vector<Xli::String> names;
        for (auto& entry : Table())
            names.push_back(entry.name);
        return names;
    }

    int GetTransitionTypeId(const Xli::String& name)
    {
        for (auto& entry : Table())
            if (entry.name == name)
                return entry.typeId;
        return 0;
    }

    Shared<WorkSpaceTransition> CreateTransition(int typeId)
    {
        // Both the id and the created object are checked; failing either falls through to the
        // default.
        if (TypeId::IsTransition(typeId))
            if (auto t = SharedCast<WorkSpaceTransition>(CreateByTypeId(typeId)))
                return t;
        return CreateDefaultTransition();
    }

    Shared<WorkSpaceTransition> CreateDefaultTransition()
    {
        // With nothing registered the result is null, and CreateTransition can pass that null on
        // to its caller.
        if (Table().empty())
            return nullptr;
        return SharedCast<WorkSpaceTransition>(CreateByTypeId(Table().front().typeId));
    }
}
