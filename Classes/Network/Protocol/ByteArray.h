#pragma once

#include <cstdint>
#include <vector>

/// A byte buffer with a cursor that reads or writes the protocol's scalar types, little-endian on the wire.
///
/// A reader borrows the bytes of one received body and only reads; a writer owns its bytes and only writes, growing to
/// exactly the size it needs. Every operation returns 1 on success and 0 on failure; a failed read leaves its target
/// and the cursor as they were. Lengths and offsets are checked without wrapping, so no read or write leaves the
/// buffer, whatever the numbers.
class byte_array_t {
public:
    /// A writer with a small owned buffer.
    byte_array_t();
    /// A reader of `size` borrowed bytes, which must outlive it.
    byte_array_t(const char* data, uint32_t size);
    virtual ~byte_array_t() = default;

    byte_array_t(const byte_array_t&) = delete;
    byte_array_t& operator=(const byte_array_t&) = delete;

    /// Turns this into a reader of `size` borrowed bytes, dropping an owned buffer.
    void attach(const char* data, uint32_t size);
    /// Starts a new body in a writer: the cursor goes back to 0 and the buffer is kept.
    void rewind();
    /// Moves a reader's cursor back to an earlier offset, to undo a read of several steps.
    int rewind_to(uint32_t pos);

    int read_uint8(uint8_t& value);
    int read_uint16(uint16_t& value);
    int read_uint32(uint32_t& value);
    int read_int32(int32_t& value);
    /// Floats are copied bit for bit and never byte-reversed.
    int read_float(float& value);
    int read_buf(char* destination, uint32_t count);

    int write_uint8(uint8_t value);
    int write_uint16(uint16_t value);
    int write_uint32(uint32_t value);
    int write_int32(int32_t value);
    int write_float(float value);
    /// The low word first.
    int write_uint64(uint64_t value);
    int write_buf(const char* source, uint32_t count);
    /// Makes room for `count` more bytes after the cursor.
    int reset_size(uint32_t count);

    /// The bytes: the borrowed body of a reader, or the owned buffer of a writer (`get_pos()` of them written).
    const char* get_data() const { return m_data; }
    /// A reader's body length, or a writer's capacity.
    uint32_t get_size() const { return m_size; }
    uint32_t get_pos() const { return m_pos; }
    /// What a reader has not consumed yet.
    uint32_t remaining() const { return m_pos <= m_size ? m_size - m_pos : 0; }
    bool is_read_mode() const { return read_mode; }

    /// Byte-reverses multi-byte integers, for a big-endian peer. The game never sets it.
    void set_swap(bool swap) { m_swap = swap; }
    bool get_swap() const { return m_swap; }

private:
    /// Whether `count` more bytes lie within the buffer.
    bool fits(uint32_t count) const;
    bool readBytes(void* target, uint32_t count, bool reverse);
    bool writeBytes(const void* source, uint32_t count, bool reverse);

    std::vector<char> m_owned;
    const char* m_data = nullptr;
    uint32_t m_size = 0;
    bool read_mode = false;
    uint32_t m_pos = 0;
    bool m_swap = false;
};

void uint32_t_swap(uint32_t& value);
void int32_t_swap(int32_t& value);
/// Reverses all 8 bytes.
void uint64_t_swap(uint64_t& value);
