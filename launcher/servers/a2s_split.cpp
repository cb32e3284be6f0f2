// The reassembly of split replies (see a2s_split.h).
#include "a2s_split.h"

#include <algorithm>
#include <optional>

#include "base/byte_reader.h"

namespace {

// One packet of a split reply in one of the two layouts.
struct SplitPacket {
    uint32_t Id = 0;
    size_t Total = 0;
    size_t Number = 0;
    std::span<const uint8_t> Payload;
};

// Source: FE FF FF FF, id (int32), total (byte), number (byte), size (int16), payload.
std::optional<SplitPacket> sourcePacket(std::span<const uint8_t> d) {
    ByteReader r = readerAt(d, 4);
    SplitPacket p;
    p.Id = readU32(r);
    p.Total = readU8(r);
    p.Number = readU8(r);
    skipBytes(r, 2);
    if (!r.OK || p.Total == 0 || p.Number >= p.Total) return std::nullopt;
    p.Payload = d.subspan(12);
    return p;
}

// GoldSource: FE FF FF FF, id (int32), one byte: the number in the high four bits and the total
// in the low four, payload.
std::optional<SplitPacket> goldSourcePacket(std::span<const uint8_t> d) {
    ByteReader r = readerAt(d, 4);
    SplitPacket p;
    p.Id = readU32(r);
    const uint8_t numbers = readU8(r);
    p.Total = numbers & 0x0F;
    p.Number = numbers >> 4;
    if (!r.OK || p.Total == 0 || p.Number >= p.Total) return std::nullopt;
    p.Payload = d.subspan(9);
    return p;
}

// What the packets so far make when read in one layout.
enum class Reading {
    Impossible, // they do not fit this layout: ids, totals or numbers disagree
    Pending,    // they fit, but numbers are missing
    Bad,        // every number is there, but they make no reply of the kind asked for
    Whole,      // a whole reply: joined holds it
};

using Layout = std::optional<SplitPacket> (*)(std::span<const uint8_t>);

// Reads the packets in one layout: one id and one total for all, numbers below the total (a
// number seen before keeps its first packet); joined by number once all are there.
Reading readAs(const SplitReply& reply, Layout layout, bool source, std::vector<uint8_t>& joined) {
    std::vector<std::optional<SplitPacket>> byNumber;
    uint32_t id = 0;
    for (const std::vector<uint8_t>& datagram : reply.Packets) {
        std::optional<SplitPacket> p = layout(datagram);
        if (!p || p->Total > maxSplitPackets) return Reading::Impossible;
        if (byNumber.empty()) {
            byNumber.resize(p->Total);
            id = p->Id;
        }
        if (p->Total != byNumber.size() || p->Id != id) return Reading::Impossible;
        if (!byNumber[p->Number]) byNumber[p->Number] = p;
    }
    if (std::any_of(byNumber.begin(), byNumber.end(), [](const auto& p) { return !p; })) {
        return Reading::Pending;
    }
    // A Source id with its high bit set: the payload is compressed, which the launcher does not
    // unpack.
    if (source && (id & 0x80000000u) != 0) return Reading::Bad;
    std::vector<uint8_t> whole;
    for (const auto& p : byNumber) whole.insert(whole.end(), p->Payload.begin(), p->Payload.end());
    const uint8_t start[] = {0xFF, 0xFF, 0xFF, 0xFF, reply.Kind};
    if (whole.size() < sizeof start || !std::equal(start, start + sizeof start, whole.begin())) {
        return Reading::Bad;
    }
    joined = std::move(whole);
    return Reading::Whole;
}

bool sameDatagram(const std::vector<uint8_t>& a, std::span<const uint8_t> b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

} // namespace

SplitState addSplitPacket(SplitReply& reply, std::span<const uint8_t> datagram,
                          std::vector<uint8_t>& joined) {
    for (const std::vector<uint8_t>& seen : reply.Packets) {
        if (sameDatagram(seen, datagram)) return SplitState::Incomplete; // sent twice
    }
    if (reply.Packets.size() >= maxSplitPackets || reply.Bytes + datagram.size() > maxSplitBytes) {
        return SplitState::Failed;
    }
    reply.Packets.emplace_back(datagram.begin(), datagram.end());
    reply.Bytes += datagram.size();
    // The layout is told from the packets' shape: whichever reading makes a whole reply.
    const Reading source = readAs(reply, sourcePacket, true, joined);
    if (source == Reading::Whole) return SplitState::Complete;
    const Reading goldSource = readAs(reply, goldSourcePacket, false, joined);
    if (goldSource == Reading::Whole) return SplitState::Complete;
    // Once one reading has every packet and still makes no reply, more packets cannot help.
    const bool stuck = source == Reading::Bad || goldSource == Reading::Bad ||
                       (source == Reading::Impossible && goldSource == Reading::Impossible);
    return stuck ? SplitState::Failed : SplitState::Incomplete;
}
