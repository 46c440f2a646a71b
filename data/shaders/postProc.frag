// One direction of a separable Gaussian blur; "Delta" is one texel step.
// The nine-tap kernel (0.227027 in the middle, then 0.1945946, 0.1216216,
// 0.054054, 0.016216 on each side) is taken in five linearly filtered
// samples: each side pair of texels is read with one sample between them,
// at the offset that weights the two as the kernel does.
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
    vec2 near = fu.Delta * 1.3846153846;
    vec2 far = fu.Delta * 3.2307692308;
    vec4 sum = texture(Tex, vUV) * 0.2270270270;
    sum += (texture(Tex, vUV + near) + texture(Tex, vUV - near)) * 0.3162162162;
    sum += (texture(Tex, vUV + far) + texture(Tex, vUV - far)) * 0.0702702703;
    fragColor = sum;
    glowColor = vec4(0.0);
}
