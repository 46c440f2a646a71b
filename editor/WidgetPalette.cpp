/*
 * Shows one sample of each editable widget type and, when a sample is dragged, puts a copy of it
 * into the active workspace. OnTouchEvent finds the focused sample on the first pointer move and
 * calls Drop, which hands the running touch to the copy, so the same gesture goes on moving it.
 * dragging_ is set from then on and keeps the palette out of event routing until the editor hook
 * clears it. Samples belong to the editor, so making, laying out and detaching them must leave the
 * project's unsaved flag as it was.
 */
#include "editor/WidgetPalette.h"

#include "core/ClassRegistry.h"
#include "core/UserConfig.h"
#include "core/ValueVec2.h"
#include "editor/PanelManager.h"
#include "widgets/EditableWidget.h"
#include "widgets/EditorHooks.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <algorithm>

namespace Vantel
{
    namespace
    {
        constexpr int TopLeft = 6;
        const char* const TouchVectors[] = {"position", "touchToTopLeft", "toTopLeft", "toBottomRight"};

        // The sample's touches for the copy: in workspace units (the palette
        // works in window points), and already moved, so the touch-up that
        // ends the drag enables the copy whether or not the pointer moves again.
        TouchMap HandedOverTouches(const TouchMap& touches, float scale)
        {
            TouchMap result;
            for (const auto& [pointer, touch] : touches)
            {
                // Window points divided by the scale: at scale 2 a touch at (300, 80) becomes
                // (150, 40). The state goes into a new object, so the rescaled vectors are not
                // written into the sample's own.
                TouchState t{touch.position / scale, touch.previous / scale, Xli::Value::MakeObject()};
                if (touch.state.IsObject())
                    for (const auto& [key, value] : touch.state.Entries())
                        t.state.Set(key, value);
                for (const char* key : TouchVectors)
                    if (t.state.ContainsKey(key))
                        t.state.Set(key, Vec2Value(ValueVec2(t.state[key]) / scale));
                t.state.Set("moved", Xli::Value(true));
                result.emplace(pointer, std::move(t));
            }
            return result;
        }

        // Keeps the guid and not the widget, so the copy is looked up when the undo runs. If it is
        // gone by then, the undo does nothing and returns an empty redo.
        UndoEntry MakeDropUndo(const Xli::String& guid)
        {
            return [guid](WorkSpace* workspace) -> RedoEntry {
                Shared<Widget> widget = workspace ? workspace->FindChildByGuid(guid) : nullptr;
                if (!widget)
                    return {};
                Xli::Value node = Xli::Value::MakeObject();
                Xli::Value children = Xli::Value::MakeArray();
                // Serialized at the time of the undo and before the removal, so a redo brings back
                // the copy with the changes made since the drop. The one-element children array is
                // the form DeserializeChildren reads.
                children.Append(widget->Serialize());
                node.Set("children", children);
                // Deselected first, so that the selection does not keep a widget that has left the
                // page.
                workspace->Deselect(widget.Get());
                workspace->RemoveChild(widget);
                return [node](WorkSpace* w) {
                    if (!w)
                        return;
                    WidgetList created;
                    w->DeserializeChildren(node, &created);
                    w->SetSelection(created);
                };
            };
        }

        WidgetPalette* CurrentPalette()
        {
            PanelManager* manager = GetEditorPanelManager();
            // Null when there is no panel manager or its palette slot holds another kind of panel;
            // the hooks below then answer false or do nothing.
            return manager ? dynamic_cast<WidgetPalette*>(manager->GetWidgetPalette()) : nullptr;
        }

        bool ActivePinned()
        {
            WorkSpace* active = WorkSpaceManager::GetActive();
            // With no active workspace this is false, so the palette is still drawn.
            return active && active->IsPinned();
        }
    }

    WidgetPalette::WidgetPalette(Widget* parent, int anchor) : Panel(parent, anchor) { Layout(); }

    WidgetPalette::~WidgetPalette()
    {
        // A sample leaving its parent lays its parts (keys, cells) out again
        // outside the editor, which would mark the project unsaved.
        UserConfig* config = UserConfig::Instance();
        const bool unsaved = config->unsaved;
        for (const Shared<Widget>& sample : samples_)
            if (sample->GetParent() == this)
                sample->SetParent(nullptr);
        // Put back instead of cleared, so a project that already had unsaved changes keeps its
        // mark.
        config->unsaved = unsaved;
    }

    void WidgetPalette::Layout()
    {
        // Making a sample sets its properties, which would mark the project
        // unsaved; the samples are the editor's, not the project's.
        UserConfig* config = UserConfig::Instance();
        const bool unsaved = config->unsaved;
        LayoutSamples();
        config->unsaved = unsaved;
    }

    void WidgetPalette::LayoutSamples()
    {
        SetFadeTime(ChildFadeTime);
        glm::vec2 cursor(5.0f, 5.0f);
        float tallest = 0.0f;
        for (const SerializableObjectFactory* factory : FactoryRegistry::Instance().GetWidgetFactories())
        {
            Shared<EditableWidget> sample(dynamic_cast<EditableWidget*>(factory->Create()), Adopt);
            if (!sample)
                continue;
            sample->SetEnabled(false);
            sample->SetParent(this);
            sample->SetPosition(cursor);
            AddChild(sample);
            samples_.push_back(sample);
            const Rect r = sample->GetBounds();
            auto caption = New<Label>(this, sample->GetTypeName(), CaptionFlags, cursor.x, r.y1, r.Width(),
                                      CaptionHeight);
            caption->fontSize = CaptionSize;
            AddChild(caption);
            // Each sample gets its caption in the same pass; SetScale indexes both lists with one
            // counter and needs them equally long.
            captions_.push_back(caption);
            cursor.x += r.Width() + Gap;
            tallest = std::max(tallest, r.Height());
        }
        // The width includes the gap after the last sample, and the height follows the tallest
        // one.
        SetSize({cursor.x, tallest + Gap + CaptionHeight});
    }

    // Scales above 1 are treated as 1, so the samples never grow past SampleSize. At 0.5 the
    // sides, gaps and caption font halve, while the caption height and the margin of 5 stay. Every
    // sample is made square here, whatever bounds it was created with.
    void WidgetPalette::SetScale(float scale)
    {
        const float s = std::min(scale, 1.0f);
        const float side = SampleSize * s;
        glm::vec2 cursor(5.0f, 5.0f);
        for (size_t i = 0; i < samples_.size(); ++i)
        {
            samples_[i]->SetBounds(Rect(cursor.x, cursor.y, cursor.x + side, cursor.y + side));
            captions_[i]->SetBounds(Rect(cursor.x, cursor.y + side, cursor.x + side, cursor.y + side + CaptionHeight));
            captions_[i]->fontSize = CaptionSize * s;
            cursor.x += side + Gap * s;
        }
        SetSize({cursor.x, side + Gap + CaptionHeight});
    }

    void WidgetPalette::Deserialize(const Xli::Value& node)
    {
        Panel::Deserialize(node);
        Layout();
    }

    void WidgetPalette::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!ActivePinned())
            Panel::Draw(context, viewProj);
    }

    // During a drag the palette offers no child under the pointer, so its samples cannot be picked
    // up as targets while the copy is moving over them.
    Widget* WidgetPalette::FindChildAt(glm::vec2 point) { return dragging_ ? nullptr : Widget::FindChildAt(point); }

    void WidgetPalette::OnWindowEvent(WindowEvent& event)
    {
        // Command events and those of a running drag are kept from the samples.
        if (!dragging_ && !event.command)
        {
            Widget::OnWindowEvent(event);
            return;
        }
        // The drag's release goes to the copy; the palette only forgets the pointer.
        if (event.type == WindowEventType::PointerUp)
            ClearTouches();
    }

    void WidgetPalette::OnTouchEvent(const WindowEvent& event)
    {
        WorkSpace* active = WorkSpaceManager::GetActive();
        // The dragging_ test limits a gesture to one copy: later moves of the same drag stop here.
        // A pinned workspace takes no drops, and the palette is not drawn over it either.
        if (dragging_ || event.type != WindowEventType::PointerMove || !active || active->IsPinned())
            return;
        // The sample the pointer went down on holds the focus.
        for (const Shared<Widget>& sample : samples_)
            if (sample->HasFocus())
            {
                // The page's children cannot change while it switches.
                if (active->CanEdit())
                    Drop(*sample, *active);
                // Ends the search even when the page could not be edited, since the focused sample
                // has been found.
                break;
            }
        Unfocus();
    }

    void WidgetPalette::Drop(Widget& sample, WorkSpace& workspace)
    {
        // The copy is made by a round trip through the serialized form, so it shares no object
        // with the sample. If that fails, nothing has been changed yet.
        Shared<EditableWidget> widget = SharedCast<EditableWidget>(CreateFromJson(sample.Serialize()));
        if (!widget)
            return;
        // A new identity every time: undo entries of the sample's own
        // settings must never find the copy.
        widget->AssignNewGuid();
        widget->ResetUiOrder();
        const float scale = UserConfig::Instance()->GetUiScaleFactor();
        // The touches must be read before the sample's are cleared. After both steps the pointer
        // belongs to the copy alone.
        widget->SetTouches(HandedOverTouches(sample.GetTouches(), scale));
        sample.ClearTouches();
        // The sample's position is in window points and the workspace's in its own units, so only
        // the first is divided. A sample at (300, 120) with scale 2 and a workspace at (10, 20)
        // gives (140, 40).
        const glm::vec2 topLeft = sample.GetScreenRect().Position() / scale - workspace.GetScreenRect().Position();
        // Full size even when SetScale has shrunk the sample.
        widget->SetBounds(Rect(topLeft.x, topLeft.y, topLeft.x + SampleSize, topLeft.y + SampleSize));
        widget->SetParent(&workspace);
        workspace.AddChild(widget);
        workspace.SelectOnly(widget);
        widget->Focus();
        dragging_ = true;
        // The entry captures the guid, so it has to be made after AssignNewGuid.
        workspace.GetUndoHistory().PushAction(MakeDropUndo(WorkSpace::GuidOf(*widget)));
        UserConfig* config = UserConfig::Instance();
        // A drop while the configuration is loading does not mark the project unsaved.
        if (!config->loading)
            config->unsaved = true;
    }

    void InstallWidgetPalette()
    {
        PanelManager::SetPanelKind(
            PanelManager::Slot::WidgetPalette,
            {[](PanelManager& manager) -> Shared<Panel> { return New<WidgetPalette>(&manager, TopLeft); },
             [](Panel& panel, float scale) {
                 // A panel of another type in the slot is left unscaled.
                 if (auto* palette = dynamic_cast<WidgetPalette*>(&panel))
                     palette->SetScale(scale);
             }});
        EditorHooks& hooks = EditorHooks::Get();
        // Each hook looks the palette up when it is called instead of capturing it, so it still
        // works after the panel manager or its palette has been replaced.
        hooks.isPaletteDragging = [] {
            WidgetPalette* palette = CurrentPalette();
            return palette && palette->IsDragging();
        };
        hooks.clearPaletteDragging = [] {
            if (WidgetPalette* palette = CurrentPalette())
                palette->ClearDragging();
        };
        hooks.isPaletteSample = [](const Widget* widget) {
            WidgetPalette* palette = CurrentPalette();
            // The parent decides: a dropped copy has the workspace as its parent and so no longer
            // counts as a sample.
            return palette && widget && widget->GetParent() == palette;
        };
    }
}
