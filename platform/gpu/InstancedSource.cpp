/*
 * Rewrites a shader stage's single uniform block as an array with one element per instance, by
 * matching the source text with regular expressions. The rest of the shader stays as written,
 * because a #define redirects the block's instance name to the current element.
 */
#include "platform/gpu/InstancedSource.h"

#include <regex>

namespace gpu
{
    std::string InstancedElementsName(const std::string& instanceName) { return "gpu_" + instanceName + "_elements"; }

    std::optional<std::string> InstancedSource(const std::string& source, bool vertex, int instances,
                                               std::string& instanceName)
    {
        instanceName.clear();
        // Members may hold no braces, and a plain instance name must follow. A block without one
        // fails here but matches anyBlock below, which gives nullopt.
        static const std::regex block(R"(uniform\s+(\w+)\s*\{([^{}]*)\}\s*(\w+)\s*;)");
        std::smatch m;
        static const std::regex anyBlock(R"(uniform\s+\w+\s*\{)");
        if (!std::regex_search(source, m, block))
        {
            if (std::regex_search(source, anyBlock))
                return std::nullopt; // a block written some other way
            return source;
        }
        std::smatch second;
        // A named copy, because the match results point into the string searched.
        const std::string rest = m.suffix().str();
        if (std::regex_search(rest, second, block))
            return std::nullopt; // one block per stage only
        const std::string name = m[1].str(), members = m[2].str();
        instanceName = m[3].str();
        // With 64 instances, `uniform Draw { mat4 m; } draw;` in a vertex stage becomes a struct
        // gpu_Draw_element, an array gpu_draw_elements[64] in block Draw, and `#define draw
        // gpu_draw_elements[gl_InstanceID]`. A later `draw.m` thus reads the instance's own
        // matrix.
        const std::string element = "gpu_" + name + "_element";
        const std::string index = vertex ? "gl_InstanceID" : "gpu_instance";
        // Kept on the block's own lines where possible, so compiler messages
        // keep their line numbers but for the #define.
        std::string replaced = "struct " + element + " {" + members + "}; uniform " + name + " { " + element + " " +
                               InstancedElementsName(instanceName) + "[" + std::to_string(instances) + "]; };\n#define " +
                               instanceName + " " + InstancedElementsName(instanceName) + "[" + index + "]\n";
        return m.prefix().str() + replaced + rest;
    }
}
