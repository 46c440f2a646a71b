// The frame behind a panel ("bg"), darkened and tinted by "color", whose alpha
// is the box's opacity (premultiplied: blend One, OneMinusSourceAlpha).
uniform FragmentUniforms
{
    vec4 color;
} fu;

uniform sampler2D bg;

in vec2 vScreen;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    vec3 behind = texture(bg, vScreen).rgb * 0.5;
    fragColor = vec4((behind + fu.color.rgb) * fu.color.a, fu.color.a);
    glowColor = vec4(0.0);
}
