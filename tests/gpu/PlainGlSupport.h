/*
 * The constructor builds a surfaceless EGL context, a texture-backed framebuffer and two pipelines
 * once, and the draw calls then reuse them. Each draw call goes through State::Begin, which makes
 * the context current, binds the framebuffer and clears it, before it issues any draw. DrawEach
 * and DrawEachInFlight share IssueEach and differ only in how they wait: one finishes the frame,
 * the other keeps a queue of fences. DrawInstanced uploads the quads as raw memory, so the layout
 * of Quad, the attribute setup and the shader inputs must change together.
 */
#pragma once
// The peer for the drawing benchmarks (bench/render, bench/frame): 1,000 coloured quads drawn with plain OpenGL 3.3
// core over EGL (Mesa's surfaceless platform, the same driver as the headless
// device), into a BGRA-sized RGBA8 texture of its own, the way a hand-written
// renderer would: one program, one VAO, per quad two glUniform4f calls and a
// glDrawArrays; or all quads as one instanced draw from a per-instance buffer.

#define GL_GLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glcorearb.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench
{
    // DrawInstanced copies these structs to the GPU as they are: eight packed floats, 32 bytes,
    // with the rectangle at byte 0 and the colour at byte 16. Reordering or adding fields breaks
    // the attribute offsets set in the constructor.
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
        // DrawEach without the wait: a fence behind each frame, and a frame
        // starts only once fewer than maxInFlight are on the GPU.
        void DrawEachInFlight(const std::vector<Quad>& quads, int maxInFlight);

    private:
        // Clears and issues one draw a quad.
        void IssueEach(const std::vector<Quad>& quads);

        // Incomplete here, so the constructor and destructor, which create and delete it through
        // the unique_ptr, must be defined after State is.
        struct State;
        std::unique_ptr<State> state_;
        // One fence for each frame issued by DrawEachInFlight and not yet waited for, oldest at
        // the front. The destructor deletes what is left.
        std::deque<GLsync> inFlight_;
    };

    namespace plain_gl
    {
        // Position is a corner of the unit square, scaled by rect.zw and moved by rect.xy. The
        // matrix takes pixel y 0 to -1, and the negation of p.y then puts it at +1; the flip is
        // done here and not in the matrix.
        inline const char* const EachVertex = R"(#version 330 core
layout(location = 0) in vec2 Position;
uniform mat4 viewProj;
uniform vec4 rect;
void main()
{
    vec4 p = viewProj * vec4(rect.x + Position.x * rect.z, rect.y + Position.y * rect.w, 0.0, 1.0);
    gl_Position = vec4(p.x, -p.y, p.z, p.w);
}
)";
        inline const char* const EachFragment = R"(#version 330 core
uniform vec4 color;
out vec4 fragColor;
void main() { fragColor = color; }
)";
        // Rect and Color sit at locations 1 and 2, which the constructor's attribute loop relies
        // on. All vertices of a quad carry the same colour, so interpolation leaves it unchanged.
        inline const char* const InstancedVertex = R"(#version 330 core
layout(location = 0) in vec2 Position;
layout(location = 1) in vec4 Rect;
layout(location = 2) in vec4 Color;
uniform mat4 viewProj;
out vec4 vColor;
void main()
{
    vec4 p = viewProj * vec4(Rect.x + Position.x * Rect.z, Rect.y + Position.y * Rect.w, 0.0, 1.0);
    gl_Position = vec4(p.x, -p.y, p.z, p.w);
    vColor = Color;
}
)";
        inline const char* const InstancedFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

        // Needs a current context. The caller owns the returned shader name.
        inline GLuint Compile(GLenum type, const char* source)
        {
            GLuint s = glCreateShader(type);
            glShaderSource(s, 1, &source, nullptr);
            glCompileShader(s);
            GLint ok = 0;
            glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
            if (!ok)
                throw std::runtime_error("peer shader did not compile");
            return s;
        }

        inline GLuint Link(const char* vertex, const char* fragment)
        {
            GLuint p = glCreateProgram();
            GLuint v = plain_gl::Compile(GL_VERTEX_SHADER, vertex), f = Compile(GL_FRAGMENT_SHADER, fragment);
            glAttachShader(p, v);
            glAttachShader(p, f);
            glLinkProgram(p);
            // Deleting an attached shader only marks it; GL frees it once the program that holds
            // it is deleted.
            glDeleteShader(v);
            glDeleteShader(f);
            GLint ok = 0;
            glGetProgramiv(p, GL_LINK_STATUS, &ok);
            if (!ok)
                throw std::runtime_error("peer program did not link");
            return p;
        }
    }

    struct PlainGlQuads::State
    {
        EGLDisplay display = EGL_NO_DISPLAY;
        EGLContext context = EGL_NO_CONTEXT;
        int width = 0, height = 0;
        GLuint texture = 0, framebuffer = 0, quad = 0, instances = 0, eachVao = 0, instancedVao = 0;
        GLuint each = 0, instanced = 0;
        // -1 is GL's location for "no such uniform", and glUniform calls on it are silently
        // ignored.
        GLint eachRect = -1, eachColor = -1;
        float viewProj[16] = {};

        // The calling thread may have had another context made current since the last call. Asking
        // first avoids a needless switch. With no surfaces bound, drawing can only go to a
        // framebuffer object.
        void MakeCurrent()
        {
            if (eglGetCurrentContext() != context)
                eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
        }

        void Begin()
        {
            MakeCurrent();
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glViewport(0, 0, width, height);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glEnable(GL_BLEND);
            // Colour is blended by source alpha, but alpha itself is added with factor one. Alpha
            // 0.5 over the cleared alpha 1 gives 0.5 + 1 * 0.5 = 1, so the target stays opaque;
            // with GL_SRC_ALPHA it would drop to 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    };

    inline PlainGlQuads::PlainGlQuads(int width, int height) : state_(std::make_unique<State>())
    {
        State& s = *state_;
        s.width = width;
        s.height = height;
        s.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        // EGL creates OpenGL ES contexts by default, so desktop OpenGL must be bound before
        // eglCreateContext.
        if (s.display == EGL_NO_DISPLAY || !eglInitialize(s.display, &major, &minor) || !eglBindAPI(EGL_OPENGL_API))
            throw std::runtime_error("peer: no EGL display");
        const EGLint attributes[] = {
            EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
            EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
        s.context = eglCreateContext(s.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (s.context == EGL_NO_CONTEXT)
            throw std::runtime_error("peer: no GL context");
        s.MakeCurrent();

        glGenTextures(1, &s.texture);
        glBindTexture(GL_TEXTURE_2D, s.texture);
        // Null data only allocates the storage; the clear in Begin gives it its first contents.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &s.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.texture, 0);

        // Pixels to clip space, y down (as the bench's projection).
        float* m = s.viewProj;
        // Column-major, so elements 12 and 13 are the translation. For width 200, x = 50 becomes
        // 50 * 0.01 - 1 = -0.5.
        m[0] = 2.0f / float(width);
        m[5] = 2.0f / float(height);
        m[10] = 1;
        m[12] = -1;
        m[13] = -1;
        m[15] = 1;

        // Two triangles covering the unit square, as x, y pairs. Both vertex arrays read this one
        // buffer.
        const float unit[] = {0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1};
        glGenBuffers(1, &s.quad);
        glBindBuffer(GL_ARRAY_BUFFER, s.quad);
        glBufferData(GL_ARRAY_BUFFER, sizeof unit, unit, GL_STATIC_DRAW);

        s.each = plain_gl::Link(plain_gl::EachVertex, plain_gl::EachFragment);
        s.eachRect = glGetUniformLocation(s.each, "rect");
        s.eachColor = glGetUniformLocation(s.each, "color");
        glUseProgram(s.each);
        // A uniform is set on the program in use and stays with it, so the draw calls need not
        // send the matrix again.
        glUniformMatrix4fv(glGetUniformLocation(s.each, "viewProj"), 1, GL_FALSE, s.viewProj);
        glGenVertexArrays(1, &s.eachVao);
        glBindVertexArray(s.eachVao);
        glEnableVertexAttribArray(0);
        // The pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, here the
        // unit square. The same holds for the instanced array below, so the instance buffer may be
        // bound only after its attribute 0 is set.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);

        s.instanced = plain_gl::Link(plain_gl::InstancedVertex, plain_gl::InstancedFragment);
        glUseProgram(s.instanced);
        glUniformMatrix4fv(glGetUniformLocation(s.instanced, "viewProj"), 1, GL_FALSE, s.viewProj);
        glGenBuffers(1, &s.instances);
        glGenVertexArrays(1, &s.instancedVao);
        glBindVertexArray(s.instancedVao);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, s.instances);
        for (GLuint a = 1; a <= 2; ++a)
        {
            glEnableVertexAttribArray(a);
            // Attribute 1 starts at byte 0 (x, y, w, h) and attribute 2 at byte 16 (r, g, b, a).
            glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(Quad),
                                  reinterpret_cast<const void*>(size_t(a - 1) * 4 * sizeof(float)));
            // Advances once per instance instead of once per vertex, so all six vertices of a quad
            // read the same Quad.
            glVertexAttribDivisor(a, 1);
        }
        glBindVertexArray(0);
    }

    inline PlainGlQuads::~PlainGlQuads()
    {
        State& s = *state_;
        // GL names mean something only in their own context; with another one current, the deletes
        // below would hit that context's objects.
        s.MakeCurrent();
        glFinish();
        for (GLsync fence : inFlight_)
            glDeleteSync(fence);
        glDeleteProgram(s.each);
        glDeleteProgram(s.instanced);
        GLuint buffers[] = {s.quad, s.instances};
        glDeleteBuffers(2, buffers);
        GLuint vaos[] = {s.eachVao, s.instancedVao};
        glDeleteVertexArrays(2, vaos);
        glDeleteFramebuffers(1, &s.framebuffer);
        glDeleteTextures(1, &s.texture);
        eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        // The display itself stays initialised: EGL returns the same display for the same platform
        // request, and terminating it would also end the contexts others made on it.
        eglDestroyContext(s.display, s.context);
    }

    inline void PlainGlQuads::IssueEach(const std::vector<Quad>& quads)
    {
        State& s = *state_;
        s.Begin();
        glUseProgram(s.each);
        glBindVertexArray(s.eachVao);
        // List order is paint order, as later quads blend over earlier ones. An empty list leaves
        // just the cleared target.
        for (const Quad& q : quads)
        {
            glUniform4f(s.eachRect, q.x, q.y, q.w, q.h);
            glUniform4f(s.eachColor, q.r, q.g, q.b, q.a);
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
    }

    inline void PlainGlQuads::DrawEach(const std::vector<Quad>& quads)
    {
        IssueEach(quads);
        glFinish();
    }

    inline void PlainGlQuads::DrawEachInFlight(const std::vector<Quad>& quads, int maxInFlight)
    {
        // With maxInFlight 2, the third call finds two fences, waits for the older one and drops
        // it, then adds its own, so two remain. maxInFlight must be at least 1, because the loop
        // ends only when the queue is shorter than it.
        while (int(inFlight_.size()) >= maxInFlight)
        {
            // The timeout is in nanoseconds, so ten seconds. The flush bit makes sure the commands
            // up to the fence are submitted before waiting on it.
            glClientWaitSync(inFlight_.front(), GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(10'000'000'000ull));
            glDeleteSync(inFlight_.front());
            inFlight_.pop_front();
        }
        IssueEach(quads);
        // Placed after the draws, so it signals only once the whole frame is done.
        inFlight_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        // Submits the frame without waiting, so the GPU can work while the caller goes on.
        glFlush();
    }

    inline void PlainGlQuads::DrawInstanced(const std::vector<Quad>& quads)
    {
        State& s = *state_;
        s.Begin();
        glUseProgram(s.instanced);
        glBindVertexArray(s.instancedVao);
        // The GL_ARRAY_BUFFER binding is not part of the vertex array, so binding that array does
        // not select the upload target.
        glBindBuffer(GL_ARRAY_BUFFER, s.instances);
        // Allocates new storage on each call, so the number of quads may change between frames:
        // 1,000 quads take 32,000 bytes. The attribute pointers stay valid because the buffer name
        // is the same.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size() * sizeof(Quad)), quads.data(), GL_STREAM_DRAW);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(quads.size()));
        glFinish();
    }
}
