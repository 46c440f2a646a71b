// A bordered box: a 2-unit border of "baseColor" scaled by "borderBrightness",
// a body whose fill brightens with "brightness", optional centre lines
// ("horzVertBright") and a glow share written to the glow target.
uniform FragmentUniforms
{
    vec4 baseColor;
    float brightness;
    float borderBrightness;
    float backgroundBrightness;
    float glowStrength;
    vec2 horzVertBright;
} fu;

in vec2 vLocal;
in vec2 vSize;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    float border = 2.0;
    bool onBorder = vLocal.x < border || vLocal.y < border || vLocal.x > vSize.x - border || vLocal.y > vSize.y - border;
    vec2 centre = abs(vLocal - vSize * 0.5);
    float lines = max(fu.horzVertBright.x * step(centre.y, 1.0), fu.horzVertBright.y * step(centre.x, 1.0));
    float body = fu.backgroundBrightness * (0.15 + 0.85 * clamp(fu.brightness, 0.0, 1.0));
    float level = onBorder ? fu.borderBrightness : max(body, lines);
    fragColor = vec4(fu.baseColor.rgb, fu.baseColor.a * clamp(level, 0.0, 1.0));
    glowColor = fragColor * fu.glowStrength * clamp(fu.brightness, 0.0, 1.0);
}
