// The options that every program of the address-sanitizer build starts with, whoever starts it.

// clang 14's __tls_get_addr interceptor misreads some TLS blocks and kills the leak check; drop it on a newer one.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
