// One direction of a separable Gaussian blur; "Delta" is one texel step.
uniform FragmentUniforms
{
    vec2 Delta;
} fu;

uniform sampler2D Tex;

in vec2 vUV;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    const float weights[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec4 sum = texture(Tex, vUV) * weights[0];
    for (int i = 1; i < 5; ++i)
    {
        sum += texture(Tex, vUV + fu.Delta * float(i)) * weights[i];
        sum += texture(Tex, vUV - fu.Delta * float(i)) * weights[i];
    }
    fragColor = sum;
    glowColor = vec4(0.0);
}
