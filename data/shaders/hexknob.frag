// A hexagonal dial of five steps: a hexagon outline, and the segments of its
// ring lit up to "fill" (each step of 0.2 lights one more segment).
uniform FragmentUniforms
{
    vec4 baseColor;
    float fill;
    float rangeRad;
    float brightness;
} fu;

in vec2 vFromCentre;
in float vSide;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

float HexRadius(vec2 p)
{
    // The distance in the hexagon's metric (flat top and bottom).
    vec2 q = abs(p);
    return max(q.y, dot(q, vec2(0.8660254, 0.5)));
}

void main()
{
    float b = clamp(fu.brightness, 0.0, 1.0);
    float r = HexRadius(vFromCentre);
    float angle = atan(vFromCentre.x, vFromCentre.y);
    float halfSweep = 0.5 * fu.rangeRad;
    float inner = vSide / 4.5 + 2.0, outer = vSide / 2.0 - 10.0;
    bool onRing = r > inner && r < outer && abs(angle) <= halfSweep;
    float steps = floor(clamp(fu.fill, 0.0, 1.0) * 5.0 + 0.5);
    bool lit = onRing && steps > 0.0 && angle <= -halfSweep + steps / 5.0 * fu.rangeRad;
    bool outline = abs(r - outer - 2.0) < 1.0;
    float alpha = lit ? 0.6 + 0.4 * b : (outline ? 0.8 : (onRing ? 0.15 : 0.0));
    fragColor = vec4(fu.baseColor.rgb, fu.baseColor.a * alpha);
    glowColor = lit ? fragColor * (0.35 + 0.65 * b) : vec4(0.0);
}
