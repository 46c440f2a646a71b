/*
 * Turns a folder of GLSL files into named shader functions and finds the inputs of a vertex shader
 * by matching its text. DefaultShaderDirectory picks the folder, LoadShaderDirectory reads it into
 * a sorted list without duplicate names, and ParseVertexAttributes works on the source text of one
 * entry. The functions share no mutable state.
 */
#include "platform/gpu/ShaderSource.h"

#include "platform/gpu/Trace.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace gpu
{
    std::string FunctionNameForFile(const std::string& path)
    {
        std::string name = path;
        if (auto slash = name.find_last_of('/'); slash != std::string::npos)
            name.erase(0, slash + 1);
        // Just the first dot goes: "a.bc.vert" gives "abc.vert", not "abcvert".
        if (auto dot = name.find('.'); dot != std::string::npos)
            name.erase(dot, 1);
        return name;
    }

    namespace
    {
        // A file that cannot be opened gives an empty string rather than an error.
        std::string ReadFile(const std::filesystem::path& p)
        {
            std::ifstream in(p, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }

    std::vector<ShaderFile> LoadShaderDirectory(const std::string& directory)
    {
        std::vector<ShaderFile> files;
        std::error_code ec;
        std::vector<std::filesystem::path> paths;
        // With ec passed, a folder that cannot be opened gives an empty range, and so an empty
        // result.
        for (const auto& entry : std::filesystem::directory_iterator(directory, ec))
        {
            const auto ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".vert" || ext == ".frag"))
                paths.push_back(entry.path());
        }
        // Directory order is unspecified; sorting first makes the winner of a name clash the same
        // on every run. "a.bc.vert" and "ab.c.vert" both become "abc.vert", and the first of them
        // is kept.
        std::sort(paths.begin(), paths.end());
        std::set<std::string> seen;
        for (const auto& p : paths)
        {
            ShaderFile f;
            f.path = p.string();
            f.functionName = FunctionNameForFile(p.filename().string());
            f.type = p.extension() == ".vert" ? FunctionType::Vertex : FunctionType::Fragment;
            if (!seen.insert(f.functionName).second)
            {
                Log("Shader library: " + f.path + " names the function " + f.functionName + " twice; ignored");
                continue;
            }
            f.source = ReadFile(p);
            files.push_back(std::move(f));
        }
        // Path order is not name order: "a.vert" sorts before "ab.vert", but "avert" sorts after
        // "abvert".
        std::sort(files.begin(), files.end(),
                  [](const ShaderFile& a, const ShaderFile& b) { return a.functionName < b.functionName; });
        return files;
    }

    std::vector<VertexAttribute> ParseVertexAttributes(const std::string& source)
    {
        // Compiled once, on the first call. Groups 1 to 3 are location, type and name:
        // "layout(location = 3) in vec2 uv;" gives 3, Float2 and "uv". Inputs of other types, or
        // with further qualifiers, are passed over.
        static const std::regex input(
            R"(layout\s*\(\s*location\s*=\s*(\d+)\s*\)\s*in\s+(float|vec2|vec3|vec4|mat4)\s+(\w+)\s*;)");
        std::vector<VertexAttribute> attributes;
        for (auto it = std::sregex_iterator(source.begin(), source.end(), input); it != std::sregex_iterator(); ++it)
        {
            VertexAttribute a;
            a.attributeIndex = std::stoi((*it)[1].str());
            const std::string type = (*it)[2].str();
            a.dataType = type == "float"  ? DataType::Float
                         : type == "vec2" ? DataType::Float2
                         : type == "vec3" ? DataType::Float3
                         : type == "vec4" ? DataType::Float4
                                          : DataType::Float4x4;
            a.name = (*it)[3].str();
            attributes.push_back(std::move(a));
        }
        // Stable, so inputs sharing a location stay in source order.
        std::stable_sort(attributes.begin(), attributes.end(), [](const VertexAttribute& a, const VertexAttribute& b) {
            return a.attributeIndex < b.attributeIndex;
        });
        return attributes;
    }

    std::string DefaultShaderDirectory()
    {
        // A variable that is set but empty counts as unset.
        if (const char* env = std::getenv("VANTEL_SHADER_DIR"); env && *env)
            return env;
        std::error_code ec;
        // On Linux this link points at the running executable, so the result does not depend on
        // the working directory; the fallback below does.
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec)
            return "data/shaders";
        return (exe.parent_path() / "data" / "shaders").string();
    }
}
