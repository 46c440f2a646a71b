// A two-way circular dial: the ring is lit between the top (value 0.5) and
// the angle of "fill".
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
    float angle = atan(vFromCentre.x, vFromCentre.y);
    float halfSweep = 0.5 * fu.rangeRad;
    float inner = vSide / 4.5 + 2.0, outer = vSide / 2.0 - 10.0;
    bool onRing = r > inner && r < outer && abs(angle) <= halfSweep;
    float valueAngle = (clamp(fu.fill, 0.0, 1.0) - 0.5) * fu.rangeRad;
    bool lit = onRing && angle >= min(0.0, valueAngle) && angle <= max(0.0, valueAngle);
    bool mark = onRing && abs(vFromCentre.x) < 1.0 && vFromCentre.y > 0.0;
    bool cap = r < vSide / 4.5 - 6.0;
    float alpha = lit || mark ? 0.6 + 0.4 * b : (onRing ? 0.15 : (cap ? 0.3 + 0.4 * b : 0.0));
    fragColor = vec4(fu.baseColor.rgb, fu.baseColor.a * alpha);
    glowColor = lit ? fragColor * (0.35 + 0.65 * b) : vec4(0.0);
}
