// A horizontal value bar: a 2-unit border of "baseColor", a faint track, and
// the track filled from the left up to the fraction "fill" (clamped to 0..1).
uniform FragmentUniforms
{
    vec4 baseColor;
    float fill;
} fu;

in vec2 vLocal;
in vec2 vSize;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    float border = 2.0;
    bool onBorder = vLocal.x < border || vLocal.y < border || vLocal.x > vSize.x - border || vLocal.y > vSize.y - border;
    bool filled = vLocal.x <= vSize.x * clamp(fu.fill, 0.0, 1.0);
    float level = onBorder ? 1.0 : (filled ? 0.8 : 0.1);
    fragColor = vec4(fu.baseColor.rgb, fu.baseColor.a * level);
    glowColor = vec4(0.0);
}
