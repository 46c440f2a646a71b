#include "widgets/RootWidget.h"

namespace Vantel
{
    namespace
    {
        RootWidget*& CurrentRoot()
        {
            static RootWidget* root = nullptr;
            return root;
        }
    }

    RootWidget::RootWidget() = default;

    RootWidget::~RootWidget()
    {
        if (CurrentRoot() == this)
            CurrentRoot() = nullptr;
    }

    RootWidget* RootWidget::GetCurrent() { return CurrentRoot(); }
    void RootWidget::SetCurrent(RootWidget* root) { CurrentRoot() = root; }

    Xli::Value RootWidget::Serialize() const
    {
        Xli::Value node = Widget::Serialize();
        node.Set("gridSize", Xli::Value(int32_t(GetGridSize())));
        return node;
    }

    void RootWidget::Deserialize(const Xli::Value& node)
    {
        Xli::Value grid;
        if (node.IsObject() && node.TryGetValue("gridSize", grid))
            SetGridSize(grid.ToInt());
        Widget::Deserialize(node);
    }
}
