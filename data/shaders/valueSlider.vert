// The unit square placed from "x", "y", "w", "h"; passes the position inside
// the bar in pixels of the projection, and the bar size.
layout(location = 0) in vec2 Position;

uniform VertexUniforms
{
    mat4 viewProj;
    float x;
    float y;
    float w;
    float h;
} vu;

out vec2 vLocal;
out vec2 vSize;

void main()
{
    vLocal = Position * vec2(vu.w, vu.h);
    vSize = abs(vec2(vu.w, vu.h));
    vec4 p = vu.viewProj * vec4(vu.x + vLocal.x, vu.y + vLocal.y, 0.0, 1.0);
    gl_Position = vec4(p.x, -p.y, p.z, p.w);
    vLocal = abs(vLocal);
}
