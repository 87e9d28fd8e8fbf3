#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace drive {

/// A stand-in server of the journey's own, on free loopback ports, with its saves in a folder of its own. It ends with
/// the object.
class PrivateServer {
public:
    PrivateServer() = default;
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;
    ~PrivateServer();

    /// Starts `program` and waits for it to name its ports; false, with `problem` set, when it does not.
    bool start(const std::string& program, const std::string& dataDir, const std::string& assets, std::string& problem);
    /// Ends the server, as a crash or an operator would; its saves stay.
    void stop();
    /// Starts the stopped server again on the ports it had, with the saves it left.
    bool restart(std::string& problem);
    bool running() const { return m_pid > 0; }
    int loginPort() const { return m_loginPort; }
    int gamePort() const { return m_gamePort; }

    /// The sample settings with the login server's address pointed at this server.
    static std::string settingsFor(const std::string& sample, int loginPort);

private:
    bool launch(std::string& problem);

    pid_t m_pid = -1;
    std::string m_program;
    std::string m_dataDir;
    std::string m_assets;
    int m_loginPort = 0;
    int m_gamePort = 0;
};

} // namespace drive
