/*
 * Builds a translucent message window that closes by itself. setMessage fills a read-only text
 * area, showing the window starts a single-shot timer whose timeout accepts it, and done stops the
 * timer however the window closes. The footer tells the user to press Esc.
 */
#include "app/TFMensagem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

TFMensagem::TFMensagem(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FMensagem"));
    setWindowTitle(QStringLiteral("Atenção"));
    // 230 out of 255 gives about 90% opacity.
    setWindowOpacity(230.0 / 255.0);
    resize(440, 200);

    auto* title = new QLabel(QStringLiteral("Atenção"), this);
    title->setObjectName(QStringLiteral("LbTitulo"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);

    LbMsg = new QPlainTextEdit(this);
    LbMsg->setObjectName(QStringLiteral("LbMsg"));
    LbMsg->setReadOnly(true);
    // Keeps Esc with the window whatever the user clicked.
    LbMsg->setFocusPolicy(Qt::NoFocus);

    auto* hint = new QLabel(QStringLiteral("Esc para fechar a mensagem ou aguarde 3 seg"), this);
    auto* leave = new QLabel(QStringLiteral("Sair-esc"), this);

    auto* footer = new QHBoxLayout;
    footer->addWidget(hint);
    footer->addStretch();
    footer->addWidget(leave);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(LbMsg, 1);
    layout->addLayout(footer);

    closeTimer_.setSingleShot(true);
    closeTimer_.setInterval(DefaultCloseDelayMs);
    connect(&closeTimer_, &QTimer::timeout, this, &QDialog::accept);
}

void TFMensagem::setMessage(const QString& text) {
    LbMsg->clear();
    // The leading newline leaves a blank first line above the message.
    LbMsg->setPlainText(QStringLiteral("\n") + text);
}

void TFMensagem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Started on each show, so the delay counts from when the window appears.
    closeTimer_.start();
}

void TFMensagem::done(int result) {
    // Stopping here means a window closed with Esc is not accepted later by a pending timeout.
    closeTimer_.stop();
    QDialog::done(result);
}
