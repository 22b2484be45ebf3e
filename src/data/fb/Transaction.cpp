/*
 * Wraps one Firebird transaction handle that begins lazily. start and handle create it with fixed
 * parameters, commit and rollback end it and clear the pointer, and the retaining forms keep it
 * open, starting it first when needed. Every server call reports through a Status that is checked,
 * so failures throw.
 */
#include "data/fb/Transaction.h"

#include "data/fb/Client.h"
#include "data/fb/Database.h"

#include <ibase.h>
#include <utility>

using namespace Firebird;

namespace cp::fb {

using detail::Status;

Transaction::Transaction(Database& db, QString name)
    : db_(db)
    , name_(std::move(name)) {}

Transaction::~Transaction() {
    if (!handle_)
        return;
    Status st;
    // The Firebird API releases the interface when a rollback succeeds, so it is released here
    // only on error, and that error is not thrown out of the destructor.
    handle_->rollback(&st);
    if ((&st)->getState() & IStatus::STATE_ERRORS)
        handle_->release();
}

void Transaction::start() {
    if (handle_)
        return;
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_nowait};
    Status st;
    ITransaction* t = db_.attachment()->startTransaction(&st, sizeof tpb, tpb);
    st.check();
    handle_ = t;
}

ITransaction* Transaction::handle() {
    start();
    return handle_;
}

void Transaction::commit() {
    if (!handle_)
        return;
    Status st;
    handle_->commit(&st);
    st.check();
    handle_ = nullptr;
}

void Transaction::rollback() {
    if (!handle_)
        return;
    Status st;
    handle_->rollback(&st);
    st.check();
    handle_ = nullptr;
}

void Transaction::commitRetaining() {
    Status st;
    handle()->commitRetaining(&st);
    st.check();
}

void Transaction::rollbackRetaining() {
    Status st;
    handle()->rollbackRetaining(&st);
    st.check();
}

} // namespace cp::fb
