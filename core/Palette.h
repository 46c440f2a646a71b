#pragma once

// The colour palette of a project. Widgets store palette indexes; colours are
// looked up here when drawn. Saved inside the project as an array of
// [r, g, b, a] arrays, and exported to and imported from ".pal" files holding
// the same JSON text.

#include "core/SerializableObject.h"
#include "kit/String.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Vantel
{
    class Palette : public SerializableObject
    {
    public:
        using Color = glm::vec4;

        // What GetColor gives while the palette holds no colours.
        static constexpr Color FallbackColor{1.0f, 1.0f, 1.0f, 1.0f};

        // The five default colours; the new palette becomes the global one.
        Palette();
        ~Palette() override;

        // The last palette constructed that still lives, or null.
        static Palette* GetGlobal();
        // Makes this palette the global one again (the project that stays
        // current after a failed load puts its own palette back).
        void MakeGlobal();

        // The colour at the index clamped into 0..count-1, as stored.
        Color GetColor(int index) const;
        // A colour as drawn: each component clamped into 0..1.
        static Color ForDrawing(const Color& color);
        int Count() const { return static_cast<int>(colors_.size()); }

        void Add(const Color& color);
        // Out-of-range indexes are ignored.
        void Remove(int index);
        void Set(int index, const Color& color);

        // [[r, g, b, a], ...]: no "type" and no "properties".
        Xli::Value Serialize() const override;
        // Replaces every colour by those of the array. The whole array is
        // checked first: an element that is not an array of at least four
        // numbers (or numeric text) throws and leaves the palette unchanged.
        // Components are kept as read, also outside 0..1.
        void Deserialize(const Xli::Value& node) override;

        // Writes the palette file (atomically: a failed write keeps the old file).
        void SaveFile(const Xli::String& path) const;
        // Reads a palette file; on any failure throws with a message naming the
        // file and leaves the palette unchanged.
        void LoadFile(const Xli::String& path);

        // The export and import commands: a save or open dialog for ".pal"
        // files, started in the open project's folder (else the Documents
        // folder). A failure is shown in a message box and changes nothing.
        // True when a file was written or read.
        bool ExportWithDialog() const;
        bool ImportWithDialog();

        // The file name an export proposes for a project file: its base name
        // with ".pal" ("X.plt" -> "X.pal"), "Palette.pal" when there is none.
        static Xli::String SuggestedExportName(const Xli::String& projectPath);

        static constexpr const char* FileExtension = ".pal";
        static constexpr const char* FileDescription = "Palette File";
        static constexpr const char* ExportTitle = "Export palette";
        static constexpr const char* ImportTitle = "Import palette";

    private:
        std::vector<Color> colors_;
    };
}
