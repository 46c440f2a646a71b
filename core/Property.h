#pragma once

// Property ids: (kind << 16) | index. The index (low four bits) selects a
// value channel of a widget or an OSC endpoint (0 to 4 for A to E). Bit 31
// turns an id into the id of its on/off switch. Project files store each
// property under its id in signed decimal.

#include <cstdint>

namespace Vantel
{
    using PropertyId = int32_t;

    // Where a property change comes from. A change sends OSC unless it came
    // over OSC and sends MIDI unless it came over MIDI.
    enum class ChangeSource : int
    {
        Local = 0, // construction, loading, undo and redo, smoothing
        Osc = 1,
        Midi = 2,
        User = 3,
    };

    namespace Property
    {
        constexpr PropertyId Make(uint32_t kind, uint32_t index = 0)
        {
            return static_cast<PropertyId>((kind << 16) | (index & 0xfu));
        }

        inline constexpr uint32_t EnabledBit = 0x80000000u;

        inline constexpr PropertyId Value = 0x10000;
        inline constexpr PropertyId OscAddress = 0x20000;
        inline constexpr PropertyId Name = 0x30000;
        inline constexpr PropertyId BaseBrightness = 0x80000;
        inline constexpr PropertyId Opacity = 0x90000;
        inline constexpr PropertyId Color = 0xa0000;
        inline constexpr PropertyId Circular = 0xb0000;
        inline constexpr PropertyId Border = 0xc0000;
        inline constexpr PropertyId Constrained = 0x150000;
        inline constexpr PropertyId Toggle = 0x160000;
        inline constexpr PropertyId Bidirectional = 0x170000;
        inline constexpr PropertyId ReturnTo = 0x180000;
        inline constexpr PropertyId Steps = 0x190000;
        inline constexpr PropertyId Smoothing = 0x1a0000;
        inline constexpr PropertyId JumpToValue = 0x1b0000;
        inline constexpr PropertyId Horizontal = 0x1c0000;
        inline constexpr PropertyId Speed = 0x1d0000;
        inline constexpr PropertyId Padding = 0x1f0000;
        inline constexpr PropertyId Columns = 0x200000;
        inline constexpr PropertyId Rows = 0x210000;
        inline constexpr PropertyId RadioMode = 0x220000;
        inline constexpr PropertyId MidiCh = 0x230000;
        inline constexpr PropertyId MidiCC = 0x240000;
        inline constexpr PropertyId MidiNote = 0x250000;
        inline constexpr PropertyId ReadOnly = 0x260000;
        inline constexpr PropertyId SourceComputer = 0x270000;
        inline constexpr PropertyId SourceName = 0x280000;
        inline constexpr PropertyId HorizontalLine = 0x290000;
        inline constexpr PropertyId VerticalLine = 0x2a0000;
        inline constexpr PropertyId NativeRes = 0x2b0000;
        inline constexpr PropertyId KeepAspect = 0x2c0000;
        inline constexpr PropertyId Background = 0x2d0000;
        inline constexpr PropertyId FontSize = 0x2e0000;
        inline constexpr PropertyId FontColor = 0x2f0000;
        inline constexpr PropertyId Bold = 0x300000;
        inline constexpr PropertyId Shader = 0x310000;
        inline constexpr PropertyId Color2 = 0x320000;
        inline constexpr PropertyId Current = 0x330000;
        inline constexpr PropertyId Delay = 0x340000;
        inline constexpr PropertyId DelayNext = 0x350000;
        inline constexpr PropertyId Offset = 0x360000;
        inline constexpr PropertyId SingleOscAddress = 0x370000;
        inline constexpr PropertyId GUID = 0x380000;
        inline constexpr PropertyId Align = 0x390000;
        inline constexpr PropertyId Margin = 0x3a0000;
        inline constexpr PropertyId AutoSize = 0x3b0000;
        inline constexpr PropertyId Text = 0x3c0000;
        inline constexpr PropertyId Bandwidth = 0x3d0000;
        inline constexpr PropertyId GlowStrength = 0x3e0000;
        inline constexpr PropertyId OscLow = 0x3f0000;
        inline constexpr PropertyId OscHigh = 0x400000;
        inline constexpr PropertyId MidiVelHigh = 0x410000;
        inline constexpr PropertyId MidiValHigh = 0x420000;
        inline constexpr PropertyId ShowValue = 0x430000;
        inline constexpr PropertyId OscLoopback = 0x440000;
        inline constexpr PropertyId MidiVelLow = 0x450000;
        inline constexpr PropertyId MidiValLow = 0x460000;
        inline constexpr PropertyId OscResendInterval = 0x470000;
        inline constexpr PropertyId ExtraOscArgs = 0x480000;
        inline constexpr PropertyId OscSocket = 0x490000;

        inline constexpr PropertyId ReturnToEnabled = static_cast<PropertyId>(EnabledBit | 0x180000u);
        inline constexpr PropertyId StepsEnabled = static_cast<PropertyId>(EnabledBit | 0x190000u);
        inline constexpr PropertyId SmoothingEnabled = static_cast<PropertyId>(EnabledBit | 0x1a0000u);

        // The id of `kind` (a channel-0 id) on value channel or endpoint `index`.
        constexpr PropertyId OnChannel(PropertyId kind, int index)
        {
            return static_cast<PropertyId>((static_cast<uint32_t>(kind) & 0xfffffff0u) |
                                           (static_cast<uint32_t>(index) & 0xfu));
        }

        constexpr int ChannelOf(PropertyId id) { return static_cast<int>(static_cast<uint32_t>(id) & 0xfu); }

        // The on/off switch of a property.
        constexpr PropertyId EnabledSwitch(PropertyId id)
        {
            return static_cast<PropertyId>(static_cast<uint32_t>(id) | EnabledBit);
        }

        // Companions of the channel of id v.
        constexpr PropertyId LowOf(PropertyId v) { return OnChannel(OscLow, ChannelOf(v)); }
        constexpr PropertyId HighOf(PropertyId v) { return OnChannel(OscHigh, ChannelOf(v)); }
        constexpr PropertyId VelocityOf(PropertyId v) { return OnChannel(MidiVelHigh, ChannelOf(v)); }
        // A low velocity or controller value: its high counterpart plus 0x40000.
        constexpr PropertyId LowCounterpart(PropertyId high) { return high + 0x40000; }

        static_assert(ReturnToEnabled == -2145910784);
        static_assert(StepsEnabled == -2145845248);
        static_assert(SmoothingEnabled == -2145779712);
        static_assert(LowCounterpart(MidiVelHigh) == MidiVelLow && LowCounterpart(MidiValHigh) == MidiValLow);
    }
}
