#pragma once

#include "controls/DateEdit.h"

#include <QDialog>

// The date prompt. It proposes the date typed last on this seat (even when that prompt was
// cancelled) and confirms only a valid date, so a caller reading EdData after OK always
// finds one.
class TFData : public QDialog {
    Q_OBJECT
public:
    explicit TFData(QWidget* parent = nullptr);

    cp::DateEdit* EdData = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void confirma();
};
