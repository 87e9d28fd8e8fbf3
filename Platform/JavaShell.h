#pragma once

#include <string_view>

struct JavaVM_;

namespace platform {

/// The static Java methods of the phone's app shell: the version update and its progress, and the notice of a
/// finished recharge. Without a Java VM, as on the desktop, or without the method, a call does nothing and gives 0.
class JavaShell {
public:
    static constexpr const char* kActivityClass = "com/velmor/corvane/corvanetrail";
    static constexpr const char* kUpdateServiceClass = "com/velmor/corvane/Service/UpdateService";

    /// Given by the shell when it loads the library; null forgets it.
    static void setJavaVM(JavaVM_* vm);
    static JavaVM_* javaVM();

    /// Asks the shell to download and install the package at `url`; false when the method was not found.
    static bool updateVersion(std::string_view url, std::string_view md5);
    /// The percentage downloaded so far.
    static int getDownloadProgress();
    static bool install();
    static bool rechargeSuccess();
};

} // namespace platform
