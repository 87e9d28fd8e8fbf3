#pragma once

#include <cstddef>
#include <cstdint>

/// The header in front of every frame between the game and its server. Every field is little-endian on the wire.
#pragma pack(push, 1)
struct cli_proto_head_t {
    /// The whole frame, header included.
    uint32_t len = 0;
    uint16_t cmd = 0;
    /// The player's role id on frames the client sends.
    uint32_t user_id = 0;
    uint32_t seq_num = 0;
    /// 0 for success, else the server's error code.
    uint32_t ret = 0;

    /// Reads the header from the first `kProtoHeadLength` bytes.
    static cli_proto_head_t decode(const uint8_t* bytes);
    /// Writes the header into the first `kProtoHeadLength` bytes.
    void encode(uint8_t* bytes) const;
};
#pragma pack(pop)

inline constexpr size_t kProtoHeadLength = 18;
static_assert(sizeof(cli_proto_head_t) == kProtoHeadLength);

/// The longest frame either side accepts; the receive buffer holds one such frame and a byte more.
inline constexpr uint32_t kMaxFrameLength = 262143;

namespace proto_head_detail {

inline uint32_t readLittle(const uint8_t* bytes, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

inline void writeLittle(uint8_t* bytes, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

} // namespace proto_head_detail

inline cli_proto_head_t cli_proto_head_t::decode(const uint8_t* bytes) {
    using proto_head_detail::readLittle;
    cli_proto_head_t head;
    head.len = readLittle(bytes, 4);
    head.cmd = static_cast<uint16_t>(readLittle(bytes + 4, 2));
    head.user_id = readLittle(bytes + 6, 4);
    head.seq_num = readLittle(bytes + 10, 4);
    head.ret = readLittle(bytes + 14, 4);
    return head;
}

inline void cli_proto_head_t::encode(uint8_t* bytes) const {
    using proto_head_detail::writeLittle;
    writeLittle(bytes, len, 4);
    writeLittle(bytes + 4, cmd, 2);
    writeLittle(bytes + 6, user_id, 4);
    writeLittle(bytes + 10, seq_num, 4);
    writeLittle(bytes + 14, ret, 4);
}
