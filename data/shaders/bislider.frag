// A two-way slider: filled from the middle of the travel (value 0.5) toward
// "fill". Values 0 and 1 lie 9 px inside the ends.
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
    float travel = vSize.y - 18.0;
    float middle = vSize.y - 9.0 - 0.5 * travel;
    float level = vSize.y - 9.0 - clamp(fu.fill, 0.0, 1.0) * travel;
    bool inside = vLocal.x >= 4.0 && vLocal.x <= vSize.x - 4.0;
    bool filled = inside && vLocal.y >= min(level, middle) && vLocal.y <= max(level, middle);
    bool centreLine = inside && abs(vLocal.y - middle) < 1.0;
    float alpha = onBorder || centreLine ? 1.0 : (filled ? 0.55 + 0.45 * b : 0.08);
    fragColor = vec4(fu.baseColor.rgb, fu.baseColor.a * alpha);
    glowColor = filled ? fragColor * (0.35 + 0.65 * b) : vec4(0.0);
}
