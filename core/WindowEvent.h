#pragma once

// One input event as the frame routine hands it to the widget tree.

namespace Vantel
{
    enum class WindowEventType : int
    {
        PointerUp = 0,
        KeyDown = 1,
        KeyUp = 2,
        PointerDown = 3,
        PointerMove = 4,
        Text = 5,
    };

    // Key codes in Windows virtual-key numbering.
    namespace Key
    {
        inline constexpr int Backspace = 8;
        inline constexpr int Tab = 9;
        inline constexpr int Return = 13;
        inline constexpr int Escape = 27;
        inline constexpr int Space = 32;
        inline constexpr int PageUp = 33;
        inline constexpr int PageDown = 34;
        inline constexpr int End = 35;
        inline constexpr int Home = 36;
        inline constexpr int Left = 37;
        inline constexpr int Up = 38;
        inline constexpr int Right = 39;
        inline constexpr int Down = 40;
        inline constexpr int Insert = 45;
        inline constexpr int Delete = 46;
        inline constexpr int A = 65;
        inline constexpr int Z = 90;
        inline constexpr int F1 = 112;
        inline constexpr int F12 = 123;
    }

    struct WindowEvent
    {
        char text = 0;        // the character of a text event
        bool command = false; // command modifier held
        bool shift = false;   // shift modifier held
        WindowEventType type = WindowEventType::PointerUp;
        int key = 0;    // virtual-key code; 0 when none
        float x = 0.0f; // position, origin top left, in layout units
        float y = 0.0f;
        int pointer = 0; // 0 for the mouse, else the touch id
    };
}
