// The saturation/value square of one hue: saturation grows to the right,
// value to the top; "color" is the hue at full saturation and value. Each
// point shows the colour a touch there chooses: v x ((1 - s) + s x color).
uniform FragmentUniforms
{
    vec4 color;
} fu;

in vec2 vUV;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    float s = clamp(vUV.x, 0.0, 1.0);
    float v = clamp(1.0 - vUV.y, 0.0, 1.0);
    fragColor = vec4(v * ((1.0 - s) + s * fu.color.rgb), 1.0);
    glowColor = vec4(0.0);
}
