// The XY pad: a bordered field with cross lines through the point ("px",
// "py" in 0..1 inside the 13 px margins, y down) and the probe texture
// centred on it, brighter while touched.
uniform FragmentUniforms
{
    vec4 baseColor;
    float px;
    float py;
    float time;
    float brightness;
} fu;

uniform sampler2D probeTex;

in vec2 vLocal;
in vec2 vSize;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    float b = clamp(fu.brightness, 0.0, 1.0);
    vec2 point = vec2(13.0) + vec2(clamp(fu.px, 0.0, 1.0), clamp(fu.py, 0.0, 1.0)) * (vSize - vec2(26.0));
    bool onBorder = vLocal.x < 2.0 || vLocal.y < 2.0 || vLocal.x > vSize.x - 2.0 || vLocal.y > vSize.y - 2.0;
    bool onLine = abs(vLocal.x - point.x) < 1.0 || abs(vLocal.y - point.y) < 1.0;
    vec2 probeUV = (vLocal - point) / 26.0 + vec2(0.5);
    float probe = 0.0;
    if (all(greaterThanEqual(probeUV, vec2(0.0))) && all(lessThanEqual(probeUV, vec2(1.0))))
        probe = texture(probeTex, probeUV).a;
    float alpha = onBorder ? 1.0 : max(onLine ? 0.4 + 0.6 * b : 0.06, probe * (0.5 + 0.5 * b));
    fragColor = vec4(fu.baseColor.rgb, fu.baseColor.a * clamp(alpha, 0.0, 1.0));
    glowColor = fragColor * b * max(probe, onLine ? 1.0 : 0.0);
}
