#pragma once

/// The requests that the player's state sends by itself. The session installs its sender once it exists; until then
/// nothing goes out, and each request reports so.
class PlayerRequests {
public:
    virtual ~PlayerRequests() = default;

    // Each gives the bytes sent, 0 or less when nothing went out.
    /// Command 542: the energy gained since the last recovery.
    virtual int userRecoverEneryToOnline() = 0;
    /// Command 501: the whole bag.
    virtual int userGetPackageToOnline() = 0;
    /// Command 585: the task list.
    virtual int userGetTaskList() = 0;

    /// Null while no session is there to send.
    static PlayerRequests* sender() { return s_sender; }
    /// The sender must outlive its installation; null uninstalls it.
    static void setSender(PlayerRequests* sender) { s_sender = sender; }

private:
    static inline PlayerRequests* s_sender = nullptr;
};
