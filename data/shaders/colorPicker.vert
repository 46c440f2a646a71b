// The unit square placed from "x", "y", "w", "h"; passes the position inside
// it from (0, 0) at the top left to (1, 1) at the bottom right.
layout(location = 0) in vec2 Position;

uniform VertexUniforms
{
    mat4 viewProj;
    float x;
    float y;
    float w;
    float h;
} vu;

out vec2 vUV;

void main()
{
    vUV = Position;
    vec4 p = vu.viewProj * vec4(vu.x + Position.x * vu.w, vu.y + Position.y * vu.h, 0.0, 1.0);
    gl_Position = vec4(p.x, -p.y, p.z, p.w);
}
