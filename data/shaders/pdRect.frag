// The grid curtain: "color" with lines every "gridSize" units and a bright
// edge where the curtain ends ("rectHeight" of "resHeight" down the screen).
uniform FragmentUniforms
{
    vec4 color;
    float resHeight;
    float rectHeight;
    float gridSize;
} fu;

in vec2 vPixel;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    vec2 cell = mod(vPixel, max(fu.gridSize, 1.0));
    float line = (cell.x < 1.0 || cell.y < 1.0) ? 1.0 : 0.0;
    float edge = 1.0 - clamp((fu.rectHeight * fu.resHeight - vPixel.y) / 3.0, 0.0, 1.0);
    vec3 rgb = fu.color.rgb + vec3(0.14) * line + vec3(0.6) * edge;
    fragColor = vec4(rgb, clamp(fu.color.a * (1.0 + 0.5 * line) + edge, 0.0, 1.0));
    glowColor = vec4(0.0);
}
