#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <cstdint>

// Bodies of the mailbox: the mails, and reading, emptying or deleting one.

/// 685: the mails.
struct cli_user_mail_in : Message<cli_user_mail_in> {
    /// The mail screen sends 0.
    uint32_t box = 0;

    void fields(auto& wire) { wire(box); }
};

/// Each mail reads and writes itself; a mail cut short is dropped and ends the read.
struct cli_user_mail_out : Message<cli_user_mail_out> {
    ListU32<mail_info_t> mails;

    void fields(auto& wire) { wire(mails); }
};

enum class MailOperation : uint32_t { Read = 1, TakeAttachments = 2, Delete = 3 };

/// 686: read a mail, take its attachments or delete it.
struct cli_user_update_mail_in : Message<cli_user_update_mail_in> {
    uint32_t mail_id = 0;
    MailOperation operation = MailOperation{};

    void fields(auto& wire) { wire(mail_id, operation); }
};
