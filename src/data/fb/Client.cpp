#include "data/fb/Client.h"

#include <ibase.h>

#if defined(__SANITIZE_ADDRESS__)
// The client library keeps iconv tables and plugin registries for the life of the process;
// the leak checker is told so, since they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfbclient.so\nleak:libEngine12.so\nleak:iconv_open\nleak:__gconv_open\n"
           "leak:__gconv_lookup_cache\n";
}
#endif

namespace cp::fb::detail {

Firebird::IMaster* master() {
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* util() {
    return master()->getUtilInterface();
}

Status::Status()
    : status_(master()->getStatus())
    , wrapper_(status_) {}

Status::~Status() {
    status_->dispose();
}

void Status::check() {
    if (wrapper_.getState() & Firebird::IStatus::STATE_ERRORS) {
        DatabaseError e = errorFrom(&wrapper_);
        wrapper_.init();
        throw e;
    }
}

DatabaseError errorFrom(Firebird::IStatus* status) {
    char text[2048];
    util()->formatStatus(text, sizeof text, status);

    std::vector<long> codes;
    const intptr_t* v = status->getErrors();
    for (int i = 0; v[i] != isc_arg_end;) {
        const intptr_t arg = v[i];
        if (arg == isc_arg_gds)
            codes.push_back(static_cast<long>(v[i + 1]));
        i += (arg == isc_arg_cstring) ? 3 : 2;
    }

    char state[FB_SQLSTATE_SIZE] = {};
    fb_sqlstate(state, reinterpret_cast<const ISC_STATUS*>(v));
    return DatabaseError(QString::fromUtf8(text), std::move(codes), QString::fromLatin1(state));
}

} // namespace cp::fb::detail
