#pragma once

// A keyboard of momentary button keys laid over the widget's rectangle:
// white keys from C upward with the black keys between them. Each key has
// the piano's address followed by "/note_" and its chromatic index, and the
// piano's MIDI number plus that index; every other setting of the piano is
// handed down to the keys. Keys are rebuilt from the key count, never saved.

#include "controls/Button.h"
#include "controls/Container.h"
#include "controls/CountRow.h"

#include <vector>

namespace Vantel::Editable
{
    class PianoKey : public Button
    {
    public:
        enum class Kind : int
        {
            White = 0,
            Black = 1,
        };

        explicit PianoKey(Kind kind = Kind::White);

        int GetTypeId() const override { return -1; }
        // In edit mode a touch selects the whole piano.
        bool HitTest(glm::vec2 point) override;
        bool IsResizable() const override { return false; }
        bool UsesBlending() const override { return false; }
        // Keys are laid out by their piano and never saved: placing one is no
        // change to the project (a piano leaving its page lays them out again).
        void SetBounds(const Rect& bounds) override { Widget::SetBounds(bounds); }
        Kind GetKind() const { return kind_; }

    private:
        Kind kind_;
    };

    class Piano : public Container
    {
    public:
        Piano();

        int GetTypeId() const override;
        Xli::String GetTypeName() const override { return "KEYS"; }
        void SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source = ChangeSource::Local) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        void SetParent(Widget* parent) override;
        // Lays the keys out again; the keys mark the project modified.
        void SetBounds(const Rect& bounds) override;
        bool PlayHitTest(glm::vec2 point) override { return Widget::HitTest(point); }
        Shared<Settings> ExposeSettings() override;

        const std::vector<Shared<PianoKey>>& GetWhiteKeys() const { return white_; }
        const std::vector<Shared<PianoKey>>& GetBlackKeys() const { return black_; }
        // The keys in chromatic order from the first C.
        std::vector<PianoKey*> GetKeysInOrder() const;
        // The KEYS controls of the last settings rows built.
        const CountControls& GetKeyCountControls() const { return keyCountControls_; }

    private:
        void OnKeyChanged(EventSender, const Xli::Value&) {}
        void UpdateKeys(int count, ChangeSource source);
        void AddKey(std::vector<Shared<PianoKey>>& list, PianoKey::Kind kind);
        void LayoutKeys();
        void UpdateKeyAddresses(const Xli::Value& address, ChangeSource source);
        void NumberKeysMidi(PropertyId id, const Xli::Value& value, ChangeSource source);
        void SetOnAllKeys(PropertyId id, ChangeSource source);
        template <typename F>
        void ForEachKey(F f);

        std::vector<Shared<PianoKey>> white_, black_;
        int whiteCount_ = 0;
        CountControls keyCountControls_;
    };
}
