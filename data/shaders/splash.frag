// The splash image faded towards black by "Fade" (0 black, 1 as it is).
uniform sampler2D Tex;

uniform FragmentUniforms
{
    float Fade;
} fu;

in vec2 vUV;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    vec4 c = texture(Tex, vUV);
    fragColor = vec4(c.rgb * c.a * fu.Fade, 1.0);
    glowColor = vec4(0.0);
}
