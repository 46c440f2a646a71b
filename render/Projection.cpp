/*
 * Computes the screen size through the installed callbacks and caches one projection, rebuilt when
 * the size differs. The scissor code reads the cached width to convert units to pixels, so the
 * latest GetProjection call decides that scale.
 */
#include "render/Projection.h"

#include <algorithm>

namespace Vantel
{
    namespace
    {
        struct ProjectionCache
        {
            ScreenMetrics metrics;
            bool valid = false;
            glm::vec2 size{0, 0};
            glm::mat4 matrix{1.0f};
        };

        ProjectionCache& Cache()
        {
            static ProjectionCache cache;
            return cache;
        }
    }

    void SetScreenMetrics(ScreenMetrics metrics)
    {
        Cache().metrics = std::move(metrics);
        // Until the next GetProjection, GetLastProjectionWidth now reports 0.
        Cache().valid = false;
    }

    glm::vec2 GetScreenSize(bool uiUnits)
    {
        const auto& m = Cache().metrics;
        glm::vec2 points = m.clientSize ? m.clientSize() : glm::vec2(0, 0);
        float scale = uiUnits && m.uiScaleFactor ? m.uiScaleFactor() : 1.0f;
        // Written as a negation so that NaN is replaced too.
        if (!(scale > 0))
            scale = 1.0f;
        return {float(int(points.x / scale + 0.5f)), float(int(points.y / scale + 0.5f))};
    }

    glm::mat4 MakeProjection(glm::vec2 size)
    {
        float w = std::max(size.x, 1.0f), h = std::max(size.y, 1.0f);
        // glm indexes columns first, so m[3] is the translation: with w = 800, x = 800 maps to 800
        // * 0.0025 - 1 = 1.
        glm::mat4 m(0.0f);
        m[0][0] = 2.0f / w;
        m[1][1] = 2.0f / h;
        m[2][2] = -0.001f;
        m[3][0] = -1.0f;
        m[3][1] = -1.0f;
        m[3][3] = 1.0f;
        return m;
    }

    glm::vec2 GetProjection(glm::mat4& viewProj, bool uiUnits)
    {
        auto& c = Cache();
        glm::vec2 size = GetScreenSize(uiUnits);
        // Clamped before the comparison, so an empty window matches its cached 1 x 1 size.
        size = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
        if (!c.valid || size != c.size)
        {
            c.size = size;
            c.matrix = MakeProjection(size);
            c.valid = true;
        }
        viewProj = c.matrix;
        return size;
    }

    float GetLastProjectionWidth() { return Cache().valid ? Cache().size.x : 0.0f; }
}
