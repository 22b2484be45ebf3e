#pragma once

#include "data/fb/Database.h"

#include <QTemporaryDir>

namespace cp::test {

// A database of its own for one test: a copy of a template made once per build from db/
// (or made here when the template is missing), removed when the object goes.
class TestDatabase {
public:
    enum class Content { Demo, Empty };
    explicit TestDatabase(Content content = Content::Demo);

    QString path() const { return path_; }
    fb::ConnectionParams params() const;
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString path_;
};

} // namespace cp::test
