/*
 * Builds the installation dialog and saves its answers to the DADOS section of the seat's
 * configuration file. The three server-kind radio buttons drive the form: Windows enables mode and
 * drive, while the other two force CLIENTE and a "/" folder. fillFromFile() loads saved values,
 * undoing the ':' and ":\" that gravar() adds. showEvent() fills any defaults still empty. Enter
 * is routed by keyPressEvent and by returnPressed on four edits. gravar() accepts the dialog only
 * after one successful save.
 */
#include "app/TFRegistra.h"

#include "core/ConfigFile.h"
#include "core/ConnectionSettings.h"
#include "core/Messages.h"
#include "core/Scramble.h"
#include "core/SeatFiles.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// These match the EdModo item texts; gravar() compares the chosen text with Cliente.
const QString Cliente = QStringLiteral("CLIENTE");
const QString Servidor = QStringLiteral("SERVIDOR");

QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& text = {}) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

} // namespace

TFRegistra::TFRegistra(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FRegistra"));
    setWindowTitle(QStringLiteral("Instalação do Sistema"));

    auto* title = new QLabel(QStringLiteral("Instalação do Sistema"), this);
    title->setObjectName(QStringLiteral("LbTitulo"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    title->setAutoFillBackground(true);
    title->setBackgroundRole(QPalette::Highlight);
    title->setForegroundRole(QPalette::HighlightedText);
    title->setMargin(6);

    EdModo = new QComboBox(this);
    EdModo->setObjectName(QStringLiteral("EdModo"));
    EdModo->addItems({Cliente, Servidor});
    EdModo->setCurrentText(Servidor);

    EdUnidade = new QComboBox(this);
    EdUnidade->setObjectName(QStringLiteral("EdUnidade"));
    // Offers the 25 letters A to Z without W.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (letter != 'W')
            EdUnidade->addItem(QString(QLatin1Char(letter)));
    }
    EdUnidade->setCurrentText(QStringLiteral("C"));

    EdIP = lineEdit(this, "EdIP");
    // Starts with the default password; showEvent puts it back if the field is left empty.
    EdSenha = lineEdit(this, "EdSenha", QLatin1String(DefaultPassword));
    EdSenha->setEchoMode(QLineEdit::Password);

    auto* serverBox = new QGroupBox(QStringLiteral("Tipo de Servidor"), this);
    CbWindows = new QRadioButton(QStringLiteral("Windows"), serverBox);
    CbWindows->setObjectName(QStringLiteral("CbWindows"));
    CbLinux = new QRadioButton(QStringLiteral("Linux"), serverBox);
    CbLinux->setObjectName(QStringLiteral("CbLinux"));
    RbOnLine = new QRadioButton(QStringLiteral("On-line"), serverBox);
    RbOnLine->setObjectName(QStringLiteral("RbOnLine"));
    // Checked before the toggled signals are connected, so windowsChosen does not run now; the
    // folder is set directly two lines below instead.
    CbWindows->setChecked(true);
    auto* serverLayout = new QHBoxLayout(serverBox);
    serverLayout->addWidget(CbWindows);
    serverLayout->addWidget(CbLinux);
    serverLayout->addWidget(RbOnLine);

    EdDir = lineEdit(this, "EdDir", QLatin1String(WindowsDir));
    EdCnpj = lineEdit(this, "EdCnpj");
    EdNomeBanco = lineEdit(this, "EdNomeBanco", QStringLiteral("velkaro.GDB"));

    BtnGravar = new QPushButton(QStringLiteral("Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    // Enter is routed by hand (keyPressEvent, returnPressed); no button takes it for itself.
    for (QPushButton* b : {BtnGravar, BtnCancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Modo"), EdModo);
    form->addRow(QStringLiteral("Unidade"), EdUnidade);
    form->addRow(QStringLiteral("IP do Servidor"), EdIP);
    form->addRow(QStringLiteral("Senha do Banco de Dados"), EdSenha);
    form->addRow(serverBox);
    form->addRow(QStringLiteral("Diretório"), EdDir);
    form->addRow(QStringLiteral("CNPJ (apenas números)"), EdCnpj);
    form->addRow(QStringLiteral("Nome Banco"), EdNomeBanco);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnGravar);
    buttons->addWidget(BtnCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // toggled fires for the button being unchecked as well as the one being checked, so each slot
    // ignores the false call. Linux and On-line share one slot.
    connect(CbWindows, &QRadioButton::toggled, this, &TFRegistra::windowsChosen);
    connect(CbLinux, &QRadioButton::toggled, this, &TFRegistra::remoteOnlyChosen);
    connect(RbOnLine, &QRadioButton::toggled, this, &TFRegistra::remoteOnlyChosen);
    for (QLineEdit* e : {EdSenha, EdDir, EdCnpj, EdNomeBanco})
        connect(e, &QLineEdit::returnPressed, BtnGravar, &QPushButton::click);
    connect(BtnGravar, &QPushButton::clicked, this, &TFRegistra::gravar);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Re-enables mode and drive and resets the folder to the Windows default, replacing whatever was
// typed.
void TFRegistra::windowsChosen(bool checked) {
    if (!checked)
        return;
    EdModo->setEnabled(true);
    EdUnidade->setEnabled(true);
    EdDir->setText(QLatin1String(WindowsDir));
}

// Index 0 is CLIENTE. Both combos are disabled so the mode cannot be switched back to SERVIDOR
// while Linux or On-line is chosen.
void TFRegistra::remoteOnlyChosen(bool checked) {
    if (!checked)
        return;
    EdModo->setCurrentIndex(0); // CLIENTE
    EdModo->setEnabled(false);
    EdUnidade->setEnabled(false);
    EdDir->setText(QStringLiteral("/"));
}

// Gives the TIPOSERVIDOR codes "W", "L" and "ONLINE", the same ones fillFromFile() recognises.
// Windows is the fallback.
QString TFRegistra::serverKind() const {
    if (CbLinux->isChecked())
        return QStringLiteral("L");
    if (RbOnLine->isChecked())
        return QStringLiteral("ONLINE");
    return QStringLiteral("W");
}

// Loading the server kind fires its slot, which may force CLIENTE and "/". The later lines then
// put back the file's MODO and DIR. An unknown kind leaves the current choice as it is.
void TFRegistra::fillFromFile() {
    const cp::ConnectionSettings s = cp::ReadConnectionSettings();

    // The server kind first: choosing it proposes a folder that the file's DIR replaces.
    const QString kind = s.tipoServidor.trimmed().toUpper();
    if (kind == QLatin1String("W"))
        CbWindows->setChecked(true);
    else if (kind == QLatin1String("L"))
        CbLinux->setChecked(true);
    else if (kind == QLatin1String("ONLINE"))
        RbOnLine->setChecked(true);

    // MatchFixedString compares case-insensitively, so "cliente" finds CLIENTE. A value not found
    // (-1) leaves the current item.
    const int modo = EdModo->findText(s.modo.trimmed(), Qt::MatchFixedString);
    if (modo >= 0)
        EdModo->setCurrentIndex(modo);
    // Only the first letter of the stored drive counts: "C:\" selects C.
    const int drive = EdUnidade->findText(s.unidade.left(1), Qt::MatchFixedString);
    if (drive >= 0)
        EdUnidade->setCurrentIndex(drive);

    QString address = s.ip;
    if (address.endsWith(QLatin1Char(':')))
        address.chop(1);
    EdIP->setText(address);
    EdSenha->setText(s.senha);
    EdDir->setText(s.dir);
    EdCnpj->setText(s.cnpj);
    EdNomeBanco->setText(s.nomeDb);
}

// Runs after any fillFromFile(). It only fills fields that are still empty or unset, so loaded
// values are kept.
void TFRegistra::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (EdModo->currentIndex() < 0)
        EdModo->setCurrentText(Servidor);
    if (EdSenha->text().isEmpty())
        EdSenha->setText(QLatin1String(DefaultPassword));
    if (EdDir->text().isEmpty())
        EdDir->setText(QLatin1String(WindowsDir));
    EdModo->setFocus();
}

// Keys other than Enter keep the dialog's normal handling, so Esc still rejects.
void TFRegistra::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Enter on a button presses it. On most other fields it moves focus on. The four edits wired
    // to returnPressed have already pressed Gravar, so moving focus there is skipped.
    QWidget* focus = focusWidget();
    if (auto* button = qobject_cast<QPushButton*>(focus))
        button->click();
    else if (focus != EdSenha && focus != EdDir && focus != EdCnpj && focus != EdNomeBanco)
        focusNextChild(); // those four press "Gravar" themselves
}

// An empty password is refused with a message, and the dialog stays open with nothing written.
void TFRegistra::gravar() {
    if (EdSenha->text().isEmpty()) {
        cp::MostraMensagem(QStringLiteral("Senha Obrigatória"));
        return;
    }
    const QString section = QLatin1String(cp::ConnectionSection);
    const QString modo = EdModo->currentText();
    try {
        // One save for every key: a failed write leaves the old file whole.
        cp::IniFile file(cp::ConfigFilePath());
        file.setValue(section, QStringLiteral("MODO"), modo);
        if (EdIP->text().isEmpty())
            file.setValue(section, QStringLiteral("IP"), QString());
        // A server seat with an address typed keeps the IP it had.
        if (modo == Cliente)
            file.setValue(section, QStringLiteral("IP"), EdIP->text() + QLatin1Char(':'));
        // The drive letter is stored with ":\" after it, so C becomes "C:\".
        file.setValue(section, QStringLiteral("UNIDADE"),
                      EdUnidade->currentText() + QStringLiteral(":\\"));
        // The password is written scrambled with PasswordShift, never as typed.
        file.setValue(section, QStringLiteral("SENHA"),
                      cp::ScrambleText(EdSenha->text(), cp::PasswordShift));
        file.setValue(section, QStringLiteral("TIPOSERVIDOR"), serverKind());
        file.setValue(section, QStringLiteral("DIR"), EdDir->text());
        file.setValue(section, QStringLiteral("CNPJ"), EdCnpj->text());
        file.setValue(section, QStringLiteral("NOMEDB"), EdNomeBanco->text());
        file.save();
    } catch (const cp::ConfigWriteError& e) {
        cp::messages().error(QString::fromUtf8(e.what()));
        return;
    }
    accept();
}
