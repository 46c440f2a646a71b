// The include lines of every source and header against the floors of the
// house: a file includes only its own folder and the floors below it, kit/
// and the platform layers include nothing outside their own folder, and the
// headers of Qt, GL/EGL, RtMidi and fontconfig stay inside the one layer
// that wraps each of them (and that layer's tests). Files include each other
// by their path from the source root; tests share support headers named
// tests/<folder>/<Thing>Support.h.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
    // The floors, lowest first. A folder not listed here (a new one) has no
    // floor yet and fails until it gets one.
    const std::map<std::string, int> Floors = {
        {"kit", 0},     {"platform", 0}, {"core", 1},   {"messaging", 2}, {"render", 2},
        {"widgets", 3}, {"controls", 4}, {"editor", 5}, {"shell", 6},     {"shell/qt", 7},
    };

    // The folders whose files are products (the rest, tests/ and bench/,
    // may include any floor, but not the wrapped libraries' headers).
    const char* const ProductFolders[] = {"kit",     "platform", "core",   "messaging", "render",
                                          "widgets", "controls", "editor", "shell"};

    // The layer a file belongs to: its first folder, but platform/<x>,
    // render/msdf and shell/qt are layers of their own. "tests/<x>" and
    // "bench/<x>" keep their second part so that the wrapped-library rule
    // can let a layer's tests use what the layer wraps.
    std::string LayerOf(const std::string& path)
    {
        const size_t first = path.find('/');
        if (first == std::string::npos)
            return {};
        const std::string top = path.substr(0, first);
        const size_t second = path.find('/', first + 1);
        const bool split = top == "platform" || top == "tests" || top == "bench" ||
                           path.compare(0, 9, "shell/qt/") == 0 || path.compare(0, 12, "render/msdf/") == 0;
        if (split && second != std::string::npos)
            return path.substr(0, second);
        return top;
    }

    std::optional<int> FloorOf(const std::string& layer)
    {
        const std::string key = layer.compare(0, 9, "platform/") == 0 ? "platform"
                                : layer == "render/msdf"              ? "render"
                                                                      : layer;
        const auto found = Floors.find(key);
        if (found == Floors.end())
            return std::nullopt;
        return found->second;
    }

    // Why a quoted include of `target` from the file at `path` breaks the
    // floors; empty when it does not.
    std::string QuotedFault(const std::string& path, const std::string& target)
    {
        const std::string from = LayerOf(path);
        const std::string to = LayerOf(target);
        if (to.empty() || target[0] == '.')
            return "is not named by its path from the source root";
        if (from.compare(0, 6, "tests/") == 0 || from.compare(0, 6, "bench/") == 0)
        {
            // Tests and benchmarks may use every floor; what they share is a
            // support header, tests/<folder>/<Thing>Support.h.
            if (to.compare(0, 6, "bench/") == 0)
                return "reaches into bench/";
            const bool support = target.size() > 9 && target.compare(target.size() - 9, 9, "Support.h") == 0;
            if (to.compare(0, 6, "tests/") == 0 && !support)
                return "is a test header not named tests/<folder>/<Thing>Support.h";
            return {};
        }
        if (from == to)
            return {};
        const std::optional<int> a = FloorOf(from);
        const std::optional<int> b = FloorOf(to);
        if (!a || !b)
            return "names a folder without a floor";
        if (to.compare(0, from.size() + 1, from + "/") == 0 && *b <= *a)
            return {}; // a part of its own folder on its floor (render -> render/msdf)
        if (*a == 0)
            return "leaves its own folder: kit/ and the platform layers include no other folder";
        if (*b == *a)
            return "reaches sideways to a folder on the same floor";
        if (*b > *a)
            return "reaches up to a higher floor";
        return {};
    }

    struct Wrapped
    {
        std::regex header;
        std::string layer; // the one layer that may include it (and tests/<its folder>)
        std::string tests;
    };

    const std::vector<Wrapped>& WrappedLibraries()
    {
        static const std::vector<Wrapped> wrapped = {
            {std::regex("^(Q[A-Z][A-Za-z]*|Qt[A-Za-z]*/.*|Qt[A-Za-z]*)(\\.h)?$"), "shell/qt", "tests/qt"},
            {std::regex("^(GL|GLES[0-9]*|EGL|KHR|epoxy|glad)/.*$"), "platform/gpu", "tests/gpu"},
            {std::regex("^(rtmidi/)?RtMidi\\.h$"), "platform/midi", "tests/midi"},
            {std::regex("^fontconfig/.*$"), "platform/fonts", "tests/fonts"},
        };
        return wrapped;
    }

    std::string AngledFault(const std::string& path, const std::string& target)
    {
        const std::string from = LayerOf(path);
        for (const Wrapped& w : WrappedLibraries())
            if (std::regex_match(target, w.header) && from != w.layer && from != w.tests)
                return "includes a header that only " + w.layer + " may include";
        return {};
    }

    const std::regex IncludeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");

    // Every fault of one file's include lines, as "path:line: <include> why".
    std::vector<std::string> FaultsOf(const std::string& path, std::istream& text)
    {
        std::vector<std::string> faults;
        std::string line;
        for (int number = 1; std::getline(text, line); ++number)
        {
            std::smatch m;
            if (!std::regex_search(line, m, IncludeLine))
                continue;
            const std::string target = m[2];
            const std::string why = m[1] == "\"" ? QuotedFault(path, target) : AngledFault(path, target);
            if (!why.empty())
            {
                const std::string written = m[1] == "\"" ? "\"" + target + "\"" : "<" + target + ">";
                faults.push_back(path + ":" + std::to_string(number) + ": " + written + " " + why);
            }
        }
        return faults;
    }

    std::vector<std::string> FaultsOf(const std::string& path, const std::string& text)
    {
        std::istringstream in(text);
        return FaultsOf(path, in);
    }

    std::vector<std::string> SourcesBelow(const fs::path& root, const std::string& folder)
    {
        std::vector<std::string> found;
        const fs::path start = root / folder;
        if (!fs::exists(start))
            return found;
        for (const auto& entry : fs::recursive_directory_iterator(start))
        {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".inl"))
                found.push_back(fs::relative(entry.path(), root).generic_string());
        }
        return found;
    }
}

TEST(IncludeLayers, RulesOnSampleLines)
{
    struct Case
    {
        const char* path;
        const char* line;
        bool fault;
    };
    const Case cases[] = {
        {"core/Palette.cpp", "#include \"kit/File.h\"", false},
        {"core/Palette.cpp", "#include \"platform/os/Platform.h\"", false},
        {"core/Palette.cpp", "#include \"shell/Platform.h\"", true},
        {"core/Palette.cpp", "#include \"widgets/Widget.h\"", true},
        {"widgets/Widget.cpp", "#include \"render/GLTexture.h\"", false},
        {"messaging/Osc.cpp", "#include \"render/GLTexture.h\"", true},
        {"render/TextRenderer.cpp", "#include \"render/msdf/Shape.h\"", false},
        {"render/msdf/Shape.cpp", "#include \"render/GLFont.h\"", true},
        {"kit/File.cpp", "#include \"platform/os/Platform.h\"", true},
        {"platform/os/PlatformFolders.cpp", "#include \"kit/File.h\"", true},
        {"platform/gpu/GlDevice.cpp", "#include \"platform/midi/PortId.h\"", true},
        {"platform/gpu/GlDevice.cpp", "#include \"platform/gpu/GlCore.h\"", false},
        {"shell/Frame.cpp", "#include \"shell/qt/GLWindow.h\"", true},
        {"shell/qt/FrontEnd.cpp", "#include \"shell/Frame.h\"", false},
        {"controls/Button.cpp", "#include \"Button.h\"", true},
        {"controls/Button.cpp", "  #  include <QString>", true},
        {"shell/qt/KeyInput.h", "#include <QString>", false},
        {"tests/qt/GuiSupport.h", "#include <QApplication>", false},
        {"tests/shell/Frame.test.cpp", "#include <QApplication>", true},
        {"render/GLTexture.cpp", "#include <GL/gl.h>", true},
        {"platform/gpu/GlCore.h", "#include <EGL/egl.h>", false},
        {"messaging/Midi.cpp", "#include <rtmidi/RtMidi.h>", true},
        {"render/GLFont.cpp", "#include <fontconfig/fontconfig.h>", true},
        {"tests/widgets/Editing.test.cpp", "#include \"shell/App.h\"", false},
        {"tests/widgets/Editing.test.cpp", "#include \"tests/widgets/EditingSupport.h\"", false},
        {"tests/widgets/Editing.test.cpp", "#include \"EditingSupport.h\"", true},
        {"tests/widgets/Editing.test.cpp", "#include \"../messaging/NetSupport.h\"", true},
        {"tests/widgets/Editing.test.cpp", "#include \"tests/messaging/NetHelpers.h\"", true},
        {"widgets/Editing.cpp", "#include \"tests/widgets/EditingSupport.h\"", true},
        {"core/Palette.cpp", "#include <glm/vec2.hpp>", false},
        {"core/Palette.cpp", "// #include \"shell/App.h\"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!FaultsOf(c.path, std::string(c.line)).empty(), c.fault) << c.path << ": " << c.line;
}

TEST(IncludeLayers, EveryFileIncludesOnlyDownward)
{
    const fs::path root = VANTEL_SOURCE_DIR;
    std::vector<std::string> files;
    for (const char* folder : ProductFolders)
        for (std::string& f : SourcesBelow(root, folder))
            files.push_back(std::move(f));
    for (const char* folder : {"tests", "bench"})
        for (std::string& f : SourcesBelow(root, folder))
            files.push_back(std::move(f));
    ASSERT_GT(files.size(), 300u) << "the sources were not found below " << root;

    std::vector<std::string> faults;
    for (const std::string& file : files)
    {
        std::ifstream in(root / file);
        for (std::string& f : FaultsOf(file, in))
            faults.push_back(std::move(f));
    }
    std::string list;
    for (const std::string& f : faults)
        list += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " includes break the floors:\n" << list;
}
