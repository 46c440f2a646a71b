// Without a MIDI service the back ends list nothing, open nothing and print
// nothing: the application must start on a machine without MIDI.

#include "platform/midi/MidiBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

    TEST(NoService, AbsentServicesListAndOpenNothingSilently)
    {
        // A JACK server name nobody runs.
        ::setenv("JACK_DEFAULT_SERVER", "vantel-no-such-server", 1);
        for (midi::Api api : {midi::Api::None, midi::Api::Jack})
        {
            testing::internal::CaptureStderr();
            auto backend = midi::CreateBackend(api);
            ASSERT_NE(backend, nullptr);
            EXPECT_TRUE(backend->List(midi::Direction::Output).empty());
            EXPECT_TRUE(backend->List(midi::Direction::Input).empty());
            EXPECT_EQ(backend->OpenOutput(1, "Vantel MIDI", "Vantel Output"), nullptr);
            EXPECT_EQ(backend->OpenInput(1, "Vantel MIDI", "Vantel Input", [](const uint8_t*, std::size_t) {}), nullptr);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        }
    }

    TEST(NoService, SystemBackendIsAlwaysUsableAndQuiet)
    {
        ::setenv("JACK_DEFAULT_SERVER", "vantel-no-such-server", 1);
        testing::internal::CaptureStderr();
        auto backend = midi::CreateSystemBackend();
        ASSERT_NE(backend, nullptr);
        backend->List(midi::Direction::Output);
        backend->List(midi::Direction::Input);
        EXPECT_EQ(backend->OpenOutput(0, "Vantel MIDI", "Vantel Output"), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }

} // namespace
