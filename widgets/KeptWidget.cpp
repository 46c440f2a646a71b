#include "widgets/KeptWidget.h"

#include "core/ClassRegistry.h"
#include "core/TypeIds.h"
#include "kit/Json.h"

#include <cmath>
#include <string>

namespace Vantel
{
    namespace
    {
        // Ids 320 to 399 are placeable widgets; later versions add theirs there.
        constexpr int LastWidgetId = 399;

        bool IsFiniteNumber(const Xli::Value& v)
        {
            return (v.IsInteger() || v.IsDouble()) && std::isfinite(v.ToDouble());
        }
    }

    bool KeptWidget::Keeps(int typeId)
    {
        return typeId >= TypeId::FirstPlaceable && typeId <= LastWidgetId && !FactoryRegistry::Instance().Find(typeId);
    }

    void KeptWidget::Deserialize(const Xli::Value& node)
    {
        typeId_ = ReadTypeId(node);
        // Held as text: a deep copy that no holder of the reader's tree can
        // change later, and that every Serialize gives anew.
        nodeText_ = Xli::Json::Write(node);
        const Xli::Value& bounds = node["bounds"];
        if (bounds.IsArray() && bounds.Count() >= 4 && IsFiniteNumber(bounds[0]) && IsFiniteNumber(bounds[1]) &&
            IsFiniteNumber(bounds[2]) && IsFiniteNumber(bounds[3]))
            Widget::SetBounds(Rect(float(bounds[0].ToDouble()), float(bounds[1].ToDouble()),
                                   float(bounds[2].ToDouble()), float(bounds[3].ToDouble())));
        // The properties it understands (its GUID, say) are readable, the
        // others stay only in the node.
        try
        {
            DeserializeProperties(node);
        }
        catch (const std::exception&)
        {}
    }

    void KeptWidget::SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source)
    {
        const bool loading = nodeText_.empty();
        Widget::SetProperty(id, value, source);
        if (loading)
            return;
        // A change made here (a pasted copy's new GUID) is written back too.
        Xli::Value node = Serialize();
        Xli::Value properties = node["properties"];
        if (!properties.IsObject())
        {
            properties = Xli::Value::MakeObject();
            node.Set("properties", properties);
        }
        properties.Set(std::to_string(int(id)), value);
        nodeText_ = Xli::Json::Write(node);
    }

    Xli::Value KeptWidget::Serialize() const { return Xli::Json::Parse(nodeText_); }

    Shared<Widget> CreateChildWidget(const Xli::Value& node, const std::function<bool(int)>& accept)
    {
        const int typeId = ReadTypeId(node);
        if (KeptWidget::Keeps(typeId) && accept(TypeId::FirstPlaceable))
        {
            auto kept = New<KeptWidget>();
            kept->Deserialize(node);
            return kept;
        }
        return CreateFromJsonAs<Widget>(node, accept);
    }
}
