#include "reports/ValorPorExtenso.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace cp {
namespace {

using namespace Qt::Literals::StringLiterals;

const char16_t* const unidades[] = {u"",       u"UM",        u"DOIS",      u"TRÊS",    u"QUATRO",
                                    u"CINCO",  u"SEIS",      u"SETE",      u"OITO",    u"NOVE",
                                    u"DEZ",    u"ONZE",      u"DOZE",      u"TREZE",   u"CATORZE",
                                    u"QUINZE", u"DEZESSEIS", u"DEZESSETE", u"DEZOITO", u"DEZENOVE"};
const char16_t* const dezenas[] = {u"",          u"DEZ",      u"VINTE",   u"TRINTA",  u"QUARENTA",
                                   u"CINQUENTA", u"SESSENTA", u"SETENTA", u"OITENTA", u"NOVENTA"};
const char16_t* const centenas[] = {
    u"",           u"CENTO",      u"DUZENTOS",   u"TREZENTOS",  u"QUATROCENTOS",
    u"QUINHENTOS", u"SEISCENTOS", u"SETECENTOS", u"OITOCENTOS", u"NOVECENTOS"};

// Names of the integer groups above the units, by position from the right (1 = thousands).
struct NomeGrupo {
    const char16_t* singular;
    const char16_t* plural;
};
const NomeGrupo nomesGrupos[] = {{u" MIL", u" MIL"}, // always MIL: 1.000 reads UM MIL
                                 {u" MILHÃO", u" MILHÕES"},
                                 {u" BILHÃO", u" BILHÕES"},
                                 {u" TRILHÃO", u" TRILHÕES"}};

// One quadrillion: the first amount with more groups than there are names.
constexpr long double limite = 1e15L;

QString s(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Words of 0..999; 0 gives an empty text.
QString extensoGrupo(int n) {
    if (n == 0)
        return {};
    if (n == 100)
        return QStringLiteral("CEM");
    if (n > 100) {
        QString text = s(centenas[n / 100]);
        if (n % 100 != 0)
            text += u" E "_s + extensoGrupo(n % 100);
        return text;
    }
    if (n < 20)
        return s(unidades[n]);
    QString text = s(dezenas[n / 10]);
    if (n % 10 != 0)
        text += u" E "_s + s(unidades[n % 10]);
    return text;
}

// Only an integer part that is ten to a power from six up reads "... DE REAIS" (UM MILHÃO
// DE REAIS); other round millions do not (DOIS MILHÕES REAIS).
bool levaDe(std::int64_t inteiro) {
    if (inteiro < 1000000)
        return false;
    while (inteiro % 10 == 0)
        inteiro /= 10;
    return inteiro == 1;
}

} // namespace

TValorPorExtenso::TValorPorExtenso(QObject* parent)
    : QObject(parent)
    , moedaNoSingular_(QStringLiteral("REAL"))
    , moedaNoPlural_(QStringLiteral("REAIS")) {
    atualiza();
}

void TValorPorExtenso::setValor(long double valor) {
    if (valor == valor_)
        return;
    if (valor < 0)
        throw ValorPorExtensoError(QStringLiteral("O valor deve ser sempre maior ou igual a 0,00"));
    if (std::isnan(valor))
        throw ValorPorExtensoError(QStringLiteral("Valor inválido para escrever por extenso"));
    if (valor >= limite)
        throw ValorPorExtensoError(
            QStringLiteral("O valor deve ser menor que 1.000.000.000.000.000,00"));
    valor_ = valor;
    atualiza();
}

void TValorPorExtenso::setMoedaNoSingular(const QString& nome) {
    if (nome.compare(moedaNoSingular_, Qt::CaseInsensitive) == 0)
        return;
    moedaNoSingular_ = nome;
    atualiza();
}

void TValorPorExtenso::setMoedaNoPlural(const QString& nome) {
    if (nome.compare(moedaNoPlural_, Qt::CaseInsensitive) == 0)
        return;
    moedaNoPlural_ = nome;
    atualiza();
}

void TValorPorExtenso::setTipoDoTexto(TTipoTexto tipo) {
    if (tipo == tipoDoTexto_)
        return;
    tipoDoTexto_ = tipo;
    atualiza();
}

void TValorPorExtenso::setLabelAssociado(QLabel* label) {
    if (label == label_)
        return;
    label_ = label;
    if (label_)
        label_->setText(texto_);
}

void TValorPorExtenso::atualiza() {
    texto_ = constroiTexto();
    if (label_)
        label_->setText(texto_);
}

QString TValorPorExtenso::constroiTexto() const {
    // The words follow the amount rounded to cents, half away from zero as printed amounts
    // are; the currency word follows the same rounded amount, so 0,999 reads UM REAL.
    const auto totalCentavos = static_cast<std::int64_t>(std::round(valor_ * 100.0L));
    const std::int64_t inteiro = totalCentavos / 100;
    const int centavos = static_cast<int>(totalCentavos % 100);

    QString text;
    if (totalCentavos == 0) {
        text = u"ZERO "_s + moedaNoPlural_;
    } else {
        std::vector<int> grupos; // least significant first
        for (std::int64_t resto = inteiro; resto > 0; resto /= 1000)
            grupos.push_back(static_cast<int>(resto % 1000));

        // Groups of value 0 are skipped with their names and joiners.
        for (auto pos = grupos.size(); pos-- > 1;) {
            const int valor = grupos[pos];
            if (valor == 0)
                continue;
            if (!text.isEmpty())
                text += u", ";
            const NomeGrupo& nome = nomesGrupos[pos - 1];
            text += extensoGrupo(valor) + s(valor == 1 ? nome.singular : nome.plural);
        }
        if (!grupos.empty() && grupos[0] > 0) {
            if (!text.isEmpty())
                text += u" E ";
            text += extensoGrupo(grupos[0]);
        }

        if (inteiro == 1)
            text += u' ' + moedaNoSingular_;
        else if (levaDe(inteiro))
            text += u" DE "_s + moedaNoPlural_;
        else if (inteiro > 0)
            text += u' ' + moedaNoPlural_;

        if (centavos != 0) {
            if (inteiro > 0)
                text += u", ";
            text += extensoGrupo(centavos) + (centavos == 1 ? u" CENTAVO"_s : u" CENTAVOS"_s);
            if (inteiro == 0)
                text += u" DE "_s + moedaNoSingular_;
        }
    }
    // QString's case mapping is Unicode-wide, so TRÊS and MILHÕES change too.
    return tipoDoTexto_ == ttMaiuscula ? text.toUpper() : text.toLower();
}

} // namespace cp
