/*
 * Describes a C library's binary interface in C++ terms, so that it can be called without its own
 * header. The structures cross that boundary as raw memory, which makes field order, width and
 * padding part of the contract. The function types say how to call the entry points, and the name
 * constants at the end say under which symbol to find them. A receiver is an opaque void* that the
 * create call returns and the other receiver calls take as their first argument.
 */
#pragma once

// The C entry points and structures of the network video runtime (version 4)
// that this layer calls, declared here from what the video widget needs. The
// structures follow the C layout of x86-64; the static_asserts pin it.

#include <cstddef>
#include <cstdint>

namespace video::sdk
{
    // The runtime's file name, looked up in the application's lib folder.
    inline constexpr const char* RuntimeFileName = "libndi.so.4";

    // Colour format asked for: BGRX or BGRA, whichever the source sends.
    inline constexpr int32_t ColorFormatBgrxBgra = 0;
    inline constexpr int32_t BandwidthLowest = 0;
    inline constexpr int32_t BandwidthHighest = 100;

    // What a capture returned.
    enum FrameType : int32_t
    {
        // These values arrive as the int32_t that RecvCapture returns, hence the fixed underlying
        // type.
        FrameNone = 0, // the timeout passed
        FrameVideo = 1,
        FrameAudio = 2,
        FrameMetadata = 3,
        FrameError = 4, // the connection was lost
        FrameStatusChange = 100,
    };

    constexpr uint32_t FourCC(char a, char b, char c, char d)
    {
        // The first letter lands in the lowest byte, so the code reads in order in little-endian
        // memory: 'B','G','R','A' gives 0x41524742. The uint8_t casts keep a negative char from
        // spreading its sign into the higher bytes.
        return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
    }
    inline constexpr uint32_t FourCCBGRA = FourCC('B', 'G', 'R', 'A');
    inline constexpr uint32_t FourCCBGRX = FourCC('B', 'G', 'R', 'X');
    // Not a format that UsableFrameBytes accepts: such a frame gets size 0.
    inline constexpr uint32_t FourCCUYVY = FourCC('U', 'Y', 'V', 'Y');

    // Holds bare pointers and owns no text: the strings must outlive the call that reads them.
    struct Source
    {
        const char* name = nullptr; // "COMPUTER (SOURCE)"
        const char* url = nullptr;
    };

    // A default-constructed value asks for BGRX or BGRA at the highest bandwidth, without separate
    // fields and with no receiver name; set only what differs.
    struct RecvCreateV3
    {
        Source source;
        int32_t colorFormat = ColorFormatBgrxBgra;
        int32_t bandwidth = BandwidthHighest;
        // One byte at offset 24; seven bytes of padding follow, so that the pointer after it
        // starts at 32.
        bool allowVideoFields = false;
        const char* receiverName = nullptr;
    };

    struct VideoFrameV2
    {
        int32_t xres = 0;
        int32_t yres = 0;
        uint32_t fourcc = 0;
        int32_t frameRateN = 0;
        int32_t frameRateD = 0;
        float pictureAspect = 0.0f;
        // Ends at byte 28; four bytes of padding bring the 64-bit timecode to 32.
        int32_t frameFormat = 0;
        int64_t timecode = 0;
        uint8_t* data = nullptr;
        // Also followed by four bytes of padding, from 52 to the pointer at 56.
        int32_t lineStrideBytes = 0;
        const char* metadata = nullptr;
        int64_t timestamp = 0;
    };

    struct AudioFrameV2
    {
        int32_t sampleRate = 0;
        int32_t channels = 0;
        // Ends at byte 12, so four bytes of padding precede the timecode at 16.
        int32_t samples = 0;
        int64_t timecode = 0;
        float* data = nullptr;
        int32_t channelStride = 0;
        const char* metadata = nullptr;
        int64_t timestamp = 0;
    };

    // A field added, moved or resized stops the build here; otherwise the runtime and this program
    // would read different bytes as the same field. The numbers assume 8-byte pointers, so a
    // 32-bit build fails as well.
    static_assert(sizeof(Source) == 16 && offsetof(Source, url) == 8);
    static_assert(sizeof(RecvCreateV3) == 40 && offsetof(RecvCreateV3, colorFormat) == 16 &&
                  offsetof(RecvCreateV3, bandwidth) == 20 && offsetof(RecvCreateV3, allowVideoFields) == 24 &&
                  offsetof(RecvCreateV3, receiverName) == 32);
    static_assert(sizeof(VideoFrameV2) == 72 && offsetof(VideoFrameV2, fourcc) == 8 &&
                  offsetof(VideoFrameV2, pictureAspect) == 20 && offsetof(VideoFrameV2, timecode) == 32 &&
                  offsetof(VideoFrameV2, data) == 40 && offsetof(VideoFrameV2, lineStrideBytes) == 48 &&
                  offsetof(VideoFrameV2, metadata) == 56 && offsetof(VideoFrameV2, timestamp) == 64);
    static_assert(sizeof(AudioFrameV2) == 56 && offsetof(AudioFrameV2, timecode) == 16 &&
                  offsetof(AudioFrameV2, data) == 24 && offsetof(AudioFrameV2, channelStride) == 32 &&
                  offsetof(AudioFrameV2, metadata) == 40 && offsetof(AudioFrameV2, timestamp) == 48);

    // The entry points, by the names the runtime exports them under.
    using Initialize = bool (*)();
    using Destroy = void (*)();
    using RecvCreate = void* (*)(const RecvCreateV3*);
    using RecvConnect = void (*)(void*, const Source*);
    using RecvConnections = int (*)(void*);
    using RecvCapture = int32_t (*)(void*, VideoFrameV2*, AudioFrameV2*, void*, uint32_t);
    using RecvFreeVideo = void (*)(void*, const VideoFrameV2*);
    using RecvFreeAudio = void (*)(void*, const AudioFrameV2*);
    using RecvDestroy = void (*)(void*);

    // Each name belongs to the function type with the same stem, InitializeName to Initialize and
    // so on. The compiler cannot check that pairing once a symbol is looked up by text, so change
    // a name and its type together.
    inline constexpr const char* InitializeName = "NDIlib_initialize";
    inline constexpr const char* DestroyName = "NDIlib_destroy";
    // The version suffix goes with the structure: v3 takes RecvCreateV3, and the v2 calls below
    // take VideoFrameV2 and AudioFrameV2.
    inline constexpr const char* RecvCreateName = "NDIlib_recv_create_v3";
    inline constexpr const char* RecvConnectName = "NDIlib_recv_connect";
    inline constexpr const char* RecvConnectionsName = "NDIlib_recv_get_no_connections";
    inline constexpr const char* RecvCaptureName = "NDIlib_recv_capture_v2";
    // A captured frame's data belongs to the runtime: give the frame back with the receiver it
    // came from, and copy the picture before that.
    inline constexpr const char* RecvFreeVideoName = "NDIlib_recv_free_video_v2";
    inline constexpr const char* RecvFreeAudioName = "NDIlib_recv_free_audio_v2";
    inline constexpr const char* RecvDestroyName = "NDIlib_recv_destroy";
}
