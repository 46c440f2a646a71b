// A circular dial: a ring sweeping "rangeRad" around the centre with the gap
// at the bottom, lit from its start (counter-clockwise end) up to "fill", and
// a cap in the middle.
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

void main()
{
    float b = clamp(fu.brightness, 0.0, 1.0);
    float r = length(vFromCentre);
    float angle = atan(vFromCentre.x, vFromCentre.y); // 0 up, clockwise positive
    float halfSweep = 0.5 * fu.rangeRad;
    float inner = vSide / 4.5 + 2.0, outer = vSide / 2.0 - 10.0;
    bool onRing = r > inner && r < outer && abs(angle) <= halfSweep;
    bool lit = onRing && angle <= -halfSweep + clamp(fu.fill, 0.0, 1.0) * fu.rangeRad;
    bool cap = r < vSide / 4.5 - 6.0;
    float alpha = lit ? 0.6 + 0.4 * b : (onRing ? 0.15 : (cap ? 0.3 + 0.4 * b : 0.0));
    fragColor = vec4(fu.baseColor.rgb, fu.baseColor.a * alpha);
    glowColor = lit ? fragColor * (0.35 + 0.65 * b) : vec4(0.0);
}
