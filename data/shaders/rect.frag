// A filled rectangle of one colour.
uniform FragmentUniforms
{
    vec4 color;
} fu;

layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 glowColor;

void main()
{
    fragColor = fu.color;
    glowColor = vec4(0.0);
}
