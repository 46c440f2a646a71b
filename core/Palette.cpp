/*
 * Keeps an ordered list of RGBA colours, addressed by index, and moves it to and from JSON and
 * palette files. One palette at a time is the global one, reached through a static pointer that
 * constructing a palette or calling MakeGlobal redirects. File import runs from the dialog through
 * LoadFile and Deserialize, and errors travel up as exceptions until the dialog methods show them.
 * Stored components may lie outside 0..1; ForDrawing makes the limited copy.
 */
#include "core/Palette.h"

#include "core/UserConfig.h"
#include "kit/Exception.h"
#include "kit/File.h"
#include "kit/Json.h"
#include "platform/os/Platform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantel
{
    namespace
    {
        // Returns a reference to the pointer itself, so that the constructor, destructor and
        // MakeGlobal can assign through it.
        Palette*& GlobalPalette()
        {
            static Palette* global = nullptr;
            return global;
        }

        // Numbers and numeric text ("0.5") alike, kept as read: a component
        // outside 0..1 survives a load and a save and is clamped where the
        // colour is drawn. Only what a float cannot hold is brought into range.
        bool ReadComponent(const Xli::Value& v, float& out)
        {
            if (!v.IsNumber() && !v.IsString())
                return false;
            double d;
            try
            {
                d = v.ToDouble();
            }
            catch (const Xli::Exception&)
            {
                return false;
            }
            constexpr double Max = std::numeric_limits<float>::max();
            // NaN is replaced first because clamp would pass it on, and the clamp comes before the
            // cast because converting a double beyond float's range is undefined. 1e300 becomes
            // the largest float.
            out = std::isnan(d) ? 0.0f : static_cast<float>(std::clamp(d, -Max, Max));
            return true;
        }

        std::vector<Palette::Color> ReadColors(const Xli::Value& node)
        {
            if (!node.IsArray())
                XLI_THROW("A palette must be an array of colours");
            std::vector<Palette::Color> colors;
            colors.reserve(node.Count());
            for (int i = 0; i < node.Count(); ++i)
            {
                const Xli::Value& c = node[i];
                Palette::Color color;
                // Entries after the fourth are ignored, and the loop below stops at the first
                // component that cannot be read.
                bool ok = c.IsArray() && c.Count() >= 4;
                for (int k = 0; ok && k < 4; ++k)
                    ok = ReadComponent(c[k], color[k]);
                if (!ok)
                    XLI_THROW("Palette colour " + std::to_string(i) + " is not an array of four numbers");
                colors.push_back(color);
            }
            return colors;
        }
    }

    Palette::Palette()
        : colors_{
              {1.0f, 0.4745098f, 0.023529412f, 1.0f},
              {0.37f, 0.37f, 0.37f, 1.0f},
              {1.0f, 0.09f, 0.5268f, 1.0f},
              {0.59f, 1.0f, 0.0f, 1.0f},
              {1.0f, 1.0f, 1.0f, 1.0f},
          }
    {
        // The newest palette takes over as global, even when another one is still alive.
        GlobalPalette() = this;
    }

    Palette::~Palette()
    {
        // A palette that has been superseded leaves the pointer alone. When the current one goes,
        // the pointer becomes null and does not return to an earlier palette.
        if (GlobalPalette() == this)
            GlobalPalette() = nullptr;
    }

    Palette* Palette::GetGlobal() { return GlobalPalette(); }
    void Palette::MakeGlobal() { GlobalPalette() = this; }

    Palette::Color Palette::GetColor(int index) const
    {
        // Needed before the clamp, whose upper bound would be -1 for an empty list. With five
        // colours, index -1 gives the first and 9 the last.
        if (colors_.empty())
            return FallbackColor;
        return colors_[std::clamp(index, 0, Count() - 1)];
    }

    Palette::Color Palette::ForDrawing(const Color& color)
    {
        Color out;
        // NaN needs its own test, as clamp would return it unchanged.
        for (int k = 0; k < 4; ++k)
            out[k] = std::isnan(color[k]) ? 0.0f : std::clamp(color[k], 0.0f, 1.0f);
        return out;
    }

    void Palette::Add(const Color& color) { colors_.push_back(color); }

    // An index out of range is ignored here and in Set, whereas GetColor moves it to the nearest
    // colour. Removing a colour shifts the later ones down by one, so indexes held elsewhere then
    // mean other colours.
    void Palette::Remove(int index)
    {
        if (index >= 0 && index < Count())
            colors_.erase(colors_.begin() + index);
    }

    void Palette::Set(int index, const Color& color)
    {
        if (index >= 0 && index < Count())
            colors_[index] = color;
    }

    Xli::Value Palette::Serialize() const
    {
        Xli::Value list = Xli::Value::MakeArray();
        for (const Color& c : colors_)
        {
            Xli::Value rgba = Xli::Value::MakeArray();
            for (int k = 0; k < 4; ++k)
                rgba.Append(Xli::Value(static_cast<double>(c[k])));
            list.Append(rgba);
        }
        return list;
    }

    // The new list is complete before it is assigned, so a bad node throws and leaves the old
    // colours in place. An empty array is accepted.
    void Palette::Deserialize(const Xli::Value& node) { colors_ = ReadColors(node); }

    void Palette::SaveFile(const Xli::String& path) const
    {
        Xli::File::WriteAllText(path, Xli::Json::Write(Serialize()));
    }

    void Palette::LoadFile(const Xli::String& path)
    {
        try
        {
            Deserialize(Xli::Json::Parse(Xli::File::ReadAllText(path)));
        }
        catch (const Xli::Exception& e)
        {
            // The path is added here, which is why ImportWithDialog shows the message alone while
            // ExportWithDialog adds the path itself.
            XLI_THROW("Failed to import palette from " + path + ": " + e.GetMessage());
        }
    }

    namespace
    {
        FileDialogOptions PaletteDialog(const char* title)
        {
            FileDialogOptions options;
            options.Title = title;
            options.DefaultExtension = "pal";
            options.AddFilter(Palette::FileExtension, Palette::FileDescription);
            const Xli::String& project = UserConfig::Instance()->project_filename;
            if (!project.empty())
            {
                options.Folder = Xli::Path::GetDirectoryName(project);
                // Preset with the palette extension: a confirmed dialog must
                // never write a palette over the project itself.
                options.FileName = Palette::SuggestedExportName(project);
            }
            else
                options.Folder = GetDocumentsFolder();
            return options;
        }
    }

    bool Palette::ExportWithDialog() const
    {
        std::string path;
        // Cancelling returns false just as a failed save does, but without a message.
        if (!ShowSaveDialog(nullptr, PaletteDialog(ExportTitle), path))
            return false;
        try
        {
            SaveFile(path);
            return true;
        }
        catch (const Xli::Exception& e)
        {
            MessageBox(nullptr, "Export Failed", "Failed to export palette to\n" + path + "\n" + e.GetMessage(),
                       MessageBoxKind::Ok);
            return false;
        }
    }

    bool Palette::ImportWithDialog()
    {
        std::string path;
        if (!ShowOpenDialog(nullptr, PaletteDialog(ImportTitle), path))
            return false;
        try
        {
            LoadFile(path);
            return true;
        }
        catch (const Xli::Exception& e)
        {
            MessageBox(nullptr, "Import Failed", e.GetMessage(), MessageBoxKind::Ok);
            return false;
        }
    }

    Xli::String Palette::SuggestedExportName(const Xli::String& projectPath)
    {
        Xli::String name = Xli::Path::GetFilename(projectPath);
        // Only the last extension goes: "set.v2.abc" becomes "set.v2", and ".abc" becomes empty
        // and takes the default name.
        auto dot = name.rfind('.');
        if (dot != Xli::String::npos)
            name.erase(dot);
        if (name.empty())
            name = "Palette";
        return name + FileExtension;
    }
}
