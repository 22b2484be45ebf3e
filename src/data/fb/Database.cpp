/*
 * Opens, closes and creates Firebird databases through the client's dispatcher, keeping the one
 * attachment pointer in Impl, where null means disconnected. connect and create both build their
 * parameter block with dpbFor, so both use the same credentials, UTF8 and dialect 3, and both send
 * local paths to the embedded engine.
 */
#include "data/fb/Database.h"

#include "data/fb/Client.h"

#include <QRegularExpression>
#include <ibase.h>
#include <utility>

using namespace Firebird;

namespace cp::fb {

using detail::Status;

struct Database::Impl {
    IAttachment* attachment = nullptr;
};

// A path without ':' is local, and so is one starting with a drive letter: "C:\db.fdb" is local,
// while "srv:/db.fdb" and "srv:C:\db.fdb" go to a server because the drive pattern is anchored at
// the start.
bool isLocalPath(const QString& path) {
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return !path.contains(QLatin1Char(':')) || path.contains(drive);
}

namespace {

// The caller must dispose the returned builder; errors from the inserts are raised by the single
// check after them.
IXpbBuilder* dpbFor(Status& st, const ConnectionParams& p) {
    IXpbBuilder* dpb = detail::util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    st.check();
    dpb->insertString(&st, isc_dpb_user_name, p.user.toUtf8().constData());
    dpb->insertString(&st, isc_dpb_password, p.password.toUtf8().constData());
    dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
    dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
    if (isLocalPath(p.path))
        dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
    st.check();
    return dpb;
}

} // namespace

Database::Database()
    : impl_(std::make_unique<Impl>()) {}

Database::~Database() {
    try {
        disconnect();
    } catch (const DatabaseError&) {
        // Nothing sensible to do while being destroyed; the server drops the attachment.
    }
}

void Database::connect() {
    if (connected())
        return;
    Status st;
    IXpbBuilder* dpb = dpbFor(st, params_);
    IProvider* provider = detail::master()->getDispatcher();
    IAttachment* att = provider->attachDatabase(&st, params_.path.toUtf8().constData(),
                                                dpb->getBufferLength(&st), dpb->getBuffer(&st));
    // Builder and provider are let go before the status is checked, so a refused attachment leaks
    // neither, and the attachment is stored only after the check, leaving connected() false on
    // failure.
    dpb->dispose();
    provider->release();
    st.check();
    impl_->attachment = att;
}

void Database::disconnect() {
    if (!impl_->attachment)
        return;
    // The pointer is cleared first, so the object counts as disconnected even if detach fails;
    // only on failure is the interface released here, before the error is thrown.
    IAttachment* att = std::exchange(impl_->attachment, nullptr);
    Status st;
    att->detach(&st);
    if ((&st)->getState() & IStatus::STATE_ERRORS) {
        att->release();
        st.check();
    }
}

bool Database::connected() const {
    return impl_->attachment != nullptr;
}

void Database::ensureConnected() {
    if (!connected())
        connect();
}

IAttachment* Database::attachment() {
    ensureConnected();
    return impl_->attachment;
}

void Database::create(const ConnectionParams& params, bool forcedWrites, int pageSize) {
    Status st;
    IXpbBuilder* dpb = dpbFor(st, params);
    dpb->insertString(&st, isc_dpb_set_db_charset, "UTF8");
    dpb->insertInt(&st, isc_dpb_page_size, pageSize);
    dpb->insertInt(&st, isc_dpb_set_db_sql_dialect, 3);
    dpb->insertInt(&st, isc_dpb_force_write, forcedWrites ? 1 : 0);
    st.check();
    IProvider* provider = detail::master()->getDispatcher();
    IAttachment* att = provider->createDatabase(&st, params.path.toUtf8().constData(),
                                                dpb->getBufferLength(&st), dpb->getBuffer(&st));
    dpb->dispose();
    provider->release();
    st.check();
    // The new database is detached at once, so create never leaves an attachment open.
    att->detach(&st);
    st.check();
}

} // namespace cp::fb
