// The unit square placed at ("x", "y") with size ("w", "h"); passes where the
// fragment lies on the target (0..1 both ways, the top row at 0), to read the
// frame behind the panel at the same place.
layout(location = 0) in vec2 Position;

uniform VertexUniforms
{
    mat4 viewProj;
    float x;
    float y;
    float w;
    float h;
} vu;

out vec2 vScreen;

void main()
{
    vec4 p = vu.viewProj * vec4(vu.x + Position.x * vu.w, vu.y + Position.y * vu.h, 0.0, 1.0);
    gl_Position = vec4(p.x, -p.y, p.z, p.w);
    vec2 ndc = gl_Position.xy / gl_Position.w;
    vScreen = vec2(ndc.x * 0.5 + 0.5, 0.5 - ndc.y * 0.5); // clip y = 1 is the top row
}
