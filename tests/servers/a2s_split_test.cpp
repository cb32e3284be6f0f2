// The reassembly of split replies, for every reply kind it serves (player lists and rules):
// both layouts, any order, duplicates, and the replies it must refuse.
#include <gtest/gtest.h>

#include "servers/a2s_players.h"
#include "servers/a2s_rules.h"
#include "servers/a2s_split.h"
#include "../support/bytes.h"

namespace {

// A reply of one kind: the header, the kind, then body bytes (what they say does not matter
// here: the reassembly never reads past the kind).
Bytes reply(uint8_t kind, const Bytes& body) {
    return Bytes{0xFF, 0xFF, 0xFF, 0xFF, kind} + body;
}

// The reply split into packets of chunk bytes in one layout, numbered in order.
std::vector<Bytes> split(const Bytes& whole, size_t chunk, bool source, uint32_t id = 0x1234) {
    std::vector<Bytes> packets;
    // Rounds up, so that a remainder gets a packet of its own: 41 bytes in chunks of 10 give (41 +
    // 9) / 10 = 5 packets.
    const size_t total = (whole.size() + chunk - 1) / chunk;
    for (size_t n = 0; n < total; ++n) {
        // The end is held to the size of the reply, because the last chunk is often shorter: of 41
        // bytes, the fifth packet carries only byte 40.
        Bytes payload(whole.begin() + static_cast<long>(n * chunk),
                      whole.begin() + static_cast<long>(std::min(whole.size(), (n + 1) * chunk)));
        Bytes head = Bytes{0xFE, 0xFF, 0xFF, 0xFF} + le32(id);
        // The Source layout gives the total and the number a byte each, then two more bytes. The
        // GoldSource layout packs both into one byte, the number in the high four bits: packet 2
        // of 5 is 0x25. A total above 15 would spill into the number, so larger splits here use
        // the Source layout.
        head = source ? head + Bytes{uint8_t(total), uint8_t(n), 0xE0, 0x04}
                      : head + Bytes{uint8_t(n << 4 | total)};
        packets.push_back(head + payload);
    }
    return packets;
}

// Feeds the packets to a new SplitReply and stops at the first state other than Incomplete, so
// nothing is added after the reply is complete or refused. The result is the state of the last
// packet fed, or Incomplete if there were none.
SplitState feed(uint8_t kind, const std::vector<Bytes>& packets, Bytes& joined) {
    SplitReply reply{kind, {}, 0};
    SplitState state = SplitState::Incomplete;
    for (const Bytes& p : packets) {
        state = addSplitPacket(reply, p, joined);
        if (state != SplitState::Incomplete) break;
    }
    return state;
}

// No character occurs twice, so any packet joined in the wrong place changes the result.
const Bytes body = text("0123456789abcdefghijklmnopqrstuvwxyz");

struct Kind {
    const char* Name;
    uint8_t Asked;
    uint8_t Other; // a kind the reassembly is not asked for
};
const Kind kinds[] = {{"player list", s2aPlayer, s2aRules}, {"rules", s2aRules, s2aPlayer}};

TEST(SplitReply, bothLayoutsInAnyOrderAndWithDuplicates) {
    for (const Kind& kind : kinds) {
        const Bytes whole = reply(kind.Asked, body);
        for (bool source : {true, false}) {
            SCOPED_TRACE(std::string(kind.Name) + (source ? ", Source" : ", GoldSource"));
            // Five header bytes and 36 of body make 41, hence the five packets asserted below. The
            // shuffled list and the erase rely on that number.
            const std::vector<Bytes> inOrder = split(whole, 10, source);
            ASSERT_EQ(inOrder.size(), 5u);
            std::vector<Bytes> reversed(inOrder.rbegin(), inOrder.rend());
            std::vector<Bytes> duplicated;
            for (const Bytes& p : inOrder) duplicated.insert(duplicated.end(), {p, p});
            // Packet 0 comes twice and packet 1 last. Five packets have been fed before packet 1
            // arrives, so counting arrivals instead of distinct numbers would complete the reply
            // too early.
            std::vector<Bytes> shuffled = {inOrder[3], inOrder[0], inOrder[4], inOrder[0],
                                           inOrder[2], inOrder[1]};
            for (const auto& packets : {inOrder, reversed, duplicated, shuffled}) {
                Bytes joined;
                EXPECT_EQ(feed(kind.Asked, packets, joined), SplitState::Complete);
                EXPECT_EQ(joined, whole);
            }
            Bytes joined;
            std::vector<Bytes> missing = inOrder;
            // Packet 2 is taken from the middle: the last packet having arrived must not be enough
            // to complete the reply.
            missing.erase(missing.begin() + 2);
            EXPECT_EQ(feed(kind.Asked, missing, joined), SplitState::Incomplete) << "a packet never came";
        }
    }
}

TEST(SplitReply, limitsAndRepliesThatCannotBeUsed) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        const Bytes whole = reply(kind.Asked, body);
        // 5 + 3 * 36 = 113 bytes in chunks of 7 round up to 17 packets. The case below feeds only
        // two of them, so the refusal has to come from the total they announce and not from how
        // many arrived.
        const std::vector<Bytes> seventeen = split(reply(kind.Asked, body + body + body), 7, true);
        ASSERT_EQ(seventeen.size(), 17u);
        struct Case {
            const char* What;
            std::vector<Bytes> Packets;
            SplitState Expected;
        } cases[] = {
            {"compressed: a Source id with its high bit", split(whole, 10, true, 0x80001234u),
             SplitState::Failed},
            {"the first two of 17 packets: more than 16 can never come",
             {seventeen[0], seventeen[1]}, SplitState::Failed},
            {"packets of two replies", {split(whole, 20, true)[0], split(whole, 20, true, 0x99)[1]},
             SplitState::Failed},
            {"every packet there, but a reply of another kind",
             split(reply(kind.Other, body), 10, true), SplitState::Failed},
            {"every packet there, but an info reply", split(reply(0x49, body), 10, false),
             SplitState::Failed},
        };
        for (const Case& c : cases) {
            Bytes joined;
            EXPECT_EQ(feed(kind.Asked, c.Packets, joined), c.Expected) << c.What;
            // A refused reply must leave nothing in joined, even when every packet was there and
            // only the kind was wrong.
            EXPECT_TRUE(joined.empty()) << c.What;
        }
        // Over 64 KiB in all: fifteen packets of 4.5 KiB fit, the sixteenth does not.
        SplitReply split16{kind.Asked, {}, 0};
        Bytes joined;
        // The whole is 5 + 67500 = 67505 bytes, which makes 16 packets. That many are allowed, so
        // the refusal must come from the size alone.
        const std::vector<Bytes> packets = split(reply(kind.Asked, Bytes(15 * 4500, 'x')), 4500, true);
        ASSERT_EQ(packets.size(), 16u);
        SplitState state = SplitState::Incomplete;
        for (size_t i = 0; i < packets.size() && state == SplitState::Incomplete; ++i) {
            state = addSplitPacket(split16, packets[i], joined);
            // This is checked after the refusing call as well: a packet that is turned down must
            // not leave the byte count above its limit.
            EXPECT_LE(split16.Bytes, maxSplitBytes);
        }
        EXPECT_EQ(state, SplitState::Failed);
        EXPECT_LE(split16.Packets.size(), maxSplitPackets);
    }
}

} // namespace
