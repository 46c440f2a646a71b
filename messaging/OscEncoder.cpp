/*
 * Encodes in two passes over the arguments: the first turns strings and objects into text and
 * estimates the space needed, the second streams everything through oscpack. The packet is built
 * in the member array or, for a larger estimate, in a heap block kept between calls. The returned
 * span points into that storage, so one encoder serves one packet at a time. An oscpack error,
 * such as running out of buffer, gives an empty span.
 */
#include "messaging/OscEncoder.h"

#include <oscpack/osc/OscException.h>
#include <oscpack/osc/OscOutboundPacketStream.h>

#include <cstdint>
#include <limits>

namespace Vantel
{
    namespace
    {

        bool IsSentAsText(const Xli::Value& v) { return v.IsString() || v.IsObject(); }

        bool IsLeftOut(const Xli::Value& v) { return v.IsUndefined() || v.IsArray(); }

        bool FitsInt32(int64_t v)
        {
            return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
        }

    } // namespace

    std::span<const char> OscEncoder::Encode(std::string_view address, std::span<const Xli::Value> args, bool bundle)
    {
        if (address.size() < 2 || address[0] != '/')
            return {};

        // Objects are turned into text first so that the buffer estimate sees it.
        std::vector<Xli::String> texts;
        std::size_t estimate = address.size() + 1024;
        for (const Xli::Value& v : args)
        {
            if (IsSentAsText(v))
            {
                texts.push_back(v.IsString() ? v.GetString() : v.ToString());
                // Five extra bytes cover the type tag and up to four of terminator and padding:
                // "abcd" takes 8 bytes plus its tag, 9 in all.
                estimate += texts.back().size() + 5;
            }
            else
            {
                estimate += 8;
            }
        }

        char* buffer = stack_;
        if (estimate > StackBufferSize)
        {
            heap_.resize(estimate);
            buffer = heap_.data();
        }
        else
        {
            // From here on the estimate is the capacity handed to oscpack, so small packets get
            // the whole array.
            estimate = StackBufferSize;
        }

        try
        {
            // The address keeps its bytes up to the first zero byte, as OSC strings do.
            const Xli::String addressText(address);
            osc::OutboundPacketStream p(buffer, estimate);
            if (bundle)
                p << osc::BeginBundle(1);
            p << osc::BeginMessage(addressText.c_str());
            std::size_t text = 0;
            for (const Xli::Value& v : args)
            {
                if (IsLeftOut(v))
                    continue;
                if (IsSentAsText(v))
                {
                    // The index moves only for text values, so both passes must pick them with the
                    // same test and in the same order. c_str ends the text at its first zero byte.
                    p << texts[text++].c_str();
                }
                else if (v.IsBool())
                {
                    p << v.ToBool();
                }
                else if (v.IsDouble())
                {
                    p << static_cast<float>(v.ToDouble());
                }
                else
                {
                    const int64_t n = v.ToInt64();
                    // 2147483647 still goes out as 'i', 2147483648 as 'h'.
                    if (FitsInt32(n))
                        p << static_cast<osc::int32>(n);
                    else
                        p << static_cast<osc::int64>(n);
                }
            }
            // The message must be closed before its bundle; oscpack throws on EndBundle while a
            // message is open.
            p << osc::EndMessage;
            if (bundle)
                p << osc::EndBundle;
            return {p.Data(), p.Size()};
        }
        catch (const osc::Exception&)
        {
            return {};
        }
    }

} // namespace Vantel
