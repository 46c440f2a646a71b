#include "core/Palette.h"

#include "core/UserConfig.h"
#include "kit/Exception.h"
#include "kit/File.h"
#include "kit/Json.h"
#include "platform/os/Platform.h"

#include <algorithm>
#include <cmath>

namespace Vantel
{
    namespace
    {
        Palette*& GlobalPalette()
        {
            static Palette* global = nullptr;
            return global;
        }

        float Component(const Xli::Value& v)
        {
            double d = v.ToDouble();
            if (std::isnan(d))
                return 0.0f;
            return static_cast<float>(std::clamp(d, 0.0, 1.0));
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
                bool ok = c.IsArray() && c.Count() >= 4;
                for (int k = 0; ok && k < 4; ++k)
                    ok = c[k].IsNumber();
                if (!ok)
                    XLI_THROW("Palette colour " + std::to_string(i) + " is not an array of four numbers");
                colors.emplace_back(Component(c[0]), Component(c[1]), Component(c[2]), Component(c[3]));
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
        GlobalPalette() = this;
    }

    Palette::~Palette()
    {
        if (GlobalPalette() == this)
            GlobalPalette() = nullptr;
    }

    Palette* Palette::GetGlobal() { return GlobalPalette(); }
    void Palette::MakeGlobal() { GlobalPalette() = this; }

    Palette::Color Palette::GetColor(int index) const
    {
        if (colors_.empty())
            return FallbackColor;
        return colors_[std::clamp(index, 0, Count() - 1)];
    }

    void Palette::Add(const Color& color) { colors_.push_back(color); }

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
        auto dot = name.rfind('.');
        if (dot != Xli::String::npos)
            name.erase(dot);
        if (name.empty())
            name = "Palette";
        return name + FileExtension;
    }
}
