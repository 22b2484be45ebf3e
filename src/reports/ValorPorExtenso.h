#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <stdexcept>

namespace cp {

enum TTipoTexto { ttMaiuscula, ttMinuscula };

// Raised by TValorPorExtenso::setValor for an amount it cannot write; what() holds the
// Portuguese text for the user (UTF-8) and the component is left as it was.
class ValorPorExtensoError : public std::invalid_argument {
public:
    explicit ValorPorExtensoError(const QString& message)
        : std::invalid_argument(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// Writes an amount in Brazilian Portuguese words for the amount line of receipts
// ("UM MIL E DUZENTOS E TRINTA E QUATRO REAIS, CINQUENTA E SEIS CENTAVOS").
// The text is state: every setter that changes something rebuilds it at once and copies
// it to the associated label, if any; readers take it ready with texto().
class TValorPorExtenso : public QObject {
    Q_OBJECT
public:
    explicit TValorPorExtenso(QObject* parent = nullptr);

    long double valor() const { return valor_; }
    // Throws ValorPorExtensoError for a negative amount ("O valor deve ser sempre maior ou
    // igual a 0,00"), for NaN and for one quadrillion and above; nothing changes then.
    void setValor(long double valor);

    QString moedaNoSingular() const { return moedaNoSingular_; }
    // A name that differs from the current one only in letter case is ignored: the case of
    // the output comes from tipoDoTexto() alone.
    void setMoedaNoSingular(const QString& nome);
    QString moedaNoPlural() const { return moedaNoPlural_; }
    void setMoedaNoPlural(const QString& nome);

    TTipoTexto tipoDoTexto() const { return tipoDoTexto_; }
    void setTipoDoTexto(TTipoTexto tipo);

    // The label whose text always follows texto(). Forgotten when the label is destroyed;
    // clearing it leaves the label showing what it showed.
    QLabel* labelAssociado() const { return label_; }
    void setLabelAssociado(QLabel* label);

    QString texto() const { return texto_; }

protected:
    // Builds the text from the current properties; every setter calls it through atualiza().
    virtual QString constroiTexto() const;

private:
    void atualiza();

    long double valor_ = 0;
    QString moedaNoSingular_;
    QString moedaNoPlural_;
    TTipoTexto tipoDoTexto_ = ttMaiuscula;
    QPointer<QLabel> label_;
    QString texto_;
};

} // namespace cp
