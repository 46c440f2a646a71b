#pragma once
// The peer for bench_render: 1,000 coloured quads drawn with plain OpenGL 3.3
// core over EGL (Mesa's surfaceless platform, the same driver as the headless
// device), into a BGRA-sized RGBA8 texture of its own, the way a hand-written
// renderer would: one program, one VAO, per quad two glUniform4f calls and a
// glDrawArrays; or all quads as one instanced draw from a per-instance buffer.

#include <memory>
#include <vector>

namespace bench
{
    struct Quad
    {
        float x, y, w, h;
        float r, g, b, a;
    };

    class PlainGlQuads
    {
    public:
        PlainGlQuads(int width, int height);
        ~PlainGlQuads();
        PlainGlQuads(const PlainGlQuads&) = delete;
        PlainGlQuads& operator=(const PlainGlQuads&) = delete;

        // Clears, draws, then waits for the GPU (glFinish).
        void DrawEach(const std::vector<Quad>& quads);
        void DrawInstanced(const std::vector<Quad>& quads);

    private:
        struct State;
        std::unique_ptr<State> state_;
    };
}
