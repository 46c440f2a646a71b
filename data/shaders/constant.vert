// Positions given directly in projection units (outlines, triangles).
layout(location = 0) in vec2 Position;

uniform VertexUniforms
{
    mat4 viewProj;
} vu;

void main()
{
    vec4 p = vu.viewProj * vec4(Position, 0.0, 1.0);
    gl_Position = vec4(p.x, -p.y, p.z, p.w); // UI y = 0 on the top row
}
