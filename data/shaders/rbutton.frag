// A round button: the circle of diameter min(w, h) in the middle of the box,
// a 2-unit ring of "baseColor" scaled by "borderBrightness", a body whose fill
// brightens with "brightness", optional centre lines ("horzVertBright") and a
// glow share written to the glow target. The edge is smoothed over one unit.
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
    float radius = min(vSize.x, vSize.y) * 0.5;
    vec2 offset = vLocal - vSize * 0.5;
    float d = length(offset);
    float inside = clamp(radius - d + 0.5, 0.0, 1.0);
    float ring = clamp(d - (radius - 2.0) + 0.5, 0.0, 1.0);
    vec2 centre = abs(offset);
    float lines = max(fu.horzVertBright.x * step(centre.y, 1.0), fu.horzVertBright.y * step(centre.x, 1.0));
    float body = fu.backgroundBrightness * (0.15 + 0.85 * clamp(fu.brightness, 0.0, 1.0));
    float level = mix(max(body, lines), fu.borderBrightness, ring);
    fragColor = vec4(fu.baseColor.rgb, fu.baseColor.a * clamp(level, 0.0, 1.0) * inside);
    glowColor = fragColor * fu.glowStrength * clamp(fu.brightness, 0.0, 1.0);
}
