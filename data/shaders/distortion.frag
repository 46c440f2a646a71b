// The composite: the scene plus its blurred glow, each sampled through a
// horizontal wave (two waves A and B: "Amount" its strength, "Width" its
// length in rows, "Freq" its speed term, "Scroll" its phase).
uniform FragmentUniforms
{
    float ScrollA;
    float ScrollB;
    float AmountA;
    float AmountB;
    float WidthA;
    float WidthB;
    float FreqA;
    float FreqB;
} fu;

uniform sampler2D Tex;
uniform sampler2D Blurred;

in vec2 vUV;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    float rows = float(textureSize(Tex, 0).y);
    float waveA = fu.AmountA * sin(vUV.y * rows / max(fu.WidthA, 1.0) * fu.FreqA + fu.ScrollA);
    float waveB = fu.AmountB * sin(vUV.y * rows / max(fu.WidthB, 1.0) * fu.FreqB + fu.ScrollB);
    vec2 uv = vUV + vec2(waveA + waveB, 0.0);
    vec4 scene = texture(Tex, uv);
    vec4 glow = texture(Blurred, uv);
    fragColor = vec4(scene.rgb + glow.rgb, 1.0);
    glowColor = vec4(0.0);
}
