// Decoding and dispatch of queued datagrams, without sockets: datagrams are
// queued as the receive thread would queue them, then drained as a frame does.
#include "messaging/Osc.h"
#include "tests/messaging/OscBytesSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

    using namespace OscBytes;
    using Vantel::Osc;

    // Registers one logging handler per given address on a shared endpoint for as long as it
    // lives, and turns a batch of datagrams into the list of handler calls they cause. Each log
    // entry is "address=kind:value", so Message("/a", ",i", U32(5)) gives "/a=i:5". The table
    // tests below create a fresh one for each case.
    class Recorder
    {
    public:
        explicit Recorder(std::vector<std::string> addresses) : addresses_(std::move(addresses))
        {
            // Walks the member, because the parameter has been moved from by now. The handlers
            // capture this, so the object must stay where it is until the destructor has
            // unregistered them.
            for (const std::string& a : addresses_)
                Endpoint()->AddHandler(a, this, 24, [this](Osc* sender, const Xli::String& address, const Xli::Value& v) {
                    // The handler must be told the same endpoint it was registered on.
                    EXPECT_EQ(sender, Endpoint());
                    log.push_back(address + "=" + Describe(v));
                });
        }
        // The endpoint outlives the recorder, so a handler left behind would write to a dead log.
        // Address, owner and number have to be the ones given to AddHandler, or the entry is not
        // found.
        ~Recorder()
        {
            for (const std::string& a : addresses_)
                Endpoint()->RemoveHandler(a, this, 24);
        }
        // The other tests that register handlers in this file use endpoints 1 to 3, so their
        // addresses do not mix with the table cases here.
        static Osc* Endpoint() { return Osc::Get(4); }

        // Queues all datagrams first and drains them in one go, so a later datagram waits behind
        // an earlier broken one. The result holds the calls of this batch only, in the order they
        // were made.
        std::vector<std::string> Feed(const std::vector<std::string>& datagrams)
        {
            log.clear();
            // The size is passed explicitly since datagrams contain zero bytes and may be empty.
            for (const std::string& d : datagrams)
                Endpoint()->EnqueuePacket(d.data(), d.size());
            Endpoint()->DispatchPackets();
            return log;
        }

        std::vector<std::string> log;

    private:
        std::vector<std::string> addresses_;
    };

    // One well-formed or ignorable datagram and the exact log it must produce. An empty expected
    // list means that no handler may be called.
    struct DecodeCase
    {
        const char* name;
        std::string datagram;
        std::vector<std::string> expected;
    };

    // GoogleTest finds this through argument-dependent lookup and prints the case name instead of
    // the raw bytes of the struct.
    void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

    // Having both "/a" and "/a/b" shows that matching is exact: a message to "/a/b" must not reach
    // "/a" as well. "/c" and "bad" are absent on purpose of the cases that use them.
    const std::vector<std::string> kAddresses = {"/a", "/b", "/a/b"};

    // Pins which value a handler sees for each type tag. Tags without a value kind of their own
    // are read as text from the argument bytes up to the first zero: 0x41424300 is 'A' 'B' 'C' 0
    // and gives "ABC". A blob is read from its size word, and U32(4) starts with a zero byte,
    // hence the empty text. Nil takes no bytes, so in ",Ns" the text found is that of the string
    // after it.
    std::vector<DecodeCase> DecodeCases()
    {
        // Values are chosen to expose wrong conversions: 5000000000 does not fit 32 bits, and the
        // char 0xE9 must come out as 233 and not as a negative number. Bundle elements, nested
        // ones included, are delivered in the order they are written.
        return {
            {"int32", Message("/a", ",i", U32(5)), {"/a=i:5"}},
            {"negative_int32", Message("/a", ",i", U32(uint32_t(-7))), {"/a=i:-7"}},
            {"int64", Message("/a", ",h", U64(5000000000ull)), {"/a=h:5000000000"}},
            {"float32_as_double", Message("/a", ",f", F32(0.25f)), {"/a=d:0.25"}},
            {"float64", Message("/a", ",d", F64(-1.5e10)), {"/a=d:-1.5e+10"}},
            {"char_is_its_unsigned_code", Message("/a", ",c", U32(0xE9)), {"/a=i:233"}},
            {"true", Message("/a", ",T"), {"/a=b:true"}},
            {"false", Message("/a", ",F"), {"/a=b:false"}},
            {"string", Message("/a", ",s", Str("hello")), {"/a=s:hello"}},
            {"empty_string", Message("/a", ",s", Str("")), {"/a=s:"}},
            {"symbol_as_text", Message("/a", ",S", Str("sym")), {"/a=s:sym"}},
            {"rgba_bytes_up_to_zero", Message("/a", ",r", U32(0x41424300)), {"/a=s:ABC"}},
            {"midi_bytes_up_to_zero", Message("/a", ",m", U32(0x7A7A0000)), {"/a=s:zz"}},
            {"nil_last_is_empty_text", Message("/a", ",N"), {"/a=s:"}},
            {"infinitum_last_is_empty_text", Message("/a", ",I"), {"/a=s:"}},
            {"nil_before_a_string_reads_the_string", Message("/a", ",Ns", Str("next")), {"/a=s:next"}},
            {"time_tag_bytes_up_to_zero", Message("/a", ",t", U64(0x4142000000000000ull)), {"/a=s:AB"}},
            {"blob_reads_its_size_bytes", Message("/a", ",b", U32(4) + "wxyz"), {"/a=s:"}},
            {"only_the_first_argument", Message("/a", ",sf", Str("first") + F32(2.0f)), {"/a=s:first"}},
            {"no_arguments", Message("/a", ","), {}},
            {"no_type_tag_string", Str("/a"), {}},
            {"trailing_slash_does_not_match", Message("/a/", ",i", U32(1)), {}},
            {"question_pattern_does_not_match", Message("/?", ",i", U32(1)), {}},
            {"star_pattern_does_not_match", Message("/*", ",i", U32(1)), {}},
            {"address_without_slash_is_ignored", Message("a", ",i", U32(1)), {}},
            {"unregistered_address", Message("/c", ",i", U32(1)), {}},
            {"nested_address", Message("/a/b", ",i", U32(3)), {"/a/b=i:3"}},
            {"bundle_in_order_with_nesting",
             Bundle({Message("/a", ",i", U32(1)), Bundle({Message("/b", ",i", U32(2))}), Message("/a", ",i", U32(3))}),
             {"/a=i:1", "/b=i:2", "/a=i:3"}},
            {"bundle_skips_a_bad_address_only",
             Bundle({Message("bad", ",i", U32(1)), Message("/b", ",s", Str("ok"))}),
             {"/b=s:ok"}},
            {"empty_bundle", Bundle({}), {}},
            {"nil_last_in_a_bundle_element_stays_inside_it",
             Bundle({Message("/a", ",N"), Message("/b", ",i", U32(9))}),
             {"/a=s:", "/b=i:9"}},
        };
    }

    // Empty on purpose: it only ties the suite name to the parameter type.
    class OscDecode : public testing::TestWithParam<DecodeCase>
    {};

    TEST_P(OscDecode, DispatchesTheFirstArgument)
    {
        Recorder recorder(kAddresses);
        // Compares the whole log, so a missing call, an extra call and a wrong order all fail.
        EXPECT_EQ(recorder.Feed({GetParam().datagram}), GetParam().expected);
    }

    // The case name becomes part of the test name, so names must be unique and use only letters,
    // digits and underscores.
    INSTANTIATE_TEST_SUITE_P(Table, OscDecode, testing::ValuesIn(DecodeCases()),
                             [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

    // A datagram that must not cause any handler call. There is no expected field because the
    // outcome is the same for the whole table.
    struct MalformedCase
    {
        const char* name;
        std::string datagram;
    };

    void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

    // Cases cover wrong total lengths, missing terminators, non-zero padding, and blob or element
    // sizes that disagree with the bytes present. Where a literal holds zero bytes, the length is
    // given to std::string, since the text would otherwise end at the first of them.
    std::vector<MalformedCase> MalformedCases()
    {
        // Twelve bytes: four each for address, tags and int. It goes to the registered "/a", so if
        // a broken bundle delivered this sound element before being refused, "/a=i:1" would show
        // up in the log.
        const std::string good = Message("/a", ",i", U32(1));
        // Two nested cases differ in which size lies. In nested_bundle_too_long the outer size 32
        // is right (16 header, 4 size, 12 message) but the inner one claims 16 bytes where 12
        // remain. In bundle_nested_past_its_parent the inner size 12 fits the datagram, but the
        // parent's 20 bytes end right before that message. The size 0xFFFFFFFC is a multiple of
        // four, and added to the 20 bytes before it in 32 bits it wraps to 16.
        return {
            {"empty", ""},
            {"size_not_a_multiple_of_four", good + "x"},
            {"truncated_int", Message("/a", ",i", "")},
            {"truncated_int64", Message("/a", ",h", U32(1))},
            {"truncated_double", Message("/a", ",d", U32(1))},
            {"unknown_type_tag", Message("/a", ",x", U32(1))},
            {"unterminated_address", std::string("/abc")},
            {"unterminated_type_tags", Str("/a") + ",iii"},
            {"unterminated_string_argument", Str("/a") + Str(",s") + "abcd"},
            {"type_tags_without_comma", Message("/a", "i", U32(1))},
            {"blob_size_past_the_end", Message("/a", ",b", U32(64) + "wxyz")},
            {"blob_size_huge", Message("/a", ",b", U32(0xFFFFFFFFu) + "wxyz")},
            {"blob_size_missing", Message("/a", ",b")},
            {"bundle_header_only_truncated", std::string("#bundle\0\0\0\0\0", 12)},
            {"bundle_bad_name", Str("#bundlX") + U64(1) + U32(good.size()) + good},
            {"bundle_element_too_long", Str("#bundle") + U64(1) + U32(good.size() + 8) + good},
            {"bundle_size_without_element", Str("#bundle") + U64(1) + U32(good.size()) + good + U32(8)},
            {"bundle_element_size_not_multiple_of_four", Str("#bundle") + U64(1) + U32(good.size() - 2) + good},
            {"bundle_element_empty", Str("#bundle") + U64(1) + U32(0)},
            {"nested_bundle_too_long", Str("#bundle") + U64(1) + U32(16 + 4 + good.size()) +
                                           (Str("#bundle") + U64(1) + U32(good.size() + 4) + good)},
            {"element_hash_that_is_not_a_bundle", Str("#bundle") + U64(1) + U32(8) + Str("#abcdef")},
            // What liblo's message and bundle checks refuse besides the above.
            {"address_without_slash", Message("a", ",i", U32(1))},
            // Found by fuzzing: padding that is not zero made the parser see
            // another end of the string than the check, and read out of bounds.
            {"address_padding_not_zero", std::string("/a\0\x10", 4) + Str(",i") + U32(1)},
            {"type_tags_padding_not_zero", Str("/a") + std::string(",i\0\x01", 4) + U32(1)},
            {"string_padding_not_zero", Str("/a") + Str(",s") + std::string("ab\0\x7f", 4)},
            {"address_padding_missing", std::string("/ab\0", 4) + std::string(",i\0\0", 4) + U32(1)},
            {"string_argument_padding_missing", Str("/a") + Str(",s") + std::string("abcd\0", 5)},
            {"type_tags_padding_past_the_end", Str("/a") + std::string(",i\0", 3)},
            {"second_argument_truncated", Message("/a", ",ii", U32(1) + "\0\0")},
            {"bundle_time_tag_truncated", Str("#bundle") + U32(0)},
            {"bundle_element_size_negative", Str("#bundle") + U64(1) + U32(0x80000000u) + good},
            {"bundle_element_size_huge", Str("#bundle") + U64(1) + U32(0xFFFFFFFCu) + good},
            {"bundle_element_not_a_message", Str("#bundle") + U64(1) + U32(8) + U32(0) + U32(0)},
            {"bundle_nested_past_its_parent",
             Str("#bundle") + U64(1) + U32(20) + Str("#bundle") + U64(1) + U32(good.size()) + good},
        };
    }

    // Separate from OscDecode because its parameter type differs and each case also needs a good
    // datagram behind the broken one.
    class OscMalformed : public testing::TestWithParam<MalformedCase>
    {};

    // A broken datagram is dropped whole and the next good one still arrives.
    TEST_P(OscMalformed, IsDroppedAndTheNextArrives)
    {
        Recorder recorder(kAddresses);
        // Both datagrams sit in the queue before the drain starts, so this also fails if a broken
        // one ends the drain early.
        EXPECT_EQ(recorder.Feed({GetParam().datagram, Message("/b", ",i", U32(2))}),
                  std::vector<std::string>{"/b=i:2"});
    }

    INSTANTIATE_TEST_SUITE_P(Table, OscMalformed, testing::ValuesIn(MalformedCases()),
                             [](const testing::TestParamInfo<MalformedCase>& info) {
                                 return std::string(info.param.name);
                             });

    // An exception from a handler must stay inside DispatchPackets: the test would fail if it came
    // out. The rest of that datagram is given up, while the next one in the queue is handled
    // normally.
    TEST(OscDispatch, ThrowingHandlerLosesTheRestOfItsDatagramOnly)
    {
        Osc* osc = Osc::Get(3);
        std::vector<std::string> log;
        // Only the address of this variable matters; it serves as the owner key for adding and
        // removing.
        int owner = 0;
        osc->AddHandler("/boom", &owner, 1,
                        [](Osc*, const Xli::String&, const Xli::Value&) { throw std::runtime_error("handler failed"); });
        osc->AddHandler("/ok", &owner, 1,
                        [&log](Osc*, const Xli::String&, const Xli::Value& v) { log.push_back(Describe(v)); });

        const std::string first = Bundle(
            {Message("/ok", ",i", U32(1)), Message("/boom", ",i", U32(2)), Message("/ok", ",i", U32(3))});
        const std::string second = Message("/ok", ",i", U32(4));
        osc->EnqueuePacket(first.data(), first.size());
        osc->EnqueuePacket(second.data(), second.size());
        osc->DispatchPackets();
        // "/ok" runs with 1, "/boom" throws on 2, so the element with 3 is lost; 4 comes from the
        // second datagram.
        EXPECT_EQ(log, (std::vector<std::string>{"i:1", "i:4"}));
        // The "/ok" handler refers to the local log, so it has to be gone before the function
        // returns.
        osc->RemoveHandler("/boom", &owner, 1);
        osc->RemoveHandler("/ok", &owner, 1);
    }

    // Handlers that register many new addresses while being invoked leave the
    // running dispatch intact: the next handler of the same address is still called.
    TEST(OscDispatch, HandlerRegisteringAddressesDuringDispatch)
    {
        Osc* osc = Osc::Get(2);
        int owner = 0;
        std::vector<std::string> log;
        // Both "/grow" handlers share address and owner and differ only in the number, so they are
        // separate entries called in the order they were added.
        osc->AddHandler("/grow", &owner, 1, [&](Osc* sender, const Xli::String& address, const Xli::Value&) {
            // Adds fifty addresses while the call for "/grow" is still in progress, when growing
            // storage could move entries that are in use.
            for (int i = 0; i < 50; ++i)
                sender->AddHandler("/new/" + std::to_string(i), &owner, 1,
                                   [&log](Osc*, const Xli::String& a, const Xli::Value&) { log.push_back(a); });
            // Reads address after the registrations, so the reference must still be valid at this
            // point.
            log.push_back("first " + address);
        });
        osc->AddHandler("/grow", &owner, 2, [&](Osc*, const Xli::String& address, const Xli::Value&) {
            log.push_back("second " + address);
        });
        // Dispatch calls the handlers directly, without a datagram or the queue, so the log can be
        // checked at once.
        osc->Dispatch("/grow", Xli::Value(1));
        EXPECT_EQ(log, (std::vector<std::string>{"first /grow", "second /grow"}));
        log.clear();
        // The last address added during the dispatch must be reachable afterwards.
        osc->Dispatch("/new/49", Xli::Value(1));
        EXPECT_EQ(log, std::vector<std::string>{"/new/49"});
    }

    // A handler is identified by address, owner and number together. Removing (&a, 24) leaves (&b,
    // 24), which has another owner, and (&a, 25), which has another number.
    TEST(OscDispatch, RemovedHandlerIsNotCalledAndOthersStay)
    {
        Osc* osc = Osc::Get(2);
        int a = 0, b = 0;
        std::string log;
        osc->AddHandler("/r", &a, 24, [&](Osc*, const Xli::String&, const Xli::Value&) { log += 'a'; });
        osc->AddHandler("/r", &b, 24, [&](Osc*, const Xli::String&, const Xli::Value&) { log += 'b'; });
        osc->AddHandler("/r", &a, 25, [&](Osc*, const Xli::String&, const Xli::Value&) { log += 'c'; });
        osc->RemoveHandler("/r", &a, 24);
        // Removing something that was never added has no effect and must not throw.
        osc->RemoveHandler("/never-registered", &a, 24);
        osc->Dispatch("/r", Xli::Value(true));
        EXPECT_EQ(log, "bc");
    }

    // A flood while frames are held up is bounded in datagrams and in bytes:
    // datagrams beyond either limit are dropped and counted, the queued ones are
    // all dispatched, in order, and a later datagram is accepted again.
    struct FloodCase
    {
        const char* name;
        std::size_t padding; // bytes of string argument after the int
        long accepted;       // how many of the flood are dispatched
        friend void PrintTo(const FloodCase& c, std::ostream* os) { *os << c.name; }
    };

    // Runs the same flood once against the limit on the number of datagrams and once against the
    // limit on bytes.
    class OscFlood : public ::testing::TestWithParam<FloodCase>
    {};

    TEST_P(OscFlood, IsBoundedAndCountedAndTheNextArrives)
    {
        Osc* osc = Osc::Get(1);
        const FloodCase& c = GetParam();
        int owner = 0;
        long calls = 0;
        // Starts one below the first number sent, so that datagram 0 passes the order check.
        int last = -1;
        bool ordered = true;
        // Each call must carry the number right after the previous one, so a gap, a repeat or a
        // swap clears the flag for good.
        osc->AddHandler("/flood", &owner, 1, [&](Osc*, const Xli::String&, const Xli::Value& v) {
            ordered = ordered && v.ToInt() == last + 1;
            last = v.ToInt();
            ++calls;
        });
        auto datagram = [&](int i) {
            return Message("/flood", ",is", U32(uint32_t(i)) + Str(std::string(c.padding, 'p')));
        };
        // The counter is compared as a difference, because the endpoint is shared and may already
        // have counted drops from another case.
        const std::uint64_t droppedBefore = osc->DroppedPackets();
        // Sends exactly 100 more than fit, with no drain in between, so precisely that many must
        // be refused.
        const long sent = c.accepted + 100;
        for (int i = 0; i < sent; ++i)
        {
            const std::string d = datagram(i);
            osc->EnqueuePacket(d.data(), d.size());
        }
        osc->DispatchPackets();
        EXPECT_EQ(calls, c.accepted);
        EXPECT_TRUE(ordered);
        EXPECT_EQ(osc->DroppedPackets() - droppedBefore, 100u);
        // Continues the sequence with the next number; it is accepted because the drain has made
        // room again.
        const std::string d = datagram(last + 1);
        osc->EnqueuePacket(d.data(), d.size());
        osc->DispatchPackets();
        EXPECT_EQ(calls, c.accepted + 1);
        osc->RemoveHandler("/flood", &owner, 1);
    }

    // "/flood" ",is" and the int take 16 bytes, the string its text plus one
    // zero byte padded to four.
    constexpr long ByteCapped(std::size_t padding)
    {
        // The queue charges StoredSize for a datagram, not its bare length. A padding of 4000
        // gives a string of 4004 bytes and a datagram of 4020. The division rounds down because a
        // datagram that fits only in part is not accepted.
        return long(Osc::MaxQueuedBytes / Vantel::OscPacketQueue::StoredSize(16 + ((padding + 4) & ~std::size_t(3))));
    }

    // With no padding a datagram is 20 bytes, and the count limit must be reached first; with 4000
    // the byte limit must be.
    INSTANTIATE_TEST_SUITE_P(Caps, OscFlood,
                             ::testing::Values(FloodCase{"SmallDatagramsByCount", 0, long(Osc::MaxQueuedPackets)},
                                               FloodCase{"LargeDatagramsByBytes", 4000, ByteCapped(4000)}),
                             [](const auto& info) { return std::string(info.param.name); });

    TEST(OscEndpoints, FiveEndpointsByIndex)
    {
        for (int i = 0; i < Osc::EndpointCount; ++i)
        {
            EXPECT_EQ(Osc::Get(i)->GetIndex(), i);
            // Repeated calls must return the same object, since callers look the endpoint up again
            // instead of keeping it.
            EXPECT_EQ(Osc::Get(i), Osc::Get(i));
        }
        // Valid indices are 0 to 4; the first value on either side must throw instead of being
        // clamped.
        EXPECT_THROW(Osc::Get(5), Xli::Exception);
        EXPECT_THROW(Osc::Get(-1), Xli::Exception);
    }

} // namespace
