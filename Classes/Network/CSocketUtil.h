#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <memory>
#include <string>

/// A thin wrapper around one IPv4 stream socket descriptor: connecting with a time-out, waiting, reading, writing.
/// Time-outs in seconds run on the engine's clock; the descriptor is closed once, by `CancelSocket` or the destructor.
class CSocketUtil {
public:
    enum ReadWriteMode { kPlain = 0, kSelect = 1, kAlarm = 2 };
    enum WaitFor { kReadable = 1, kWritable = 2 };

    CSocketUtil();
    /// Takes over a descriptor that is already open.
    explicit CSocketUtil(int descriptor);
    ~CSocketUtil();
    CSocketUtil(const CSocketUtil&) = delete;
    CSocketUtil& operator=(const CSocketUtil&) = delete;

    /// Opens a fresh descriptor, closing any previous one; the descriptor or -1.
    int CreateSocket();
    /// 0 connected; -1 refused or failed; -2 not connected within `seconds`; -3 the connect call failed, which
    /// closes the descriptor. The descriptor is blocking again afterwards.
    int ConnectTo(const char* address, uint16_t port, int seconds);
    /// Plain blocking connect: the descriptor, or -1.
    int ConnectTo(const char* address, uint16_t port);
    /// Sets (non-zero) or clears non-blocking mode; 0 or -1.
    int SetBlockMode(int flag);
    /// 1 when the descriptor becomes readable within the given microseconds, else 0.
    int DataArrival(int microseconds);
    int getSocketID() const { return m_descriptor; }
    void CancelSocket();

    int SendSocket(const void* data, int length, int seconds);
    /// All bytes or nothing: the total written, -1 without a descriptor, -3 interrupted, -2 any other failure
    /// (a write that would block included).
    int WriteByNoTime(const void* data, int length);
    int WriteBySelect(const void* data, int length, int seconds);
    int WriteByAlarm(const void* data, int length, int seconds);

    /// Reads by the mode: plain, waiting before each read, or within one time limit for the whole read.
    int ReadSocket(void* buffer, int size, int seconds);
    /// Exactly `size` bytes: the count, -1 without a descriptor, -5 peer closed, -3 interrupted, -4 other errors.
    int ReadByNoTime(void* buffer, int size);
    /// The waiting variants give -2 when the time runs out, else as `ReadByNoTime` and `WriteByNoTime`.
    int ReadBySelect(void* buffer, int size, int seconds);
    int ReadByAlarm(void* buffer, int size, int seconds);

    /// 0 listening; -1 bad address, reuse or bind failure; -2 listen failure.
    int ListenOn(const char* address, uint16_t port, int backlog);
    /// The next waiting connection, or null.
    std::unique_ptr<CSocketUtil> AcceptSocket();
    /// The descriptor when the local address is bound, else -1.
    int BindTo(const char* address, uint16_t port);

    /// When readable at once, the result of reading up to 100 bytes (0 when the peer closed); else 1.
    int IsSocketClosed();
    /// Whether the descriptor is writable at once.
    bool SocketBusy();
    /// With `reset` positive stores the time and returns 0; with 0 returns 1 when `seconds` have passed since then.
    int TimeOut(int seconds, int reset);
    /// Sends a 24-byte error line: the caller's first 10 bytes, "3" padded to 10, the code padded to 3, '#'.
    int SendSocketError(const std::string& text, int code);

    /// "address:port" of either end, or null without a descriptor or on failure.
    const char* GetSocketLocalIP();
    const char* GetSocketPeerIP();

    /// Values above 2 become plain.
    void SetReadWriteMode(int mode);
    int GetReadWriteMode() const { return m_mode; }

    /// Waits for readability or writability: 1 ready, 0 time-out, -1 error.
    int selectTest(int flags, int seconds);
    /// 1 at once for a non-positive time, 1 ready, 0 on an error, 0 with errno ETIMEDOUT when the time ran out.
    int pollInterval(int flags, int seconds);

    /// The decimal number in the first 20 characters of the text.
    static int GetMsgBodySize(const char* text);

    /// The receive-buffer size option; -1 on failure.
    int GetReadBuffSize() const;
    int SetReadBuffSize(int size);
    /// The send-buffer size option; -1 on failure.
    int GetWriteBuffSize() const;
    int SetWriteBuffSize(int size);

private:
    bool fillAddress(const char* address, uint16_t port);
    const char* describe(bool peer);
    int readExactly(void* buffer, int size, int seconds, bool wholeLimit);
    int writeExactly(const void* data, int length, int seconds, bool wholeLimit);
    int bufferOption(int option) const;
    int setBufferOption(int option, int size);

    int m_descriptor = -1;
    int m_mode = kPlain;
    sockaddr_in m_address{};
    double m_stamp = 0;
    std::string m_localAddress;
    std::string m_peerAddress;
};
