// Multi-channel signed distance field text. The median of the three channels
// is the distance to the outline, 0.5 on it, over a range of 12 atlas texels
// (of 160 per cell). It is turned into screen pixels for a one-pixel-wide
// anti-aliased edge at any size.
//
// The colour arrives straight (not premultiplied). The blend is One,
// OneMinusSourceAlpha, so the output is premultiplied here: rgb by the
// colour's alpha as well as by coverage, or translucent text (fades) would
// be added too brightly.
uniform sampler2DArray msdf;

in vec3 vUV;
in vec4 vColor;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

float median3(vec3 v)
{
    return max(min(v.r, v.g), min(max(v.r, v.g), v.b));
}

void main()
{
    vec3 field = texture(msdf, vUV).rgb;
    vec2 unitRange = vec2(12.0 / 160.0);
    vec2 screenTexels = vec2(1.0) / max(fwidth(vUV.xy), vec2(1e-6));
    float pixelRange = max(0.5 * dot(unitRange, screenTexels), 1.0);
    float coverage = clamp(pixelRange * (median3(field) - 0.5) + 0.5, 0.0, 1.0);
    fragColor = vec4(vColor.rgb * vColor.a, vColor.a) * coverage;
    glowColor = vec4(0.0);
}
