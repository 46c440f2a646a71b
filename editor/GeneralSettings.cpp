/*
 * Builds the panel of application settings and writes the user's changes into the shared
 * UserConfig record. Build fills each control from the record before it subscribes to it, so
 * setting the initial values does not reach the handlers. Afterwards each change arrives at one of
 * three handlers: one for the scale field and the check boxes, one for the transition and one for
 * its speed. The destructor takes back every one of these subscriptions.
 */
#include "editor/GeneralSettings.h"

#include "core/UserConfig.h"
#include "kit/Exception.h"
#include "widgets/WorkSpaceManager.h"
#include "widgets/WorkSpaceTransition.h"

#include <cctype>
#include <cmath>
#include <cstdint>

namespace Vantel
{
    namespace
    {
        constexpr int CentredFlags = 18;
        constexpr float Margin = 5.0f;

        // The list position of a transition type id; an id no transition has
        // shows the default one, which the program then uses.
        int TransitionIndex(int typeId)
        {
            // Positions follow GetTransitionNames, the same list Build adds the options from, so
            // the result can go straight to Select.
            const std::vector<Xli::String> names = GetTransitionNames();
            int fallback = 0;
            for (int i = 0; i < int(names.size()); ++i)
            {
                const int id = GetTransitionTypeId(names[i]);
                // An exact match wins at once, even when the default was passed earlier in the
                // list.
                if (id == typeId)
                    return i;
                if (id == UserConfig::DefaultTransition)
                    fallback = i;
            }
            return fallback;
        }
    }

    GeneralSettings::GeneralSettings() : Panel(nullptr, Centred) { Build(); }

    GeneralSettings::GeneralSettings(Widget* parent, int anchor) : Panel(parent, anchor) { Build(); }

    // The subscriptions hold a plain pointer to this panel, so each one made in Build must be
    // removed here. A new subscription needs its counterpart in this list.
    GeneralSettings::~GeneralSettings()
    {
        // The controls may outlive the panel (held by a routing step).
        for (const Shared<CheckBox>& box : {confirmDelete_, confirmQuit_, swipe_, glow_})
            box->ValueChanged.Unsubscribe(MakeFunc(this, &GeneralSettings::OnControlChanged));
        uiScale_->ValueChanged.Unsubscribe(MakeFunc(this, &GeneralSettings::OnControlChanged));
        transition_->ValueChanged.Unsubscribe(MakeFunc(this, &GeneralSettings::OnTransitionChanged));
        speed_->ValueChanged.Unsubscribe(MakeFunc(this, &GeneralSettings::OnSpeedChanged));
    }

    std::optional<int> GeneralSettings::ReadUiScale(const Xli::String& text)
    {
        // The leading number, as the kit reads integers, but saturating
        // instead of wrapping: "4294967396" is not 100.
        size_t i = 0;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        bool negative = false;
        // The sign is consumed along with the test; a sign with no digit after it still gives no
        // number.
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            negative = text[i++] == '-';
        if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        int64_t value = 0;
        // Reading stops at the first byte that is not a digit, so "150%" gives 150. The cap is
        // applied after each digit: "4294967396" reaches 429496739 after nine digits and becomes
        // 2147483647 at the tenth. Ten times the cap plus 9 still fits in 64 bits, so the step
        // itself can't overflow.
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            value = std::min<int64_t>(value * 10 + (text[i] - '0'), INT32_MAX);
        // A negative number is not rejected: "-5" goes to the clamp as -5, and the record's range
        // decides.
        return UserConfig::Instance()->ClampUiScale(negative ? -value : value);
    }

    Shared<Label> GeneralSettings::AddLabel(const Xli::String& text, float x, float y, bool bold)
    {
        auto label = New<Label>(this, text, 17, x, y);
        if (bold)
            label->SetBold(true);
        AddChild(label);
        return label;
    }

    Shared<CheckBox> GeneralSettings::AddCheckBox(const char* caption, bool state, float y)
    {
        auto box = New<CheckBox>(this, state, Margin, y);
        AddChild(box);
        // The caption starts one margin to the right of the box, whatever width the box gave
        // itself.
        AddLabel(caption, box->GetBounds().x1 + Margin, y, false);
        // Subscribed after the box was made with its state, so the starting state is not taken for
        // a change by the user.
        box->ValueChanged.Subscribe(MakeFunc(this, &GeneralSettings::OnControlChanged));
        return box;
    }

    void GeneralSettings::Build()
    {
        const UserConfig* config = UserConfig::Instance();
        SetBounds(Rect(0.0f, 0.0f, Size, Size));
        SetAnchor(Centred);

        auto title = New<Label>(this, "[ GENERAL SETTINGS ]", CentredFlags, 0.0f, 5.0f);
        title->SetBold(true);
        Rect t = title->GetBounds();
        // The label is stretched to the panel's full width, so that its text is centred on the
        // panel and not within its own width.
        t.x1 = t.x0 + Size;
        title->SetBounds(t);
        AddChild(title);

        const Rect scaleLabel = AddLabel("UI SCALE", Margin, 65.0f, true)->GetBounds();
        const Rect percent = AddLabel("%", Size - 25.0f, 65.0f, true)->GetBounds();
        uiScale_ = New<TextField>(this, Xli::String(std::to_string(config->GetProjectUiScale())),
                                  scaleLabel.x1 + 135.0f, 68.0f, 0.0f, 30.0f);
        // The field was made with width 0; here it gets its real extent, from a fixed distance
        // after the "UI SCALE" label to one margin before the percent sign.
        uiScale_->SetBounds(Rect(scaleLabel.x1 + 135.0f, 68.0f, percent.x0 - Margin, 98.0f));
        AddChild(uiScale_);
        uiScale_->ValueChanged.Subscribe(MakeFunc(this, &GeneralSettings::OnControlChanged));

        confirmDelete_ = AddCheckBox("CONFIRM DELETE", config->confirm_widget_delete, 95.0f);
        confirmQuit_ = AddCheckBox("CONFIRM QUIT", config->confirm_quit, 125.0f);
        swipe_ = AddCheckBox("SWIPE TO CHANGE SPACE", config->swipe_to_change, 155.0f);
        glow_ = AddCheckBox("GLOW", config->glow, 185.0f);

        AddLabel("TRANSITION:", Margin, 215.0f, true);
        transition_ = New<RadioList>(this, Margin, 245.0f);
        for (const Xli::String& name : GetTransitionNames())
            transition_->AddOption(Xli::Value(name), name);
        // Selected before the subscription below: a notification from here would otherwise run
        // OnTransitionChanged and remake the transitions while the panel is being built.
        transition_->Select(TransitionIndex(config->transition));
        AddChild(transition_);
        transition_->ValueChanged.Subscribe(MakeFunc(this, &GeneralSettings::OnTransitionChanged));

        // The next row starts below the list, however many transitions it holds. The fraction is
        // cut off so that the row begins at a whole unit.
        const float y = std::trunc(245.0f + transition_->GetBounds().Height());
        const Rect speedLabel = AddLabel("TRANSITION SPEED:", Margin, y, true)->GetBounds();
        speed_ = New<Slider>(0.0f, 1.0f);
        speed_->SetParent(this);
        speed_->SetBounds(Rect(speedLabel.x1 + Margin, y, Size - Margin, y + 30.0f));
        // Notifies, but nothing of this panel listens yet; the subscription has to stay below this
        // line.
        speed_->SetValue(Xli::Value(double(config->transition_speed)), true);
        AddChild(speed_);
        speed_->ValueChanged.Subscribe(MakeFunc(this, &GeneralSettings::OnSpeedChanged));
    }

    void GeneralSettings::OnControlChanged(EventSender sender, const Xli::Value& value)
    {
        UserConfig* config = UserConfig::Instance();
        try
        {
            // All five controls share this handler, and the sender tells which one changed.
            if (uiScale_->IsSender(sender))
            {
                // Text without a leading number, such as an emptied field, leaves the stored scale
                // untouched.
                if (std::optional<int> percent = ReadUiScale(value.IsUndefined() ? Xli::String() : value.ToString()))
                    config->SetProjectUiScale(*percent);
                return;
            }
            // Pairs each check box with the field it controls. A new check box that uses this
            // handler needs an entry here, or its changes are dropped.
            const std::pair<const Shared<CheckBox>*, bool*> fields[] = {
                {&confirmDelete_, &config->confirm_widget_delete},
                {&confirmQuit_, &config->confirm_quit},
                {&swipe_, &config->swipe_to_change},
                {&glow_, &config->glow},
            };
            for (auto [box, field] : fields)
            {
                if ((*box)->IsSender(sender))
                {
                    *field = value.ToBool();
                    // Reached only after the conversion succeeded, so a value that throws in
                    // ToBool neither changes the field nor saves.
                    config->Save();
                    return;
                }
            }
        }
        catch (const Xli::Exception&)
        {
            // A value that does not convert keeps the record as it was.
        }
    }

    void GeneralSettings::OnTransitionChanged(EventSender, const Xli::Value& value)
    {
        if (!value.IsString())
            return;
        const int typeId = GetTransitionTypeId(value.ToString());
        // Zero or less is treated as a name without a transition; the record and the pages then
        // stay as they are.
        if (typeId <= 0)
            return;
        UserConfig::Instance()->transition = typeId;
        // Without a manager the choice is still recorded.
        if (WorkSpaceManager* manager = WorkSpaceManager::Instance())
            manager->CreateTransitions(typeId);
    }

    void GeneralSettings::OnSpeedChanged(EventSender, const Xli::Value& value)
    {
        try
        {
            const float speed = value.ToFloat();
            // Infinity and NaN convert without an exception, so they are kept out of the record
            // here.
            if (std::isfinite(speed))
                UserConfig::Instance()->transition_speed = speed;
        }
        catch (const Xli::Exception&)
        {}
    }
}
