// Full-screen passes: positions come in clip space (y = 1 the top row) and
// are taken as they come; the texture coordinate has (0, 0) at the top-left
// corner of the target.
layout(location = 0) in vec2 Position;

out vec2 vUV;

void main()
{
    vUV = vec2(Position.x * 0.5 + 0.5, 0.5 - Position.y * 0.5);
    gl_Position = vec4(Position, 0.0, 1.0);
}
