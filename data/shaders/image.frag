// A picture tinted by "baseColor", brightened by "brightness", with a thin
// frame of "borderBrightness".
uniform FragmentUniforms
{
    vec4 baseColor;
    float brightness;
    float borderBrightness;
} fu;

uniform sampler2D tex;

in vec2 vUV;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    vec4 picture = texture(tex, vUV);
    vec3 rgb = picture.rgb + fu.brightness * fu.baseColor.rgb;
    vec2 edge = min(vUV, 1.0 - vUV) / max(fwidth(vUV), vec2(1e-6));
    float frame = (edge.x < 1.5 || edge.y < 1.5) ? fu.borderBrightness : 0.0;
    fragColor = vec4(mix(rgb, fu.baseColor.rgb, frame), max(picture.a, frame) * fu.baseColor.a);
    glowColor = vec4(0.0);
}
