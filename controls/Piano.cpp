/*
 * Keeps two lists of button keys in step with the piano's settings. SetProperty is the way in: it
 * first passes on what concerns the keys and then stores the value on the piano. A new key count
 * goes through UpdateKeys, which adds or removes keys at the ends of the lists, lays them out and
 * numbers them again from the stored settings. Addresses and MIDI numbers go out through
 * GetKeysInOrder because their index runs over white and black keys together, while the lists
 * themselves are kept by colour.
 */
#include "controls/Piano.h"

#include "controls/PartSettings.h"
#include "controls/PianoLayout.h"
#include "core/TypeIds.h"
#include "widgets/RootWidget.h"

namespace Vantel::Editable
{
    PianoKey::PianoKey(Kind kind) : Button(ContainerKind::Button), kind_(kind)
    {
        // Set on the key itself, because Piano::SetProperty does not hand this setting down.
        SetProperty(Property::Constrained, Xli::Value(true), ChangeSource::Local);
    }

    bool PianoKey::HitTest(glm::vec2 point)
    {
        RootWidget* root = GetRootWidget();
        if (root && root->IsEditMode())
            return false;
        return Widget::HitTest(point);
    }

    Piano::Piano() : Container(ContainerKind::Piano)
    {
        const ChangeSource local = ChangeSource::Local;
        SetProperty(Property::Name, Xli::Value("NEW_KEYS"), local);
        // This call builds the first keys: seven white ones and the five black ones between them.
        // It must come before Color2 and the address and MIDI settings below, which would
        // otherwise find no keys to reach.
        SetProperty(Property::Columns, Xli::Value(int32_t(7)), local);
        SetProperty(Property::Color2, Xli::Value(int32_t(1)), local);
        for (PropertyId id :
             {Property::OscAddress, Property::ExtraOscArgs, Property::MidiCh, Property::MidiCC, Property::MidiNote})
            SetProperty(id, Xli::Value(""), local);
        SetSize({64.0f, 64.0f});
    }

    int Piano::GetTypeId() const { return TypeId::Piano; }

    // Visits the white keys and then the black ones, which is not chromatic order, so it suits
    // only settings that are the same for each key. Anything numbered goes through GetKeysInOrder.
    template <typename F>
    void Piano::ForEachKey(F f)
    {
        for (auto& key : white_)
            f(*key);
        for (auto& key : black_)
            f(*key);
    }

    std::vector<PianoKey*> Piano::GetKeysInOrder() const
    {
        std::vector<PianoKey*> keys;
        for (const PianoLayout::KeyRef& ref : PianoLayout::ChromaticOrder(static_cast<int>(white_.size())))
        {
            const auto& list = ref.black ? black_ : white_;
            // The order is worked out from the white keys alone, so a black key it names may not
            // be in its list yet; such a key is left out.
            if (ref.index < static_cast<int>(list.size()))
                keys.push_back(list[ref.index].Get());
        }
        return keys;
    }

    void Piano::SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source)
    {
        switch (id)
        {
        // The value stays on the piano: handing it down would set all the keys at once.
        case Property::Value: break;
        case Property::OscAddress: UpdateKeyAddresses(value, source); break;
        case Property::Color:
            for (auto& key : white_)
                key->SetProperty(Property::Color, value, source);
            break;
        // The piano's second colour becomes the plain Color of the black keys, just as its first
        // one does for the white keys.
        case Property::Color2:
            for (auto& key : black_)
                key->SetProperty(Property::Color, value, source);
            break;
        case Property::Columns: {
            int count = 0;
            const std::optional<int> read = value.AsInt();
            if (!read)
                return; // an unreadable key count changes nothing
            count = PianoLayout::ClampKeyCount(*read);
            UpdateKeys(count, source);
            // Stores the count in use rather than the one received, so 100 is kept as 42 and 0 as
            // 1. Returning here keeps the raw value from being stored over it below.
            OscWidget::SetProperty(id, Xli::Value(int32_t(count)), source);
            return;
        }
        case Property::MidiCh:
            if (IsEmptyText(value))
                SetOnAllKeys(id, source);
            else
                ForEachKey([&](PianoKey& key) { key.SetProperty(id, value, source); });
            break;
        case Property::MidiCC:
        case Property::MidiNote: NumberKeysMidi(id, value, source); break;
        // Keys are always constrained, whatever a file, a paste or an undo
        // stores on the piano; and each key keeps its own identity.
        case Property::Constrained:
        case Property::GUID: break;
        default: ForEachKey([&](PianoKey& key) { key.SetProperty(id, value, source); }); break;
        }
        OscWidget::SetProperty(id, value, source);
    }

    // Keys are added and removed only at the ends, so those that stay keep their place and note
    // index: going from 7 to 9 white keys leaves the first twelve keys as they were and appends
    // two white keys and one black. An unchanged count still lays out and renumbers the keys.
    void Piano::UpdateKeys(int count, ChangeSource source)
    {
        int blackCount = PianoLayout::BlackKeyCount(count);
        if (count > whiteCount_)
        {
            while (static_cast<int>(white_.size()) < count)
                AddKey(white_, PianoKey::Kind::White);
            while (static_cast<int>(black_.size()) < blackCount)
            {
                // AddKey copies the first key of the same list, and the first black key has none
                // to copy, so it takes its colour from the piano. This also happens when a piano
                // that shrank to one white key, and so to no black ones, grows again.
                bool first = black_.empty();
                AddKey(black_, PianoKey::Kind::Black);
                Xli::Value color2;
                if (first && TryGetValue(Property::Color2, color2))
                    black_.front()->SetProperty(Property::Color, color2, source);
            }
        }
        else if (count < whiteCount_)
        {
            while (static_cast<int>(white_.size()) > count)
            {
                // A key is held both as a child and in its list, so it has to leave both.
                RemoveChild(white_.back());
                white_.pop_back();
            }
            while (static_cast<int>(black_.size()) > blackCount)
            {
                RemoveChild(black_.back());
                black_.pop_back();
            }
        }
        whiteCount_ = count;
        LayoutKeys();
        // New keys come without a CC or note number, and those numbers depend on the chromatic
        // index, so the stored settings are applied again once both lists have their final length.
        // A setting the piano does not hold is skipped.
        for (PropertyId id : {Property::MidiCh, Property::MidiCC, Property::MidiNote})
        {
            Xli::Value v;
            if (!TryGetValue(id, v))
                continue;
            if (id == Property::MidiCh)
            {
                if (IsEmptyText(v))
                    SetOnAllKeys(id, source);
                else
                    ForEachKey([&](PianoKey& key) { key.SetProperty(id, v, source); });
            }
            else
                NumberKeysMidi(id, v, source);
        }
        Xli::Value address;
        UpdateKeyAddresses(TryGetValue(Property::OscAddress, address) ? address : Xli::Value(""), source);
    }

    // The list passed decides which key is copied, so a new black key takes the black colour and a
    // new white key the white one.
    void Piano::AddKey(std::vector<Shared<PianoKey>>& list, PianoKey::Kind kind)
    {
        auto key = New<PianoKey>(kind);
        if (!list.empty())
        {
            // The first key's settings; its address and MIDI numbers are left
            // out, as the keys are renumbered at once, so the copy never sends
            // on the first key's address or note; and the new key keeps its
            // own identity.
            Xli::Value node = list.front()->Serialize();
            Xli::Value properties = node["properties"];
            for (PropertyId id : {Property::OscAddress, Property::MidiCC, Property::MidiNote, Property::GUID})
                properties.Remove(std::to_string(id));
            key->Deserialize(node);
        }
        key->ValueChanged.Subscribe(MakeFunc(this, &Piano::OnKeyChanged));
        key->SetParent(this);
        AddChild(key);
        key->SetEnabled(false);
        list.push_back(key);
    }

    void Piano::LayoutKeys()
    {
        int n = static_cast<int>(white_.size());
        // The number of white keys divides the piano's width, so it must be at least 1 from here
        // on.
        if (n == 0)
            return;
        Rect r = GetScreenRect();
        float w = r.Width(), h = r.Height();
        for (int i = 0; i < n; ++i)
            white_[i]->SetBounds(PianoLayout::WhiteKeyBounds(i, n, w, h));
        for (int j = 0; j < static_cast<int>(black_.size()); ++j)
            black_[j]->SetBounds(PianoLayout::BlackKeyBounds(j, n, w, h));
    }

    void Piano::UpdateKeyAddresses(const Xli::Value& address, ChangeSource source)
    {
        const Xli::String text = address.ToString();
        if (text.empty())
        {
            SetOnAllKeys(Property::OscAddress, source);
            return;
        }
        // With seven white keys the indexes run from 0 to 11. The address "/keys" gives the first
        // black key "/keys/note_1" and the fourth white key "/keys/note_5", as no black key lies
        // between the third and the fourth.
        std::vector<PianoKey*> keys = GetKeysInOrder();
        for (size_t n = 0; n < keys.size(); ++n)
            keys[n]->SetProperty(Property::OscAddress, Xli::Value(text + "/note_" + std::to_string(n)), source);
    }

    // A note setting of 60 on seven white keys gives the first key 60, the black key after it 61
    // and the last white key 71.
    void Piano::NumberKeysMidi(PropertyId id, const Xli::Value& value, ChangeSource source)
    {
        std::vector<PianoKey*> keys = GetKeysInOrder();
        NumberParts(value, static_cast<int>(keys.size()),
                    [&](int n, const Xli::Value& v) { keys[n]->SetProperty(id, v, source); });
    }

    void Piano::SetOnAllKeys(PropertyId id, ChangeSource source)
    {
        ForEachKey([&](PianoKey& key) { key.SetProperty(id, Xli::Value(""), source); });
    }

    void Piano::SetParent(Widget* parent)
    {
        Widget::SetParent(parent);
        LayoutKeys();
    }

    void Piano::SetBounds(const Rect& bounds)
    {
        // The layout reads the piano's rectangle, so the base class must take the new bounds
        // first.
        Widget::SetBounds(bounds);
        LayoutKeys();
    }

    void Piano::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        for (auto& key : white_)
            key->Draw(context, viewProj);
        // Black keys overlap the white ones on both sides and are drawn after them to lie on top.
        for (auto& key : black_)
            key->Draw(context, viewProj);
        EditableWidget::Draw(context, viewProj);
    }

    Shared<Settings> Piano::ExposeSettings()
    {
        Shared<Settings> settings = Container::ExposeSettings();
        Settings& s = *settings;
        Settings::AddSwatchPicker(s, Property::Color2, [](Shared<Widget>& control) {
            if (auto* captioned = dynamic_cast<CaptionedControl*>(control.Get()))
                captioned->SetCaption("COLOR2");
        });
        Settings::AddOscAddressField(*Settings::AddLabel(s, "OSC ADDRESS"), Property::OscAddress);
        ExposeOscSockets(s);
        Settings::AddOscMultiValueField(*Settings::AddLabel(s, "EXTRA OSC ARGS"), Property::ExtraOscArgs);
        // The CC and note rows are added under the settings the channel row returns, not directly
        // under the piano's.
        Shared<Settings> channel = Settings::AddMidiChFieldCombined(*Settings::AddLabel(s, "MIDI CH"), Property::MidiCh);
        Settings::AddMidiCCFieldCombined(*Settings::AddLabel(*channel, "MIDI CC"), Property::MidiCC);
        Settings::AddMidiNoteFieldCombined(*Settings::AddLabel(*channel, "MIDI NOTE"), Property::MidiNote);
        AddCountRow(s, "KEYS", TypeId::PianoSizeSlider, Property::Columns, keyCountControls_);
        return settings;
    }
}
