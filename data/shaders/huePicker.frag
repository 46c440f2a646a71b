// The vertex colours, blended between the vertices.
in vec4 vColor;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    fragColor = vColor;
    glowColor = vec4(0.0);
}
