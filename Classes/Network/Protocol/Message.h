#pragma once

#include "Engine/Core/Utf8.h"
#include "Network/Protocol/ByteArray.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The base of every protocol body: reads itself from a received body, writes itself after a frame header, and knows
/// its wire length. The base itself is the empty body. Each operation returns 1 on success and 0 on failure.
class Cmessage {
public:
    Cmessage() = default;
    Cmessage(const Cmessage&) = default;
    Cmessage& operator=(const Cmessage&) = default;
    virtual ~Cmessage() = default;

    /// Reads the fields in wire order and stops at the first that does not fit: the fields read keep their new values,
    /// the others their old ones. Bytes after the last field are left unread; the caller compares the cursor with the
    /// body length when a short or long body matters.
    virtual int read_from_buf(byte_array_t&) { return 1; }
    /// Writes the fields in wire order and stops at the first that fails.
    virtual int write_to_buf(byte_array_t&) const { return 1; }
    /// Exactly the number of bytes `write_to_buf` puts.
    virtual int get_msg_len() const { return 0; }
    /// Every number 0, every text and block zero bytes, every list empty.
    virtual void init() {}
};

// How a body is declared
// ----------------------
// A body, or a record inside one, lists its fields once, in wire order; reading, writing, length and reset follow:
//
//     struct cli_user_buy_item_in : Message<cli_user_buy_item_in> {
//         uint32_t item_id = 0;
//         uint32_t count = 0;
//
//         void fields(auto& wire) { wire(item_id, count); }
//     };
//
// A record that is no body of its own is a plain struct with the same `fields` member and no base. Field kinds:
//   uint8_t, uint16_t, uint32_t, int32_t, float, uint64_t (low word first), and enums of those widths;
//   FixedText<N>         char[N]: exactly N bytes, a text or an opaque block; read it through view();
//   CountedText<N>       u32 length, then that many bytes; a received length above N fails the read;
//   ListI32<T>, ListU32<T>  a count of that type, then the elements; a signed count of 0 or less is an empty list;
//   std::array<T, N>     N fields of one kind back to back, with no count;
//   any record           its own fields, in place.
// Every member starts at zero (or empty), so reset is assigning a fresh value, and `init()` does exactly that.
// A body whose layout depends on what it reads branches inside `fields`: a field read earlier already holds its value.
// Where a list's count stands apart from its elements, `countOf` and `elementsOf` split them:
//
//     void fields(auto& wire) {
//         uint32_t firstCount = countOf(first);
//         wire(firstCount, value, elementsOf(first, firstCount));
//     }

/// A char[N] of the wire. When the text fills all N bytes there is no terminator, so it is read only through view().
template <size_t N>
class FixedText {
public:
    FixedText() = default;
    FixedText(std::string_view text) { set(text); }

    /// The text up to its first zero byte, at most N bytes.
    std::string_view view() const {
        const auto end = std::find(m_bytes.begin(), m_bytes.end(), '\0');
        return std::string_view(m_bytes.data(), static_cast<size_t>(end - m_bytes.begin()));
    }
    std::string str() const { return std::string(view()); }

    /// Keeps as many whole UTF-8 characters as fit; the rest of the block is zero bytes.
    void set(std::string_view text) {
        m_bytes.fill('\0');
        const std::string_view kept = engine::utf8::cutToBytes(text.substr(0, text.find('\0')), N);
        std::copy(kept.begin(), kept.end(), m_bytes.begin());
    }
    FixedText& operator=(std::string_view text) {
        set(text);
        return *this;
    }

    /// The raw block, for fields that are opaque bytes rather than text.
    std::array<char, N>& bytes() { return m_bytes; }
    const std::array<char, N>& bytes() const { return m_bytes; }

    static constexpr size_t capacity() { return N; }
    bool operator==(const FixedText&) const = default;

private:
    std::array<char, N> m_bytes{};
};

/// A counted text of the wire, held in at most N bytes.
template <size_t N>
class CountedText {
public:
    CountedText() = default;
    CountedText(std::string_view text) { set(text); }

    std::string_view view() const { return m_text; }
    const std::string& str() const { return m_text; }
    size_t size() const { return m_text.size(); }
    bool empty() const { return m_text.empty(); }

    /// Keeps the text up to its first zero byte, cut to as many whole UTF-8 characters as fit in N bytes.
    void set(std::string_view text) { m_text = engine::utf8::cutToBytes(text.substr(0, text.find('\0')), N); }
    CountedText& operator=(std::string_view text) {
        set(text);
        return *this;
    }

    static constexpr size_t capacity() { return N; }
    bool operator==(const CountedText&) const = default;

private:
    std::string m_text;
};

/// A list of the wire: a count of type `Count`, then the elements back to back.
template <class T, class Count>
struct CountedList : std::vector<T> {
    static_assert(std::is_same_v<Count, int32_t> || std::is_same_v<Count, uint32_t>, "list counts are i32 or u32");
    using std::vector<T>::vector;
    using CountType = Count;
};

template <class T>
using ListI32 = CountedList<T, int32_t>;
template <class T>
using ListU32 = CountedList<T, uint32_t>;

namespace wire {

/// The elements of a list whose count is a field of its own, earlier in the body.
template <class T, class Count>
struct Elements {
    std::vector<T>& list;
    Count& count;
};

class Length;

/// A record lists its fields through a `fields` member.
template <class T>
concept Record = requires(T& record, Length& length) {
    record.fields(length);
};

template <class T>
struct IsCountedList : std::false_type {};
template <class T, class Count>
struct IsCountedList<CountedList<T, Count>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsFixedText : std::false_type {};
template <size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {};

template <class T>
struct IsCountedText : std::false_type {};
template <size_t N>
struct IsCountedText<CountedText<N>> : std::true_type {};

template <class T>
struct IsElements : std::false_type {};
template <class T, class Count>
struct IsElements<Elements<T, Count>> : std::true_type {};

template <class T>
inline constexpr bool isScalar =
    std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, uint32_t> ||
    std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, uint64_t>;

template <class T>
using ScalarOf = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

template <class T>
inline constexpr bool dependentFalse = false;

/// Counts the bytes that writing would put.
class Length {
public:
    template <class... Fields>
    void operator()(Fields&&... fields) {
        (add(fields), ...);
    }
    uint64_t bytes() const { return m_bytes; }

private:
    template <class T>
    void add(const T& field) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_enum_v<Plain> || isScalar<Plain>) {
            m_bytes += sizeof(ScalarOf<Plain>);
        } else if constexpr (IsFixedText<Plain>::value) {
            m_bytes += Plain::capacity();
        } else if constexpr (IsCountedText<Plain>::value) {
            m_bytes += sizeof(uint32_t) + field.size();
        } else if constexpr (IsCountedList<Plain>::value) {
            m_bytes += sizeof(typename Plain::CountType);
            for (const auto& element : field) {
                add(element);
            }
        } else if constexpr (IsElements<Plain>::value) {
            for (const auto& element : field.list) {
                add(element);
            }
        } else if constexpr (IsStdArray<Plain>::value) {
            for (const auto& element : field) {
                add(element);
            }
        } else if constexpr (Record<Plain>) {
            const_cast<Plain&>(field).fields(*this);
        } else {
            static_assert(dependentFalse<Plain>, "not a field kind of the wire");
        }
    }

    uint64_t m_bytes = 0;
};

/// The number of bytes a field of any kind takes on the wire.
template <class T>
uint64_t lengthOf(const T& field) {
    Length length;
    length(field);
    return length.bytes();
}

/// Writes fields in order until one fails.
class Writer {
public:
    explicit Writer(byte_array_t& buffer) : m_buffer(buffer) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        ((m_ok = m_ok && put(fields)), ...);
    }
    bool ok() const { return m_ok; }

private:
    template <class T>
    bool put(const T& field) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_enum_v<Plain>) {
            return put(static_cast<ScalarOf<Plain>>(field));
        } else if constexpr (std::is_same_v<Plain, uint8_t>) {
            return m_buffer.write_uint8(field);
        } else if constexpr (std::is_same_v<Plain, uint16_t>) {
            return m_buffer.write_uint16(field);
        } else if constexpr (std::is_same_v<Plain, uint32_t>) {
            return m_buffer.write_uint32(field);
        } else if constexpr (std::is_same_v<Plain, int32_t>) {
            return m_buffer.write_int32(field);
        } else if constexpr (std::is_same_v<Plain, float>) {
            return m_buffer.write_float(field);
        } else if constexpr (std::is_same_v<Plain, uint64_t>) {
            return m_buffer.write_uint64(field);
        } else if constexpr (IsFixedText<Plain>::value) {
            return m_buffer.write_buf(field.bytes().data(), static_cast<uint32_t>(Plain::capacity()));
        } else if constexpr (IsCountedText<Plain>::value) {
            static_assert(Plain::capacity() <= std::numeric_limits<uint32_t>::max());
            const auto length = static_cast<uint32_t>(field.size());
            return m_buffer.write_uint32(length) && m_buffer.write_buf(field.str().data(), length);
        } else if constexpr (IsCountedList<Plain>::value) {
            using Count = typename Plain::CountType;
            // A list longer than its count can say would be cut on the wire; refuse it whole instead.
            if (field.size() > static_cast<size_t>(std::numeric_limits<Count>::max())) {
                return false;
            }
            return put(static_cast<Count>(field.size())) && putEach(field);
        } else if constexpr (IsElements<Plain>::value) {
            // The count went out earlier, so it must still match.
            if (field.count < 0 || static_cast<uint64_t>(field.count) != field.list.size()) {
                return false;
            }
            return putEach(field.list);
        } else if constexpr (IsStdArray<Plain>::value) {
            return putEach(field);
        } else if constexpr (Record<Plain>) {
            Writer inner(m_buffer);
            const_cast<Plain&>(field).fields(inner);
            return inner.ok();
        } else {
            static_assert(dependentFalse<Plain>, "not a field kind of the wire");
        }
    }

    template <class Range>
    bool putEach(const Range& range) {
        for (const auto& element : range) {
            if (!put(element)) {
                return false;
            }
        }
        return true;
    }

    byte_array_t& m_buffer;
    bool m_ok = true;
};

/// Reads fields in order until one does not fit.
class Reader {
public:
    explicit Reader(byte_array_t& buffer) : m_buffer(buffer) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        ((m_ok = m_ok && take(fields)), ...);
    }
    bool ok() const { return m_ok; }

private:
    template <class T>
    bool take(T& field) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_enum_v<Plain>) {
            ScalarOf<Plain> value{};
            if (!take(value)) {
                return false;
            }
            field = static_cast<Plain>(value);
            return true;
        } else if constexpr (std::is_same_v<Plain, uint8_t>) {
            return m_buffer.read_uint8(field);
        } else if constexpr (std::is_same_v<Plain, uint16_t>) {
            return m_buffer.read_uint16(field);
        } else if constexpr (std::is_same_v<Plain, uint32_t>) {
            return m_buffer.read_uint32(field);
        } else if constexpr (std::is_same_v<Plain, int32_t>) {
            return m_buffer.read_int32(field);
        } else if constexpr (std::is_same_v<Plain, float>) {
            return m_buffer.read_float(field);
        } else if constexpr (std::is_same_v<Plain, uint64_t>) {
            uint32_t low = 0;
            uint32_t high = 0;
            if (m_buffer.remaining() < sizeof(uint64_t) || !m_buffer.read_uint32(low) || !m_buffer.read_uint32(high)) {
                return false;
            }
            field = uint64_t{high} << 32 | low;
            return true;
        } else if constexpr (IsFixedText<Plain>::value) {
            if (!m_buffer.is_read_mode()) {
                return false;
            }
            return m_buffer.read_buf(field.bytes().data(), static_cast<uint32_t>(Plain::capacity()));
        } else if constexpr (IsCountedText<Plain>::value) {
            return takeText(field);
        } else if constexpr (IsCountedList<Plain>::value) {
            typename Plain::CountType count = 0;
            if (!take(count)) {
                return false;
            }
            return takeEach(static_cast<std::vector<typename Plain::value_type>&>(field), count);
        } else if constexpr (IsElements<Plain>::value) {
            return takeEach(field.list, field.count);
        } else if constexpr (IsStdArray<Plain>::value) {
            for (auto& element : field) {
                if (!take(element)) {
                    return false;
                }
            }
            return true;
        } else if constexpr (Record<Plain>) {
            Reader inner(m_buffer);
            field.fields(inner);
            return inner.ok();
        } else {
            static_assert(dependentFalse<Plain>, "not a field kind of the wire");
        }
    }

    template <size_t N>
    bool takeText(CountedText<N>& text) {
        const uint32_t start = m_buffer.get_pos();
        uint32_t length = 0;
        if (!m_buffer.read_uint32(length)) {
            return false;
        }
        // A text longer than its field is refused, and so is one longer than what is left of the body.
        if (length > N || length > m_buffer.remaining()) {
            m_buffer.rewind_to(start);
            return false;
        }
        std::string bytes(length, '\0');
        m_buffer.read_buf(bytes.data(), length);
        text.set(bytes);
        return true;
    }

    /// Appends whole elements only; nothing is reserved ahead, so a count from the wire cannot claim memory that the
    /// body does not back with bytes.
    template <class T, class Count>
    bool takeEach(std::vector<T>& list, Count count) {
        list.clear();
        if (count <= 0) {
            return true;
        }
        // An element takes at least this many bytes, so an impossible count ends at the end of the body.
        const uint64_t smallest = std::max<uint64_t>(1, lengthOf(T{}));
        for (uint64_t index = 0; index < static_cast<uint64_t>(count); ++index) {
            if (m_buffer.remaining() < smallest) {
                return false;
            }
            T element{};
            if (!take(element)) {
                return false;
            }
            list.push_back(std::move(element));
        }
        return true;
    }

    byte_array_t& m_buffer;
    bool m_ok = true;
};

} // namespace wire

/// The count to put before elements that `elementsOf` writes later in the same body.
template <class T>
uint32_t countOf(const std::vector<T>& list) {
    return list.size() > std::numeric_limits<uint32_t>::max() ? 0 : static_cast<uint32_t>(list.size());
}

template <class T, class Count>
wire::Elements<T, Count> elementsOf(std::vector<T>& list, Count& count) {
    return {list, count};
}

/// The wire operations of a record, for records that are no body of their own.
template <class T>
int readFields(byte_array_t& buffer, T& record) {
    wire::Reader reader(buffer);
    record.fields(reader);
    return reader.ok();
}

template <class T>
int writeFields(byte_array_t& buffer, const T& record) {
    wire::Writer writer(buffer);
    const_cast<T&>(record).fields(writer);
    return writer.ok();
}

template <class T>
uint64_t wireLength(const T& record) {
    return wire::lengthOf(record);
}

/// The base of a body that lists its fields: every operation of Cmessage derives from `Derived::fields`.
template <class Derived>
class Message : public Cmessage {
public:
    int read_from_buf(byte_array_t& buffer) override { return readFields(buffer, self()); }
    int write_to_buf(byte_array_t& buffer) const override { return writeFields(buffer, self()); }
    int get_msg_len() const override {
        const uint64_t length = wireLength(self());
        return length > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                               : static_cast<int>(length);
    }
    void init() override { self() = Derived(); }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};
