/*
 * Prepares one SQL statement on a transaction, binds named parameters to it, and converts between
 * Qt values and Firebird's binary message buffers. Construction parses :NAME markers and prepares
 * at once, recording the output columns and a reusable output buffer. open or execute then build a
 * fresh input message from the stored parameter values, and fetch decodes each row into a QVariant
 * vector read through row() and value(). Blobs are written and read whole while encoding and
 * decoding, in the statement's transaction.
 */
#include "data/fb/Statement.h"

#include "data/fb/Client.h"
#include "data/fb/Database.h"
#include "data/fb/NamedParams.h"
#include "data/fb/Transaction.h"

#include <QDateTime>
#include <cmath>
#include <cstring>
#include <ibase.h>

using namespace Firebird;

namespace cp::fb {

using detail::Status;

namespace {

// ISC_DATE counts days from this date, so encodeDate gives 0 for it, 1 for the next day and
// negative counts for earlier dates.
const QDate kBaseDate(1858, 11, 17);
constexpr unsigned kTimeUnitsPerMs = 10; // ISC_TIME counts 1/10000 s

ISC_DATE encodeDate(const QDate& d) {
    return static_cast<ISC_DATE>(kBaseDate.daysTo(d));
}
QDate decodeDate(ISC_DATE d) {
    return kBaseDate.addDays(d);
}
// Example: 00:00:01.500 is 1500 ms, sent as 15000 units; decoding divides back, dropping any
// tenths of a millisecond.
ISC_TIME encodeTime(const QTime& t) {
    return static_cast<ISC_TIME>(t.msecsSinceStartOfDay()) * kTimeUnitsPerMs;
}
QTime decodeTime(ISC_TIME t) {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(t / kTimeUnitsPerMs));
}

double powerOfTen(int n) {
    double p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Type of one field of a message, with the null bit removed.
struct Slot {
    unsigned type = 0;
    int subType = 0;
    unsigned length = 0;
    int scale = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
};

QVector<Slot> slotsOf(Status& st, IMessageMetadata* meta) {
    QVector<Slot> out;
    const unsigned n = meta->getCount(&st);
    st.check();
    for (unsigned i = 0; i < n; ++i) {
        Slot s;
        // The low bit of a type marks a nullable field; it is masked off so the switches below see
        // one code per type, with nullness read from the null offset instead.
        s.type = meta->getType(&st, i) & ~1u;
        s.subType = meta->getSubType(&st, i);
        s.length = meta->getLength(&st, i);
        s.scale = meta->getScale(&st, i);
        s.offset = meta->getOffset(&st, i);
        s.nullOffset = meta->getNullOffset(&st, i);
        st.check();
        out << s;
    }
    return out;
}

ColumnType columnTypeOf(const Slot& s) {
    switch (s.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // An integer slot with scale -2 is reported as Numeric, with scale 0 as Integer.
        return s.scale < 0 ? ColumnType::Numeric : ColumnType::Integer;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return ColumnType::Double;
    case SQL_VARYING:
        return ColumnType::Text;
    case SQL_TEXT:
        return ColumnType::FixedText;
    case SQL_TYPE_DATE:
        return ColumnType::Date;
    case SQL_TYPE_TIME:
        return ColumnType::Time;
    case SQL_TIMESTAMP:
        return ColumnType::Timestamp;
    case SQL_BLOB:
        return s.subType == 1 ? ColumnType::TextBlob : ColumnType::BinaryBlob;
    case SQL_BOOLEAN:
        return ColumnType::Boolean;
    default:
        return ColumnType::Other;
    }
}

// Fixed-length text comes back padded with spaces; only trailing spaces are removed, so leading
// ones survive.
QString trimmedRight(QString s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    s.truncate(n);
    return s;
}

// Example: "  select 1 ; ;" becomes "select 1", trimming again after each removed semicolon.
QString statementText(QString sql) {
    // Statements written for the ad-hoc path end with ";", which the server refuses.
    sql = sql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql = sql.left(sql.size() - 1).trimmed();
    return sql;
}

} // namespace

// params is indexed like parsed.names and row like columns; prepare sizes both.
struct Statement::Impl {
    Transaction& transaction;
    NamedParams parsed;
    IStatement* stmt = nullptr;
    IMessageMetadata* outMeta = nullptr;
    QVector<Slot> outSlots;
    QVector<Column> columns;
    QByteArray outBuffer;
    IResultSet* cursor = nullptr;
    QVector<QVariant> params; // by distinct name
    QVector<QVariant> row;
    bool selectable = false;

    Impl(Transaction& t, const QString& sql)
        : transaction(t)
        , parsed(parseNamedParams(statementText(sql))) {}

    IAttachment* attachment() { return transaction.database().attachment(); }

    void prepare() {
        Status st;
        const QByteArray text = parsed.sql.toUtf8();
        // The statement is prepared in the transaction's handle, so that transaction must be
        // started.
        stmt = attachment()->prepare(&st, transaction.handle(), text.size(), text.constData(),
                                     SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
        st.check();
        const unsigned type = stmt->getType(&st);
        st.check();
        selectable = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
        outMeta = stmt->getOutputMetadata(&st);
        st.check();
        outSlots = slotsOf(st, outMeta);
        outBuffer.resize(outMeta->getMessageLength(&st));
        st.check();
        for (int i = 0; i < outSlots.size(); ++i) {
            Column c;
            c.name = QString::fromUtf8(outMeta->getAlias(&st, i));
            c.relation = QString::fromUtf8(outMeta->getRelation(&st, i));
            c.nullable = outMeta->isNullable(&st, i);
            st.check();
            const Slot& s = outSlots[i];
            c.type = columnTypeOf(s);
            // Firebird scales are negative; the column keeps the positive digit count, so scale -2
            // becomes 2.
            c.scale = -s.scale;
            const bool isText = s.type == SQL_TEXT || s.type == SQL_VARYING;
            // Text lengths are in bytes and the connection is UTF8, at most four bytes per
            // character, so a 40-byte slot is reported as size 10.
            c.size = isText ? static_cast<int>(s.length / 4) : static_cast<int>(s.length);
            columns << c;
        }
        // Parameters start as null QVariants, so a name never set is sent as NULL.
        params.resize(parsed.names.size());
        row.resize(columns.size());
    }

    // The input message: the server's metadata, text slots widened to the value given.
    IMessageMetadata* inputMetadata(Status& st, QVector<QByteArray>& texts) {
        IMessageMetadata* meta = stmt->getInputMetadata(&st);
        st.check();
        const QVector<Slot> in = slotsOf(st, meta);
        IMetadataBuilder* builder = meta->getBuilder(&st);
        st.check();
        meta->release();
        texts.resize(in.size());
        for (int i = 0; i < in.size(); ++i) {
            const QVariant& v = paramAt(i);
            const unsigned type = in[i].type;
            // Text goes as text; so does a value whose type the server left open
            // (":P IS NULL" is described as SQL_NULL).
            const bool asText =
                type == SQL_TEXT || type == SQL_VARYING || type == SQL_NULL ||
                (v.typeId() == QMetaType::QString && type != SQL_BLOB && type != SQL_TYPE_DATE &&
                 type != SQL_TYPE_TIME && type != SQL_TIMESTAMP);
            if (asText) {
                texts[i] = v.isNull() ? QByteArray() : v.toString().toUtf8();
                // Adding 1 sets the nullable bit so the null flag in the message is honoured; the
                // slot gets the exact UTF-8 byte count, with 1 as the floor for empty or null
                // text.
                builder->setType(&st, i, SQL_VARYING + 1);
                builder->setCharSet(&st, i, 4 /* UTF8 */);
                builder->setLength(&st, i, std::max<unsigned>(1, texts[i].size()));
                builder->setScale(&st, i, 0);
            } else {
                builder->setType(&st, i, type + 1);
            }
            st.check();
        }
        // The builder is released before the check, so it is freed on failure too; the caller owns
        // and releases the returned metadata.
        IMessageMetadata* built = builder->getMetadata(&st);
        builder->release();
        st.check();
        return built;
    }

    // Maps a '?' position to the stored value of its name: with positions [ID, ID], both markers
    // read params[0].
    const QVariant& paramAt(unsigned position) const {
        return params[parsed.names.indexOf(parsed.positions[position])];
    }

    QByteArray inputMessage(Status& st, IMessageMetadata* meta, const QVector<QByteArray>& texts) {
        // Offsets come from the rebuilt metadata, not the server's, because changed text lengths
        // move every later slot.
        const QVector<Slot> in = slotsOf(st, meta);
        QByteArray buffer(meta->getMessageLength(&st), '\0');
        st.check();
        for (int i = 0; i < in.size(); ++i)
            writeParam(st, in[i], paramAt(i), texts[i], buffer.data());
        return buffer;
    }

    void writeParam(Status& st, const Slot& s, const QVariant& v, const QByteArray& text,
                    char* buf) {
        // A flag of -1 marks NULL, and the value bytes are then left zero.
        auto* nullFlag = reinterpret_cast<short*>(buf + s.nullOffset);
        *nullFlag = v.isNull() ? -1 : 0;
        if (v.isNull())
            return;
        char* p = buf + s.offset;
        switch (s.type) {
        case SQL_VARYING: {
            // VARYING is a two-byte length followed by the bytes; the text is the one measured in
            // inputMetadata, so it fits the declared length.
            const auto len = static_cast<unsigned short>(text.size());
            std::memcpy(p, &len, sizeof len);
            std::memcpy(p + sizeof len, text.constData(), len);
            break;
        }
        case SQL_SHORT:
            *reinterpret_cast<short*>(p) = static_cast<short>(scaled(v, s.scale));
            break;
        case SQL_LONG:
            *reinterpret_cast<ISC_LONG*>(p) = static_cast<ISC_LONG>(scaled(v, s.scale));
            break;
        case SQL_INT64:
            *reinterpret_cast<ISC_INT64*>(p) = scaled(v, s.scale);
            break;
        case SQL_FLOAT:
            *reinterpret_cast<float*>(p) = v.toFloat();
            break;
        case SQL_DOUBLE:
            *reinterpret_cast<double*>(p) = v.toDouble();
            break;
        case SQL_TYPE_DATE:
            *reinterpret_cast<ISC_DATE*>(p) = encodeDate(v.toDate());
            break;
        case SQL_TYPE_TIME:
            *reinterpret_cast<ISC_TIME*>(p) = encodeTime(v.toTime());
            break;
        case SQL_TIMESTAMP: {
            const QDateTime dt = v.toDateTime();
            auto* ts = reinterpret_cast<ISC_TIMESTAMP*>(p);
            ts->timestamp_date = encodeDate(dt.date());
            ts->timestamp_time = encodeTime(dt.time());
            break;
        }
        case SQL_BOOLEAN:
            *reinterpret_cast<FB_BOOLEAN*>(p) = v.toBool() ? FB_TRUE : FB_FALSE;
            break;
        case SQL_BLOB:
            *reinterpret_cast<ISC_QUAD*>(p) = writeBlob(st, v);
            break;
        default:
            throw DatabaseError(QStringLiteral("Tipo de parâmetro não suportado (%1)").arg(s.type));
        }
    }

    // Fixed-point values are multiplied up and rounded to the nearest integer: 3.14 with scale -2
    // becomes 314; scale 0 takes the integer directly, without passing through double.
    static qint64 scaled(const QVariant& v, int scale) {
        if (scale == 0)
            return v.toLongLong();
        return std::llround(v.toDouble() * powerOfTen(-scale));
    }

    ISC_QUAD writeBlob(Status& st, const QVariant& v) {
        // Byte arrays are stored as given and anything else as its UTF-8 text; the blob is written
        // in 32 KB segments, and empty data still yields a closed empty blob whose id is bound.
        const QByteArray data =
            v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
        ISC_QUAD id{};
        IBlob* blob = attachment()->createBlob(&st, transaction.handle(), &id, 0, nullptr);
        st.check();
        constexpr int chunk = 32768;
        for (qsizetype at = 0; at < data.size(); at += chunk) {
            const auto n = static_cast<unsigned>(std::min<qsizetype>(chunk, data.size() - at));
            blob->putSegment(&st, n, data.constData() + at);
            st.check();
        }
        blob->close(&st);
        st.check();
        return id;
    }

    QByteArray readBlob(Status& st, ISC_QUAD id) {
        IBlob* blob = attachment()->openBlob(&st, transaction.handle(), &id, 0, nullptr);
        st.check();
        QByteArray data;
        char chunk[32768];
        for (;;) {
            unsigned got = 0;
            const int rc = blob->getSegment(&st, sizeof chunk, chunk, &got);
            // A full or partial segment keeps the loop going; an error ends it and is raised by
            // the check that follows.
            if (rc == IStatus::RESULT_NO_DATA || rc == IStatus::RESULT_ERROR)
                break;
            data.append(chunk, got);
        }
        st.check();
        blob->close(&st);
        st.check();
        return data;
    }

    void decodeRow(Status& st) {
        const char* buf = outBuffer.constData();
        for (int i = 0; i < outSlots.size(); ++i) {
            const Slot& s = outSlots[i];
            // Any nonzero null flag yields a null QVariant, and the value bytes are skipped.
            if (*reinterpret_cast<const short*>(buf + s.nullOffset)) {
                row[i] = QVariant();
                continue;
            }
            row[i] = decode(st, s, buf + s.offset);
        }
    }

    QVariant decode(Status& st, const Slot& s, const char* p) {
        switch (s.type) {
        case SQL_VARYING: {
            unsigned short len;
            std::memcpy(&len, p, sizeof len);
            return QString::fromUtf8(p + sizeof len, len);
        }
        case SQL_TEXT:
            // CHAR slots have no length prefix; the whole slot is decoded and its padding trimmed.
            return trimmedRight(QString::fromUtf8(p, s.length));
        case SQL_SHORT:
            // Scaled integers come back as double, so 314 with scale -2 reads as 3.14; unscaled
            // SHORT and LONG give int and INT64 gives qlonglong.
            return s.scale < 0 ? QVariant(*reinterpret_cast<const short*>(p) / powerOfTen(-s.scale))
                               : QVariant(int(*reinterpret_cast<const short*>(p)));
        case SQL_LONG:
            return s.scale < 0
                       ? QVariant(*reinterpret_cast<const ISC_LONG*>(p) / powerOfTen(-s.scale))
                       : QVariant(int(*reinterpret_cast<const ISC_LONG*>(p)));
        case SQL_INT64: {
            const qlonglong n = *reinterpret_cast<const ISC_INT64*>(p);
            return s.scale < 0 ? QVariant(double(n) / powerOfTen(-s.scale)) : QVariant(n);
        }
        case SQL_FLOAT:
            return double(*reinterpret_cast<const float*>(p));
        case SQL_DOUBLE:
            return *reinterpret_cast<const double*>(p);
        case SQL_TYPE_DATE:
            return decodeDate(*reinterpret_cast<const ISC_DATE*>(p));
        case SQL_TYPE_TIME:
            return decodeTime(*reinterpret_cast<const ISC_TIME*>(p));
        case SQL_TIMESTAMP: {
            const auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(p);
            return QDateTime(decodeDate(ts->timestamp_date), decodeTime(ts->timestamp_time));
        }
        case SQL_BOOLEAN:
            return *reinterpret_cast<const FB_BOOLEAN*>(p) != FB_FALSE;
        case SQL_BLOB: {
            const QByteArray data = readBlob(st, *reinterpret_cast<const ISC_QUAD*>(p));
            // Sub-type 1 comes back as QString, every other sub-type as bytes.
            return s.subType == 1 ? QVariant(QString::fromUtf8(data)) : QVariant(data);
        }
        default:
            return QVariant();
        }
    }

    void closeCursor() {
        if (!cursor)
            return;
        Status st;
        cursor->close(&st);
        // A successful close disposes of the cursor; only after a failed close is the interface
        // released here, and the pointer is cleared either way.
        if ((&st)->getState() & IStatus::STATE_ERRORS)
            cursor->release();
        cursor = nullptr;
    }
};

Statement::Statement(Transaction& transaction, const QString& sql)
    : impl_(std::make_unique<Impl>(transaction, sql)) {
    // Preparing in the constructor means a Statement holds a prepared handle from the start, and a
    // DatabaseError from the server escapes the constructor.
    impl_->prepare();
}

Statement::~Statement() {
    impl_->closeCursor();
    if (impl_->outMeta)
        impl_->outMeta->release();
    if (impl_->stmt) {
        Status st;
        impl_->stmt->free(&st);
        if ((&st)->getState() & IStatus::STATE_ERRORS)
            impl_->stmt->release();
    }
}

const QStringList& Statement::paramNames() const {
    return impl_->parsed.names;
}

void Statement::setParam(const QString& name, const QVariant& value) {
    // Names are compared in upper case, so "id" and "ID" set the same value; unknown names fail
    // before anything reaches the server.
    const qsizetype i = impl_->parsed.names.indexOf(name.toUpper());
    if (i < 0)
        throw DatabaseError(QStringLiteral("Parâmetro %1 não existe no comando").arg(name));
    impl_->params[i] = value;
}

bool Statement::returnsRows() const {
    return impl_->selectable;
}

const QVector<Column>& Statement::columns() const {
    return impl_->columns;
}

int Statement::columnIndex(const QString& name) const {
    for (int i = 0; i < impl_->columns.size(); ++i)
        if (impl_->columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Statement::open() {
    // Any earlier cursor is closed first, so each open starts over with the current parameter
    // values.
    impl_->closeCursor();
    Status st;
    QVector<QByteArray> texts;
    IMessageMetadata* inMeta = impl_->inputMetadata(st, texts);
    const QByteArray in = impl_->inputMessage(st, inMeta, texts);
    IResultSet* rs = impl_->stmt->openCursor(&st, impl_->transaction.handle(), inMeta,
                                             const_cast<char*>(in.constData()), impl_->outMeta, 0);
    // The input metadata is released before the check so it does not leak on failure; the cursor
    // is stored only after the check.
    inMeta->release();
    st.check();
    impl_->cursor = rs;
}

bool Statement::fetch() {
    if (!impl_->cursor)
        return false;
    Status st;
    const int rc = impl_->cursor->fetchNext(&st, impl_->outBuffer.data());
    st.check();
    // End of data closes the cursor at once, so later fetches return false without a server call,
    // and row() keeps the last decoded row.
    if (rc != IStatus::RESULT_OK) {
        impl_->closeCursor();
        return false;
    }
    impl_->decodeRow(st);
    return true;
}

void Statement::close() {
    impl_->closeCursor();
}

void Statement::execute() {
    impl_->closeCursor();
    Status st;
    QVector<QByteArray> texts;
    IMessageMetadata* inMeta = impl_->inputMetadata(st, texts);
    const QByteArray in = impl_->inputMessage(st, inMeta, texts);
    // A non-select statement with output columns fills the output buffer once, and that single row
    // is decoded into row().
    const bool hasOutput = !impl_->columns.isEmpty();
    impl_->stmt->execute(&st, impl_->transaction.handle(), inMeta,
                         const_cast<char*>(in.constData()), hasOutput ? impl_->outMeta : nullptr,
                         hasOutput ? impl_->outBuffer.data() : nullptr);
    inMeta->release();
    st.check();
    if (hasOutput)
        impl_->decodeRow(st);
}

const QVector<QVariant>& Statement::row() const {
    return impl_->row;
}

QVariant Statement::value(int index) const {
    return impl_->row.value(index);
}

QVariant Statement::value(const QString& name) const {
    return value(columnIndex(name));
}

void executeSql(Transaction& transaction, const QString& sql) {
    Status st;
    // Runs without preparing or parsing parameters, so a ':NAME' in the text reaches the server as
    // written; only trailing semicolons are stripped.
    const QByteArray text = statementText(sql).toUtf8();
    transaction.database().attachment()->execute(&st, transaction.handle(), text.size(),
                                                 text.constData(), SQL_DIALECT_V6, nullptr, nullptr,
                                                 nullptr, nullptr);
    st.check();
}

qlonglong nextGeneratorValue(Transaction& transaction, const QString& generator, int step) {
    // The generator name and step go into the text as given; step 0 reads the current value
    // unchanged, and step 1 advances by one and returns the new value.
    Statement s(transaction,
                QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(generator).arg(step));
    s.open();
    if (!s.fetch())
        throw DatabaseError(QStringLiteral("Gerador %1 não respondeu").arg(generator));
    const qlonglong v = s.value(0).toLongLong();
    s.close();
    return v;
}

} // namespace cp::fb
