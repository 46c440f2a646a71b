// Text quads: positions in the projection's units, the glyph's layer of the
// atlas in UV.z, the text colour per vertex.
layout(location = 0) in vec3 Position;
layout(location = 1) in vec3 UV;
layout(location = 2) in vec4 Color;

uniform VertexUniforms
{
    mat4 viewProj;
} vu;

out vec3 vUV;
out vec4 vColor;

void main()
{
    vUV = UV;
    vColor = Color;
    vec4 p = vu.viewProj * vec4(Position, 1.0);
    gl_Position = vec4(p.x, -p.y, p.z, p.w);
}
