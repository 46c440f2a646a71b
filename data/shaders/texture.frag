// A texture as it is.
uniform sampler2D Tex;

in vec2 vUV;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    fragColor = texture(Tex, vUV);
    glowColor = vec4(0.0);
}
