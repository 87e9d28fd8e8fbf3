/*
 * Moves scalars and raw blocks between a byte buffer and variables at a cursor, which a failed
 * call leaves where it was. The typed reads go through readBytes and the typed writes through
 * writeBytes, so the copy and the optional byte reversal are done in one place for each direction.
 * Reading stops at the end of the attached bytes, while writing first has reset_size grow the
 * buffer. The message layer's Reader and Writer build whole bodies from these steps.
 */
#include "Network/Protocol/ByteArray.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// A writer starts this large; it then grows to exactly what a body needs.
constexpr uint32_t kInitialWriterBytes = 32;

static_assert(std::endian::native == std::endian::little, "the wire is little-endian and bytes are copied as they lie");

void reverseBytes(void* bytes, size_t count) {
    auto* first = static_cast<unsigned char*>(bytes);
    std::reverse(first, first + count);
}

} // namespace

// m_data can point into m_owned here because m_owned is declared, and so initialised, before it.
byte_array_t::byte_array_t() : m_owned(kInitialWriterBytes), m_data(m_owned.data()), m_size(kInitialWriterBytes) {}

byte_array_t::byte_array_t(const char* data, uint32_t size) : m_data(data), m_size(data ? size : 0), read_mode(true) {}

void byte_array_t::attach(const char* data, uint32_t size) {
    // Swapping with an empty vector releases the memory, which clear() would keep. The new data
    // must therefore not lie in the old owned buffer.
    std::vector<char>().swap(m_owned);
    m_data = data;
    m_size = data ? size : 0;
    m_pos = 0;
    read_mode = true;
}

void byte_array_t::rewind() {
    if (!read_mode) {
        m_pos = 0;
    }
}

int byte_array_t::rewind_to(uint32_t pos) {
    // Only backwards: with the cursor at 12, going to 8 succeeds and to 13 fails. Reader::takeText
    // relies on this to undo a length it has read when it refuses the text.
    if (!read_mode || pos > m_pos) {
        return 0;
    }
    m_pos = pos;
    return 1;
}

// With the cursor at 10 and a count of 4294967295 the sum is 4294967305 and does not fit, where 32
// bits would give 9.
bool byte_array_t::fits(uint32_t count) const {
    // Summed in 64 bits so that a huge count cannot wrap round to a small one.
    return uint64_t{m_pos} + count <= m_size;
}

bool byte_array_t::readBytes(void* target, uint32_t count, bool reverse) {
    if (!fits(count)) {
        return false;
    }
    if (count > 0) {
        std::memcpy(target, m_data + m_pos, count);
        if (reverse && m_swap) {
            reverseBytes(target, count);
        }
    }
    m_pos += count;
    return true;
}

int byte_array_t::read_uint8(uint8_t& value) {
    return read_mode && readBytes(&value, sizeof value, false);
}

int byte_array_t::read_uint16(uint16_t& value) {
    return read_mode && readBytes(&value, sizeof value, true);
}

int byte_array_t::read_uint32(uint32_t& value) {
    return read_mode && readBytes(&value, sizeof value, true);
}

int byte_array_t::read_int32(int32_t& value) {
    return read_mode && readBytes(&value, sizeof value, true);
}

int byte_array_t::read_float(float& value) {
    return read_mode && readBytes(&value, sizeof value, false);
}

// The mode is not tested here, unlike in the scalar reads, so the caller must know that this is a
// reader; Reader::take asks is_read_mode before a fixed text.
int byte_array_t::read_buf(char* destination, uint32_t count) {
    if (count > 0 && !destination) {
        return 0;
    }
    return readBytes(destination, count, false);
}

int byte_array_t::reset_size(uint32_t count) {
    if (read_mode) {
        return 0;
    }
    if (fits(count)) {
        return 1;
    }
    const uint64_t needed = uint64_t{m_pos} + count;
    if (needed > std::numeric_limits<uint32_t>::max()) {
        return 0;
    }
    try {
        m_owned.resize(static_cast<size_t>(needed));
    } catch (const std::bad_alloc&) {
        return 0;
    } catch (const std::length_error&) {
        return 0;
    }
    // The resize may have moved the bytes, so the pointer is taken again. From 32 bytes with the
    // cursor at 30, a write of 8 makes the size 38.
    m_data = m_owned.data();
    m_size = static_cast<uint32_t>(needed);
    return 1;
}

bool byte_array_t::writeBytes(const void* source, uint32_t count, bool reverse) {
    if (count > 0 && !source) {
        return false;
    }
    if (!reset_size(count)) {
        return false;
    }
    if (count > 0) {
        char* target = m_owned.data() + m_pos;
        std::memcpy(target, source, count);
        if (reverse && m_swap) {
            reverseBytes(target, count);
        }
    }
    m_pos += count;
    return true;
}

int byte_array_t::write_uint8(uint8_t value) {
    return writeBytes(&value, sizeof value, false);
}

int byte_array_t::write_uint16(uint16_t value) {
    return writeBytes(&value, sizeof value, true);
}

int byte_array_t::write_uint32(uint32_t value) {
    return writeBytes(&value, sizeof value, true);
}

int byte_array_t::write_int32(int32_t value) {
    return writeBytes(&value, sizeof value, true);
}

int byte_array_t::write_float(float value) {
    return writeBytes(&value, sizeof value, false);
}

int byte_array_t::write_uint64(uint64_t value) {
    return writeBytes(&value, sizeof value, true);
}

int byte_array_t::write_buf(const char* source, uint32_t count) {
    return writeBytes(source, count, false);
}

// Reverses whatever set_swap says on any buffer: 0x01020304 becomes 0x04030201, and a second call
// restores it.
void uint32_t_swap(uint32_t& value) {
    reverseBytes(&value, sizeof value);
}

void int32_t_swap(int32_t& value) {
    reverseBytes(&value, sizeof value);
}

void uint64_t_swap(uint64_t& value) {
    reverseBytes(&value, sizeof value);
}
