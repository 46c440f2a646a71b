// A one-way slider: a bordered track filled from its low end (bottom of the
// bar) up to "fill". Value 0 lies 14 px inside the low end and 1 lies 9 px
// inside the high end, as the touch mapping has it.
uniform FragmentUniforms
{
    vec4 baseColor;
    float fill;
    float brightness;
    float time;
} fu;

in vec2 vLocal;
in vec2 vSize;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    float b = clamp(fu.brightness, 0.0, 1.0);
    bool onBorder = vLocal.x < 2.0 || vLocal.y < 2.0 || vLocal.x > vSize.x - 2.0 || vLocal.y > vSize.y - 2.0;
    float level = vSize.y - 14.0 - clamp(fu.fill, 0.0, 1.0) * (vSize.y - 23.0);
    bool filled = vLocal.y >= level && vLocal.y <= vSize.y - 4.0 && vLocal.x >= 4.0 && vLocal.x <= vSize.x - 4.0;
    float alpha = onBorder ? 1.0 : (filled ? 0.55 + 0.45 * b : 0.08);
    fragColor = vec4(fu.baseColor.rgb, fu.baseColor.a * alpha);
    glowColor = filled ? fragColor * (0.35 + 0.65 * b) : vec4(0.0);
}
