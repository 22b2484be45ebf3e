#pragma once

// Internal to the fb layer: access to the client library and conversion of its status
// vectors into DatabaseError. Nothing outside src/data/fb includes the Firebird headers.

#include "data/fb/DatabaseError.h"

#include <firebird/Interface.h>

namespace cp::fb::detail {

Firebird::IMaster* master();
Firebird::IUtil* util();

// A status holder that throws DatabaseError instead of Firebird's own exception.
class Status {
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    Firebird::CheckStatusWrapper* operator&() { return &wrapper_; }
    // Throws DatabaseError when the last call failed.
    void check();
    // Runs a call and throws on failure.
    template <typename F> auto call(F&& f) {
        if constexpr (std::is_void_v<decltype(f(&wrapper_))>) {
            f(&wrapper_);
            check();
        } else {
            auto r = f(&wrapper_);
            check();
            return r;
        }
    }

private:
    Firebird::IStatus* status_;
    Firebird::CheckStatusWrapper wrapper_;
};

DatabaseError errorFrom(Firebird::IStatus* status);

} // namespace cp::fb::detail
