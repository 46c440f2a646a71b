// The dial: the unit square placed from "x", "y", "w", "h". Passes the
// position relative to the centre in pixels, y pointing up, and the side of
// the central square.
layout(location = 0) in vec2 Position;

uniform VertexUniforms
{
    mat4 viewProj;
    float x;
    float y;
    float w;
    float h;
} vu;

out vec2 vFromCentre;
out float vSide;

void main()
{
    vec2 local = Position * vec2(vu.w, vu.h);
    vFromCentre = vec2(local.x - 0.5 * vu.w, 0.5 * vu.h - local.y);
    vSide = min(vu.w, vu.h);
    vec4 p = vu.viewProj * vec4(vu.x + local.x, vu.y + local.y, 0.0, 1.0);
    gl_Position = vec4(p.x, -p.y, p.z, p.w);
}
