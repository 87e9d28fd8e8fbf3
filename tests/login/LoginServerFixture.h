#pragma once

#include <string>

/// The built stand-in server as a child process on free loopback ports, its saves in a folder of its own, and the
/// game's settings pointing at its login server.
class LoginServerFixture {
public:
    LoginServerFixture();
    ~LoginServerFixture();
    LoginServerFixture(const LoginServerFixture&) = delete;
    LoginServerFixture& operator=(const LoginServerFixture&) = delete;

    /// Starts the server and loads the settings; false when it did not come up.
    bool start();
    int loginPort() const { return m_loginPort; }

    /// Settings naming a login server at `port`.
    static std::string settingsFor(int port);

private:
    std::string m_folder;
    int m_pid = -1;
    int m_out = -1;
    int m_loginPort = 0;
};
