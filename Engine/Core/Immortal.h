#pragma once

namespace engine {

/// The one `T` of the process, made on first use and never destroyed, so that nothing depends on the order in which
/// statics end. The body of a manager's accessor: `return &immortal<UserData>();`.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

/// As `immortal`, for a manager whose `init` runs once after construction and may already ask for the instance.
template <class T>
T& initializedImmortal() {
    static bool initialized = false;
    T& instance = immortal<T>();
    if (!initialized) {
        initialized = true;
        instance.init();
    }
    return instance;
}

} // namespace engine
