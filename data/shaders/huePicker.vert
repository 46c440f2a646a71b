// Vertices given inside the box "x", "y", "w", "h" (0 to 1 each way), each
// with its own colour.
layout(location = 0) in vec2 Position;
layout(location = 1) in vec4 Color;

uniform VertexUniforms
{
    mat4 viewProj;
    float x;
    float y;
    float w;
    float h;
} vu;

out vec4 vColor;

void main()
{
    vColor = Color;
    vec4 p = vu.viewProj * vec4(vu.x + Position.x * vu.w, vu.y + Position.y * vu.h, 0.0, 1.0);
    gl_Position = vec4(p.x, -p.y, p.z, p.w);
}
