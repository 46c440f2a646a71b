#pragma once

// The shader library's sources: GLSL files in one folder, one function per
// file. A function is named after its file with the first "." removed
// ("button.vert" names buttonvert); the ending picks the stage.

#include "platform/gpu/Types.h"

#include <string>
#include <vector>

namespace gpu
{
    struct ShaderFile
    {
        std::string functionName;
        std::string path;
        std::string source;
        FunctionType type = FunctionType::Vertex;
    };

    // The file name without its folder part, with its first "." removed.
    std::string FunctionNameForFile(const std::string& path);

    // Every *.vert and *.frag file of the folder, sorted by function name.
    // Two files naming the same function keep the first and log the clash.
    std::vector<ShaderFile> LoadShaderDirectory(const std::string& directory);

    // The inputs "layout(location = k) in vecN Name;" of a vertex source,
    // ordered by location.
    std::vector<VertexAttribute> ParseVertexAttributes(const std::string& source);

    // $VANTEL_SHADER_DIR when set, else the "data/shaders" folder beside the executable.
    std::string DefaultShaderDirectory();
}
