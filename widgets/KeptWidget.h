#pragma once

// A widget node of a type this build cannot make (a newer file's class, or a
// placeable class not built yet): kept where it stood, drawn as nothing, never
// hit, and written back exactly as it was read, so that opening and saving a
// project or pasting a copy loses none of it.

#include "widgets/Widget.h"

#include <functional>

namespace Vantel
{
    class KeptWidget final : public Widget
    {
    public:
        // Whether a node of this type is kept rather than dropped where
        // placeable widgets stand: an id of the widget range that no
        // registered class takes.
        static bool Keeps(int typeId);

        int GetTypeId() const override { return typeId_; }
        bool HitTest(glm::vec2) override { return false; }
        void SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source = ChangeSource::Local) override;
        Xli::Value Serialize() const override;
        // Keeps the whole node; reads the bounds and properties it can.
        void Deserialize(const Xli::Value& node) override;

    private:
        int typeId_ = -1;
        Xli::String nodeText_;
    };

    // The child a node describes where `accept` decides which registered
    // types may stand: a registered, accepted class, a KeptWidget when the
    // place takes placeable widgets and the type is one KeptWidget keeps, or
    // none. Throws what the class's reading throws.
    Shared<Widget> CreateChildWidget(const Xli::Value& node, const std::function<bool(int)>& accept);
}
