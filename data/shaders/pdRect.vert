// The grid curtain of edit mode: the unit square placed from "x", "y", "w",
// "h" after "viewProj" (the identity: the values are clip coordinates), with
// each corner's position on the screen passed on for the grid.
layout(location = 0) in vec2 Position;
layout(location = 1) in vec2 PixelPos;

uniform VertexUniforms
{
    mat4 viewProj;
    float x;
    float y;
    float w;
    float h;
} vu;

out vec2 vPixel;

void main()
{
    vPixel = PixelPos;
    vec4 p = vu.viewProj * vec4(vu.x + Position.x * vu.w, vu.y + Position.y * vu.h, 0.0, 1.0);
    gl_Position = vec4(p.x, -p.y, p.z, p.w);
}
