/*
 * Gives each serializable class the number that stands for it in saved nodes and in settings rows.
 * The ids fall into separate blocks for placeable widgets, transitions and editor controls, and
 * the two range tests at the end rely on the first two blocks having no gaps. Changing a number
 * changes what existing nodes refer to.
 */
#pragma once

// Type ids of the serializable classes: the "type" of their nodes.

namespace Vantel::TypeId
{
    // The same value that SerializableObject::GetTypeId returns by default.
    inline constexpr int None = -1;

    inline constexpr int Project = 1;
    inline constexpr int Palette = 2;
    inline constexpr int WorkSpaceManager = 3;
    // A legacy node type that widget lists skip.
    inline constexpr int Skipped = 4;
    inline constexpr int WorkSpace = 300;

    // Placeable widgets.
    inline constexpr int Button = 320;
    inline constexpr int Slider = 321;
    inline constexpr int Dial = 322;
    inline constexpr int Pad = 323;
    inline constexpr int Label = 324;
    inline constexpr int MatrixOfSliders = 325;
    inline constexpr int MatrixOfButtons = 326;
    inline constexpr int Container = 327;
    inline constexpr int Image = 328;
    inline constexpr int GLSLSandbox = 329;
    inline constexpr int Piano = 330;
    inline constexpr int NDI = 331;
    inline constexpr int FirstPlaceable = Button;
    // Both bounds are inclusive. A widget added after NDI, say as 332, is not placeable until this
    // alias names it.
    inline constexpr int LastPlaceable = NDI;

    // Workspace transitions.
    inline constexpr int SimpleTransition = 400;
    inline constexpr int Construct = 401;
    inline constexpr int Hackers = 402;
    inline constexpr int FirstTransition = SimpleTransition;
    // UserConfig repeats the transition bounds as its own literals, 400 and 402, so a new
    // transition has to be entered there too or its saved id is refused on load.
    inline constexpr int LastTransition = Hackers;

    // Editor controls.
    inline constexpr int EditorSlider = 500;
    inline constexpr int TextField = 501;
    inline constexpr int EditorLabel = 502;
    inline constexpr int CheckBox = 503;
    inline constexpr int SwatchPicker = 504;
    inline constexpr int SizeSlider = 505;
    inline constexpr int PaddingSlider = 506;
    inline constexpr int OscAddressField = 507;
    inline constexpr int StepsSlider = 508;
    // The id of the Button class in editor/Button.cpp; the placeable widget's id is Button, 320.
    inline constexpr int EditorButton = 509;
    inline constexpr int FileField = 510;
    inline constexpr int FontSizeSlider = 511;
    inline constexpr int PianoSizeSlider = 512;
    inline constexpr int DynamicLabel = 513;
    inline constexpr int RadioList = 514;
    inline constexpr int MarginSlider = 515;
    inline constexpr int OscValueField = 516;
    inline constexpr int NameField = 517;
    inline constexpr int MidiChField = 518;
    inline constexpr int MidiChFieldCombined = 519;
    inline constexpr int MidiCCField = 520;
    inline constexpr int MidiCCFieldCombined = 521;
    inline constexpr int MidiNoteField = 522;
    inline constexpr int MidiNoteFieldCombined = 523;
    inline constexpr int MidiValueField = 524;
    inline constexpr int FontSizeField = 525;
    inline constexpr int OscAddressWildcardField = 526;
    inline constexpr int RadioButtons = 527;
    inline constexpr int FloatField = 528;
    inline constexpr int OscMultiValueField = 529;

    // True for 320 to 331: Button and NDI pass, 319 and 332 do not.
    constexpr bool IsPlaceableWidget(int id) { return id >= FirstPlaceable && id <= LastPlaceable; }
    constexpr bool IsTransition(int id) { return id >= FirstTransition && id <= LastTransition; }
}
