#pragma once

#include <QDialog>

namespace cp {
class DateEdit;
}
class QPushButton;

// The period prompt. It proposes the two dates typed last on this seat and remembers what
// stands in its fields however it closes; the caller reads and checks the dates.
class TFPeriodo : public QDialog {
    Q_OBJECT
public:
    explicit TFPeriodo(QWidget* parent = nullptr);

    cp::DateEdit* EdDataI;
    cp::DateEdit* EdDataF;
    QPushButton* BtnConfirma;
    QPushButton* BtnCancela;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
};
