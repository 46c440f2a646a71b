// Mutated datagrams decoded from the very end of a readable page, with an
// unreadable page right after: any read past a datagram's end crashes here.
#include "messaging/OscDecoder.h"
#include "tests/messaging/OscBytesSupport.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace
{

    using namespace OscBytes;

    // Three adjacent pages of which only the middle one can be accessed. Data is placed against
    // the upper guard page, so reading even one byte too many faults at once instead of returning
    // stray memory.
    class GuardedBuffer
    {
    public:
        // Protection works on whole pages, so the size is asked from the system and not assumed.
        GuardedBuffer() : page_(std::size_t(::sysconf(_SC_PAGESIZE)))
        {
            // One mapping for all three pages keeps them adjacent.
            void* p = ::mmap(nullptr, 3 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            base_ = static_cast<char*>(p);
            ::mprotect(base_, page_, PROT_NONE);
            ::mprotect(base_ + 2 * page_, page_, PROT_NONE);
        }
        ~GuardedBuffer() { ::munmap(base_, 3 * page_); }

        // Copies the bytes so that they end where the unreadable page begins.
        const char* Place(const std::string& bytes)
        {
            // The bytes must not exceed Capacity(), or the copy would start in the lower guard
            // page. With 4096-byte pages, 12 bytes go to offset 8180 and end at 8192. The next
            // call overwrites them.
            char* at = base_ + 2 * page_ - bytes.size();
            std::memcpy(at, bytes.data(), bytes.size());
            return at;
        }
        std::size_t Capacity() const { return page_; }

    private:
        std::size_t page_;
        char* base_ = nullptr;
    };

    // Well-formed starting points that together cover the argument types, array brackets, a padded
    // blob and nested bundles, so that a few edits reach many paths of the decoder. Their lengths
    // are all multiples of four.
    std::vector<std::string> Seeds()
    {
        return {
            Message("/a", ",i", U32(5)),
            Message("/a/b", ",sfh", Str("text") + F32(1.5f) + U64(7)),
            Message("/a", ",N"),
            Message("/a", ",bi", U32(5) + Pad("12345") + U32(1)),
            Message("/a", ",Srmtdc", Str("sym") + U32(1) + U32(2) + U64(3) + F64(4) + U32(65)),
            Message("/a", ",[i]TF", U32(9)),
            Bundle({Message("/a", ",i", U32(1)), Bundle({Message("/b", ",s", Str("x")), Message("/c", ",I")})}),
            Bundle({Bundle({Bundle({Message("/deep", ",d", F64(1))})})}),
        };
    }

    TEST(OscDecoderFuzz, MutatedPacketsNeverReadOutside)
    {
        GuardedBuffer buffer;
        // A fixed seed repeats the same mutations on each run, so a crash can be reproduced.
        std::mt19937 random(12345);
        const std::string tags = "ifshdcbtTFNIrmS[]x,#/\0";
        int decoded = 0;
        int values = 0;
        Vantel::OscDecoder decoder([&values](std::string_view address, const Xli::Value&) {
            ASSERT_FALSE(address.empty());
            ++values;
        });
        for (const std::string& seed : Seeds())
        {
            for (int round = 0; round < 4000; ++round)
            {
                std::string d = seed;
                const int edits = 1 + int(random() % 4);
                for (int e = 0; e < edits; ++e)
                {
                    const std::size_t at = random() % d.size();
                    switch (random() % 5)
                    {
                    case 0: d[at] = char(random()); break;
                    case 1: d[at] = tags[random() % tags.size()]; break;
                    case 2:
                        // Cuts to a random number of whole words: 12 bytes become 0, 4, 8 or 12.
                        d.resize(d.size() & ~std::size_t(3) ? (random() % (d.size() / 4 + 1)) * 4 : d.size());
                        break;
                    case 3: {
                        const std::size_t word = (at & ~std::size_t(3));
                        // The random shift spreads the numbers over all magnitudes, so overwritten
                        // size fields get small plausible values as well as huge ones. A shift of
                        // 28 leaves 0 to 15.
                        const std::string big = U32(uint32_t(random()) >> (random() % 32));
                        if (word + 4 <= d.size())
                            d.replace(word, 4, big);
                        break;
                    }
                    // Inserts a small number on a word boundary, which moves what follows by four
                    // bytes and keeps the length a multiple of four.
                    default: d.insert((at & ~std::size_t(3)), U32(uint32_t(random() % 64))); break;
                    }
                    // The next edit takes a remainder by the size, which must not be zero.
                    if (d.empty())
                        d = seed;
                }
                if (d.size() > buffer.Capacity())
                    continue;
                try
                {
                    decoded += decoder.Decode(buffer.Place(d), d.size()) ? 1 : 0;
                }
                catch (const std::exception&)
                {
                    // the parser may still refuse what passed the structural check
                }
            }
        }
        // The mutations leave a fair share of packets well formed.
        EXPECT_GT(decoded, 1000);
        // Counts handler calls over the 32,000 rounds, so the test cannot pass by having nearly
        // everything refused before any value is read.
        EXPECT_GT(values, 1000);
    }

} // namespace
