#pragma once

// A grid of slider or button cells placed and edited as one widget. The
// matrix lays the cells out over its rectangle, hands its settings down to
// them, gives each an OSC address derived from its own (or, for buttons, one
// shared address carrying the cell number) and a MIDI number derived from its
// own, and saves the cells' values in its node. Its own value, address and
// MIDI settings are bound to nothing: only the cells send and receive.

#include "controls/Button.h"
#include "controls/CountRow.h"
#include "controls/MatrixLayout.h"
#include "controls/PartSettings.h"
#include "controls/PropertyRead.h"
#include "controls/Slider.h"
#include "kit/Json.h"
#include "widgets/OscWidgetText.h"
#include "widgets/RootWidget.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vantel::Editable
{
    // One cell: a slider or a button the matrix builds for itself (never saved).
    template <typename T>
    class MatrixWidget : public T
    {
    public:
        MatrixWidget() = default;

        int GetTypeId() const override { return -1; }
        bool IsResizable() const override { return false; }

        // In edit mode a touch selects the whole matrix.
        bool HitTest(glm::vec2 point) override
        {
            RootWidget* root = GetRootWidget();
            if (root && root->IsEditMode())
                return false;
            return T::HitTest(point);
        }

        // On a shared address a number received over OSC names the cell that is
        // on: this cell becomes 1 when it is its number, else 0. Values from
        // loading, undo and MIDI are kept as they are.
        void SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source = ChangeSource::Local) override
        {
            if (id == Property::Value && source == ChangeSource::Osc && mode_ == MatrixAddressMode::Single)
            {
                int m = -1;
                if (const std::optional<float> read = value.AsFloat())
                    m = static_cast<int>(*read + 0.5f);
                T::SetProperty(id, Xli::Value(int32_t(m == GetNumber() ? 1 : 0)), source);
                return;
            }
            T::SetProperty(id, value, source);
        }

        // On a shared address a value that is on goes out as the cell number.
        bool MapOutgoingValue(PropertyId id, Xli::Value& value) override
        {
            if (mode_ == MatrixAddressMode::PerCell)
                return T::MapOutgoingValue(id, value);
            const std::optional<bool> on = value.AsBool();
            if (!on)
                return false;
            if (*on)
                value = Xli::Value(int32_t(GetNumber()));
            return true;
        }

        void Place(int row, int column, int rows, int columns, MatrixAddressMode mode)
        {
            row_ = row;
            column_ = column;
            rows_ = rows;
            columns_ = columns;
            mode_ = mode;
        }
        int GetRow() const { return row_; }
        int GetColumn() const { return column_; }
        int GetIndex() const { return column_ + row_ * columns_; }
        // Cells are numbered from 1, row by row from the top-left.
        int GetNumber() const { return GetIndex() + 1; }
        MatrixAddressMode GetAddressMode() const { return mode_; }

    private:
        int row_ = 0, column_ = 0, rows_ = 0, columns_ = 0;
        MatrixAddressMode mode_ = MatrixAddressMode::PerCell;
    };

    template <typename T, int C, int R>
    class MatrixOfWidgets : public T
    {
    public:
        using Cell = MatrixWidget<T>;

        MatrixOfWidgets()
        {
            SetProperty(Property::Padding, Xli::Value(0.0), ChangeSource::Local);
            SetProperty(Property::Rows, Xli::Value(int32_t(R)), ChangeSource::Local);
            SetProperty(Property::Columns, Xli::Value(int32_t(C)), ChangeSource::Local);
            T::SetSize({64.0f, 64.0f});
        }

        void SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source = ChangeSource::Local) override
        {
            switch (id)
            {
            case Property::Padding:
                T::SetProperty(id, value, source);
                LayoutCells();
                return;
            case Property::Columns:
            case Property::Rows: {
                int count = 0;
                const std::optional<int> read = value.AsInt();
                if (!read)
                    return; // an unreadable count changes nothing
                count = MatrixLayout::ClampCount(*read);
                if (id == Property::Columns)
                    ResizeColumns(count, source);
                else
                    ResizeRows(count, source);
                T::SetProperty(id, Xli::Value(int32_t(count)), source);
                return;
            }
            case Property::Value:
            case Property::GUID: T::SetProperty(id, value, source); return;
            case Property::OscAddress: {
                Xli::Value formed = FormOscAddress(value);
                if (IsEmptyText(formed))
                    SetOnAllCells(id, source);
                else
                    UpdateCellAddresses(formed, GetAddressMode(), source);
                StoreUnbound(id, formed);
                return;
            }
            case Property::MidiCh:
                if (IsEmptyText(value))
                    SetOnAllCells(id, source);
                else
                    ForEachCell([&](Cell& cell) { cell.SetProperty(id, value, source); });
                StoreUnbound(id, value);
                return;
            case Property::MidiCC:
            case Property::MidiNote:
                NumberCellMidi(id, value, source);
                StoreUnbound(id, value);
                return;
            case Property::SingleOscAddress: {
                const bool single = ToBoolOr(value, false);
                UpdateCellAddresses(StoredAddress(), single ? MatrixAddressMode::Single : MatrixAddressMode::PerCell,
                                    source);
                T::SetProperty(id, value, source);
                return;
            }
            default:
                ForEachCell([&](Cell& cell) { cell.SetProperty(id, value, source); });
                T::SetProperty(id, value, source);
                return;
            }
        }

        Xli::Value Serialize() const override
        {
            Xli::Value node = T::Serialize();
            Xli::Value values = Xli::Value::MakeArray();
            for (int c = 0; c < columns_; ++c)
                for (int r = 0; r < RowCount(); ++r)
                {
                    Xli::Value v;
                    rows_[r][c]->TryGetValue(Property::Value, v);
                    values.Append(v);
                }
            node.Set("values", values);
            return node;
        }

        // The stored properties rebuild the grid; then "values" restore each
        // cell as stored. A short array sets the cells it covers; anything
        // but an array is ignored.
        void Deserialize(const Xli::Value& node) override
        {
            T::Deserialize(node);
            if (!node.IsObject() || !node.ContainsKey("values"))
                return;
            Xli::Value values = node["values"];
            if (!values.IsArray())
                return;
            int count = values.Count();
            for (int r = 0; r < RowCount(); ++r)
                for (int c = 0; c < columns_; ++c)
                {
                    int index = MatrixLayout::ValuesIndex(r, c, RowCount());
                    if (index < count)
                        rows_[r][c]->SetProperty(Property::Value, values[index], ChangeSource::Local);
                }
        }

        void Draw(RenderContext& context, const glm::mat4& viewProj) override
        {
            Widget::Draw(context, viewProj);
            EditableWidget::Draw(context, viewProj);
        }

        void SetParent(Widget* parent) override
        {
            Widget::SetParent(parent);
            LayoutCells();
        }

        // Moving or resizing the matrix lays its cells out again; the cells
        // mark the project modified through their own bounds.
        void SetBounds(const Rect& bounds) override
        {
            Widget::SetBounds(bounds);
            LayoutCells();
        }

        bool AllowsAddressWildcard() const override { return true; }
        bool AcceptsTouch() const override { return false; }

        Shared<Settings> ExposeSettings() override
        {
            Shared<Settings> settings = T::ExposeSettings();
            Settings& s = *settings;
            AddCountRow(s, "COLUMNS", TypeId::SizeSlider, Property::Columns, columnControls_);
            AddCountRow(s, "ROWS", TypeId::SizeSlider, Property::Rows, rowControls_);
            Settings::AddPaddingSlider(*Settings::AddLabel(s, "PADDING"), Property::Padding);
            return settings;
        }

        virtual void OnCellChanged(EventSender, const Xli::Value&) {}
        virtual MatrixAddressMode GetAddressMode() const { return MatrixAddressMode::PerCell; }

        // The COLUMNS and ROWS controls of the last settings rows built.
        const CountControls& GetColumnControls() const { return columnControls_; }
        const CountControls& GetRowControls() const { return rowControls_; }

        int ColumnCount() const { return columns_; }
        int RowCount() const { return static_cast<int>(rows_.size()); }
        Cell& GetCell(int row, int column) const { return *rows_[row][column]; }
        // Cell number n (from 1), row by row.
        Cell& GetCellNumber(int n) const { return GetCell((n - 1) / columns_, (n - 1) % columns_); }

        template <typename F>
        void ForEachCell(F f) const
        {
            // Column by column, top to bottom within a column.
            for (int c = 0; c < columns_; ++c)
                for (int r = 0; r < RowCount(); ++r)
                    f(*rows_[r][c]);
        }

    private:
        // The matrix keeps its address and MIDI settings only to hand them
        // down: stored without registering any handler or MIDI binding.
        void StoreUnbound(PropertyId id, const Xli::Value& value) { SerializableObject::SetProperty(id, value); }

        Xli::Value StoredAddress() const
        {
            Xli::Value v;
            return this->TryGetValue(Property::OscAddress, v) ? v : Xli::Value("");
        }

        Shared<Cell> CreateCell()
        {
            auto cell = New<Cell>();
            if (!rows_.empty() && !rows_[0].empty())
            {
                // Settings and value of the first cell; its address and MIDI
                // numbers are left out, as the grid renumbers them at once,
                // so the copy never sends on the first cell's address; and
                // the new cell keeps its own identity.
                Xli::Value node = rows_[0][0]->Serialize();
                Xli::Value properties = node["properties"];
                for (PropertyId id : {Property::OscAddress, Property::MidiCC, Property::MidiNote, Property::GUID})
                    properties.Remove(std::to_string(id));
                cell->Deserialize(node);
            }
            cell->ValueChanged.Subscribe(MakeFunc(this, &MatrixOfWidgets::OnCellChanged));
            cell->SetParent(this);
            this->AddChild(cell);
            cell->SetEnabled(false);
            return cell;
        }

        void ResizeColumns(int k, ChangeSource source)
        {
            for (auto& row : rows_)
            {
                while (static_cast<int>(row.size()) < k)
                    row.push_back(CreateCell());
                while (static_cast<int>(row.size()) > k)
                {
                    this->RemoveChild(row.back());
                    row.pop_back();
                }
            }
            columns_ = k;
            ResizeTail(source);
        }

        void ResizeRows(int k, ChangeSource source)
        {
            while (RowCount() < k)
            {
                std::vector<Shared<Cell>> row;
                for (int c = 0; c < columns_; ++c)
                    row.push_back(CreateCell());
                rows_.push_back(std::move(row));
            }
            while (RowCount() > k)
            {
                for (auto& cell : rows_.back())
                    this->RemoveChild(cell);
                rows_.pop_back();
            }
            ResizeTail(source);
        }

        void ResizeTail(ChangeSource source)
        {
            LayoutCells();
            for (PropertyId id : {Property::MidiCC, Property::MidiNote})
            {
                Xli::Value v;
                if (this->TryGetValue(id, v))
                    NumberCellMidi(id, v, source);
            }
            UpdateCellAddresses(StoredAddress(), GetAddressMode(), source);
        }

        void LayoutCells()
        {
            if (rows_.empty() || columns_ == 0)
                return;
            float padding = ReadFloat(*this, Property::Padding, 0.0f);
            // A padding from a file may be anything: the cells keep finite bounds.
            if (!std::isfinite(padding))
                padding = 0.0f;
            padding = std::clamp(padding, 0.0f, MatrixLayout::MaxPadding);
            Rect r = this->GetBounds();
            for (int row = 0; row < RowCount(); ++row)
                for (int c = 0; c < columns_; ++c)
                    rows_[row][c]->SetBounds(
                        MatrixLayout::CellBounds(row, c, RowCount(), columns_, r.Width(), r.Height(), padding));
        }

        void UpdateCellAddresses(const Xli::Value& address, MatrixAddressMode mode, ChangeSource source)
        {
            for (int c = 0; c < columns_; ++c)
                for (int r = 0; r < RowCount(); ++r)
                    SetCellAddress(*rows_[r][c], r, c, address, mode, source);
        }

        void SetCellAddress(Cell& cell, int r, int c, const Xli::Value& address, MatrixAddressMode mode,
                            ChangeSource source)
        {
            cell.Place(r, c, RowCount(), columns_, mode);
            try
            {
                Xli::String text = address.ToString();
                cell.T::SetProperty(Property::OscAddress,
                                    Xli::Value(MatrixLayout::CellAddress(text, cell.GetNumber(), mode)), source);
            }
            catch (const Xli::Exception&)
            {}
        }

        void NumberCellMidi(PropertyId id, const Xli::Value& value, ChangeSource source)
        {
            // Row by row: cell (r, c) is part c + r * columns.
            NumberParts(value, RowCount() * columns_, [&](int i, const Xli::Value& v) {
                rows_[i / columns_][i % columns_]->SetProperty(id, v, source);
            });
        }

        void SetOnAllCells(PropertyId id, ChangeSource source)
        {
            ForEachCell([&](Cell& cell) { cell.SetProperty(id, Xli::Value(""), source); });
        }

        std::vector<std::vector<Shared<Cell>>> rows_;
        CountControls columnControls_;
        CountControls rowControls_;
        int columns_ = 0;
    };

    class MatrixOfSliders : public MatrixOfWidgets<Slider, 4, 1>
    {
    public:
        int GetTypeId() const override;
        Xli::String GetTypeName() const override { return "SLIDERS"; }
    };

    class MatrixOfButtons : public MatrixOfWidgets<Button, 4, 4>
    {
    public:
        MatrixOfButtons();

        int GetTypeId() const override;
        Xli::String GetTypeName() const override { return "BUTTONS"; }
        // The rectangle, not the circular button test.
        bool PlayHitTest(glm::vec2 point) override { return EditableWidget::PlayHitTest(point); }
        bool HasSingleOscAddressOption() const override { return true; }
        // Radio mode: a cell going on turns every other cell off.
        void OnCellChanged(EventSender sender, const Xli::Value& value) override;
        MatrixAddressMode GetAddressMode() const override;
        Shared<Settings> ExposeSettings() override;
    };
}
