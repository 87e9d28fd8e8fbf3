#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace drive {

/// A stand-in server of the journey's own, on free loopback ports, with its saves in a folder of its own, on the
/// journey's clock. It ends with the object.
class PrivateServer {
public:
    PrivateServer() = default;
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;
    ~PrivateServer();

    /// Starts `program` at the time given, with the starts of new roles when `newRoles` names a file, and waits for it
    /// to name its ports; false, with `problem` set, when it does not.
    bool start(const std::string& program, const std::string& dataDir, const std::string& assets, int64_t unixTime,
               std::string& problem, const std::string& newRoles = {});
    /// Moves the server's clock, which reads nothing else: the rounds of a sweep pass as the journey's time does.
    void setTime(int64_t unixTime);
    /// Ends the server, as an operator would; its saves stay.
    void stop();
    /// Kills the server at once, as a crash or a pulled plug would; its saves stay as they are on disk.
    void crash();
    /// Starts the stopped server again on the ports it had, with the saves it left.
    bool restart(std::string& problem);
    /// Makes the running server refuse some requests with error results, or answer all again; false when it is not
    /// running. Its refusals follow `seed`.
    bool refuseSome(bool refusing);
    void setSeed(uint64_t seed) { m_seed = seed; }
    /// Whether the server runs; one that has ended by itself since is noted as a fault.
    bool running();
    /// Empty while the server has ended only when told to and then cleanly; otherwise how it ended first. A sanitizer
    /// report, during the run or at its end, ends the server with a status of its own.
    std::string fault();
    int loginPort() const { return m_loginPort; }
    int gamePort() const { return m_gamePort; }

    /// The sample settings with the login server's address pointed at this server.
    static std::string settingsFor(const std::string& sample, int loginPort);

private:
    bool launch(std::string& problem);
    /// Notes a server that has ended by itself.
    void reap();
    void noteEnd(int status, const char* how);
    bool makeClock(int64_t unixTime, std::string& problem);

    pid_t m_pid = -1;
    std::string m_program;
    std::string m_dataDir;
    std::string m_assets;
    std::string m_newRoles;
    int m_loginPort = 0;
    int m_gamePort = 0;
    std::string m_clockPath;
    /// The clock file's word, mapped for writing; the server maps it for reading.
    int64_t* m_clock = nullptr;
    uint64_t m_seed = 1;
    std::string m_fault;
};

} // namespace drive
