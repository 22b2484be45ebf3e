/*
 * Checks TValorPorExtenso, which spells a money amount out in Portuguese words, by running amounts
 * through the extenso helper and comparing the upper- and lower-case text with tables of expected
 * phrases. Each helper call builds a fresh converter, sets the text case and then the value, and
 * reads texto(), so no state carries from one case to the next. Other tests cover the defaults,
 * the refusal of negative, non-finite and too-large amounts while the previous value is kept,
 * custom currency names, and a linked QLabel that is rewritten on every change and dropped once it
 * is destroyed.
 */
#include "reports/ValorPorExtenso.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace cp {
namespace {

// One expected spelling of an amount, written once per text type, so every amount is checked in
// both ttMaiuscula and ttMinuscula.
struct Case {
    long double valor;
    const char* maiuscula;
    const char* minuscula;
};

// Reads a literal as UTF-8, so the accented letters in the expected texts (Ã, Õ, Ê) compare equal
// to the converter's output.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// A new converter per call means no earlier value, currency or label is involved. The default type
// is ttMaiuscula, the same default that StartsAtZeroReais checks on the converter itself.
QString extenso(long double valor, TTipoTexto tipo = ttMaiuscula) {
    TValorPorExtenso v;
    v.setTipoDoTexto(tipo);
    v.setValor(valor);
    return v.texto();
}

// On a failed check the amount is added to the message, cast to double so that it prints.
void checkBothCases(const Case& c) {
    EXPECT_EQ(extenso(c.valor), u8(c.maiuscula)) << static_cast<double>(c.valor);
    EXPECT_EQ(extenso(c.valor, ttMinuscula), u8(c.minuscula)) << static_cast<double>(c.valor);
}

// Shows the joining rules working together. For 1234.56, "E" joins each group to the next (UM MIL
// E DUZENTOS E TRINTA E QUATRO) and a comma separates reais from centavos. An amount under one
// real says CENTAVO DE REAL, 1.00 takes the singular and 0.00 the plural. A comma comes after
// MILHÃO before a thousands group (1500000), and only an exact million takes DE.
TEST(TValorPorExtenso, WorkedAmounts) {
    const Case cases[] = {
        {0.00L, "ZERO REAIS", "zero reais"},
        {0.01L, "UM CENTAVO DE REAL", "um centavo de real"},
        {1.00L, "UM REAL", "um real"},
        {2.50L, "DOIS REAIS, CINQUENTA CENTAVOS", "dois reais, cinquenta centavos"},
        {21.00L, "VINTE E UM REAIS", "vinte e um reais"},
        {100.00L, "CEM REAIS", "cem reais"},
        {1001.00L, "UM MIL E UM REAIS", "um mil e um reais"},
        {1234.56L, "UM MIL E DUZENTOS E TRINTA E QUATRO REAIS, CINQUENTA E SEIS CENTAVOS",
         "um mil e duzentos e trinta e quatro reais, cinquenta e seis centavos"},
        {1000000.00L, "UM MILHÃO DE REAIS", "um milhão de reais"},
        {1500000.00L, "UM MILHÃO, QUINHENTOS MIL REAIS", "um milhão, quinhentos mil reais"},
        {2000000.00L, "DOIS MILHÕES REAIS", "dois milhões reais"},
    };
    for (const auto& c : cases)
        checkBothCases(c);
}

// Walks through units, teens (CATORZE), tens, and hundreds, where exactly 100 is CEM and 101 or
// 110 is CENTO. It then covers thousands up to 2147483647, the largest 32-bit signed value, which
// shows the comma after BILHÕES and after MILHÕES.
TEST(TValorPorExtenso, WordsOfEveryKind) {
    const Case cases[] = {
        {2.00L, "DOIS REAIS", "dois reais"},
        {3.00L, "TRÊS REAIS", "três reais"},
        {0.50L, "CINQUENTA CENTAVOS DE REAL", "cinquenta centavos de real"},
        {0.14L, "CATORZE CENTAVOS DE REAL", "catorze centavos de real"},
        {19.00L, "DEZENOVE REAIS", "dezenove reais"},
        {20.00L, "VINTE REAIS", "vinte reais"},
        {99.99L, "NOVENTA E NOVE REAIS, NOVENTA E NOVE CENTAVOS",
         "noventa e nove reais, noventa e nove centavos"},
        {100.01L, "CEM REAIS, UM CENTAVO", "cem reais, um centavo"},
        {101.00L, "CENTO E UM REAIS", "cento e um reais"},
        {110.00L, "CENTO E DEZ REAIS", "cento e dez reais"},
        {999.00L, "NOVECENTOS E NOVENTA E NOVE REAIS", "novecentos e noventa e nove reais"},
        {1000.00L, "UM MIL REAIS", "um mil reais"},
        {1100.00L, "UM MIL E CEM REAIS", "um mil e cem reais"},
        {2000.00L, "DOIS MIL REAIS", "dois mil reais"},
        {100000.00L, "CEM MIL REAIS", "cem mil reais"},
        {312015.00L, "TREZENTOS E DOZE MIL E QUINZE REAIS", "trezentos e doze mil e quinze reais"},
        {2147483647.00L,
         "DOIS BILHÕES, CENTO E QUARENTA E SETE MILHÕES, QUATROCENTOS E OITENTA E TRÊS MIL E "
         "SEISCENTOS E QUARENTA E SETE REAIS",
         "dois bilhões, cento e quarenta e sete milhões, quatrocentos e oitenta e três mil e "
         "seiscentos e quarenta e sete reais"},
    };
    for (const auto& c : cases)
        checkBothCases(c);
}

// A group that is all zeros is left out together with its separator. In 1000005 the empty
// thousands group disappears and MILHÃO is joined straight to CINCO by E. In 1000000.05 the whole
// part is still an exact million, so DE remains before the centavos.
TEST(TValorPorExtenso, GroupsOfZeroAreSkippedWithTheirJoiners) {
    const Case cases[] = {
        {1000005.00L, "UM MILHÃO E CINCO REAIS", "um milhão e cinco reais"},
        {1000000.05L, "UM MILHÃO DE REAIS, CINCO CENTAVOS", "um milhão de reais, cinco centavos"},
        {1001000.00L, "UM MILHÃO, UM MIL REAIS", "um milhão, um mil reais"},
        {2000000001.00L, "DOIS BILHÕES E UM REAIS", "dois bilhões e um reais"},
        {1000200300.00L, "UM BILHÃO, DUZENTOS MIL E TREZENTOS REAIS",
         "um bilhão, duzentos mil e trezentos reais"},
        {1000.10L, "UM MIL REAIS, DEZ CENTAVOS", "um mil reais, dez centavos"},
    };
    for (const auto& c : cases)
        checkBothCases(c);
}

// DE appears only when the whole amount is 10^6, 10^7, 10^8 or 10^9 exactly. 3000000 and 20000000
// are whole millions but not powers of ten, so they get no DE, and 100000 is below a million and
// gets none either.
TEST(TValorPorExtenso, OnlyWholePowersOfTenFromAMillionTakeDe) {
    const Case cases[] = {
        {1000000.00L, "UM MILHÃO DE REAIS", "um milhão de reais"},
        {10000000.00L, "DEZ MILHÕES DE REAIS", "dez milhões de reais"},
        {100000000.00L, "CEM MILHÕES DE REAIS", "cem milhões de reais"},
        {1000000000.00L, "UM BILHÃO DE REAIS", "um bilhão de reais"},
        {1000001.00L, "UM MILHÃO E UM REAIS", "um milhão e um reais"},
        {3000000.00L, "TRÊS MILHÕES REAIS", "três milhões reais"},
        {20000000.00L, "VINTE MILHÕES REAIS", "vinte milhões reais"},
        {2000000000.00L, "DOIS BILHÕES REAIS", "dois bilhões reais"},
        {100000.00L, "CEM MIL REAIS", "cem mil reais"},
    };
    for (const auto& c : cases)
        checkBothCases(c);
}

// Beyond the 32-bit integer part the same rules carry on, up to the trillions.
TEST(TValorPorExtenso, LargeAmounts) {
    // 10^10 and 10^12 are powers of ten, so they take DE. In 2000000000001.01 every group between
    // the trillions and the units is zero, so E UM follows TRILHÕES directly.
    const Case cases[] = {
        {3000000000.00L, "TRÊS BILHÕES REAIS", "três bilhões reais"},
        {10000000000.00L, "DEZ BILHÕES DE REAIS", "dez bilhões de reais"},
        {1000000000000.00L, "UM TRILHÃO DE REAIS", "um trilhão de reais"},
        {2000000000001.01L, "DOIS TRILHÕES E UM REAIS, UM CENTAVO",
         "dois trilhões e um reais, um centavo"},
    };
    for (const auto& c : cases)
        checkBothCases(c);
}

// Words and the currency word both follow the amount rounded to cents.
TEST(TValorPorExtenso, MoreThanTwoDecimalsFollowTheRoundedAmount) {
    // Rounding happens before singular or plural is chosen. 0.999 becomes 1.00 and says REAL, and
    // 999999.999 becomes an exact million and takes DE. 0.004 rounds down to zero, while 0.005
    // rounds up to one centavo.
    const Case cases[] = {
        {0.999L, "UM REAL", "um real"},
        {1.999L, "DOIS REAIS", "dois reais"},
        {999999.999L, "UM MILHÃO DE REAIS", "um milhão de reais"},
        {0.004L, "ZERO REAIS", "zero reais"},
        {0.005L, "UM CENTAVO DE REAL", "um centavo de real"},
        // The double 2.675 lies just below 2,675: the stored value is read as it is.
        {static_cast<long double>(2.675), "DOIS REAIS, SESSENTA E SETE CENTAVOS",
         "dois reais, sessenta e sete centavos"},
    };
    for (const auto& c : cases)
        checkBothCases(c);
}

// A new converter holds 0 in upper case with the currency REAL/REAIS and no label, and it already
// spells ZERO REAIS.
TEST(TValorPorExtenso, StartsAtZeroReais) {
    TValorPorExtenso v;
    EXPECT_EQ(v.valor(), 0.0L);
    EXPECT_EQ(v.moedaNoSingular(), u8("REAL"));
    EXPECT_EQ(v.moedaNoPlural(), u8("REAIS"));
    EXPECT_EQ(v.tipoDoTexto(), ttMaiuscula);
    EXPECT_EQ(v.labelAssociado(), nullptr);
    EXPECT_EQ(v.texto(), u8("ZERO REAIS"));
}

// The refused negative amount leaves the value, the text and the label as they were for 21. The
// label was attached before the bad call, so it proves that nothing was rewritten.
TEST(TValorPorExtenso, NegativeAmountIsRefusedAndNothingChanges) {
    QLabel label;
    TValorPorExtenso v;
    v.setValor(21);
    v.setLabelAssociado(&label);
    try {
        v.setValor(-0.01L);
        FAIL() << "a negative amount was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), u8("O valor deve ser sempre maior ou igual a 0,00"));
    }
    EXPECT_EQ(v.valor(), 21.0L);
    EXPECT_EQ(v.texto(), u8("VINTE E UM REAIS"));
    EXPECT_EQ(label.text(), u8("VINTE E UM REAIS"));
    // Minus infinity is also refused; here only the thrown type is checked.
    EXPECT_THROW(v.setValor(-std::numeric_limits<long double>::infinity()), ValorPorExtensoError);
}

// NaN gets its own message. Plus infinity and 1e15 get the upper-bound message. The limit is
// exclusive: 999999999999999.99, just below 10^15, is accepted below.
TEST(TValorPorExtenso, AmountsThatCannotBeWrittenAreRefused) {
    const struct {
        long double valor;
        const char* mensagem;
    } cases[] = {
        {std::numeric_limits<long double>::quiet_NaN(), "Valor inválido para escrever por extenso"},
        {std::numeric_limits<long double>::infinity(),
         "O valor deve ser menor que 1.000.000.000.000.000,00"},
        {1e15L, "O valor deve ser menor que 1.000.000.000.000.000,00"},
    };
    for (const auto& c : cases) {
        // Each case starts from a converter holding 5. The later CINCO REAIS check then shows that
        // the refused value did not replace it.
        TValorPorExtenso v;
        v.setValor(5);
        try {
            v.setValor(c.valor);
            ADD_FAILURE() << "accepted " << static_cast<double>(c.valor);
        } catch (const ValorPorExtensoError& e) {
            EXPECT_EQ(e.message(), u8(c.mensagem));
        }
        EXPECT_EQ(v.texto(), u8("CINCO REAIS"));
    }
    TValorPorExtenso v;
    EXPECT_NO_THROW(v.setValor(999999999999999.99L));
}

// Currency names given in any case are shown in the case of the text type. The singular is used
// for 1 and after CENTAVO DE, and the exact-million DE applies to a custom currency as well.
TEST(TValorPorExtenso, CurrencyNames) {
    TValorPorExtenso v;
    v.setMoedaNoSingular(u8("dólar"));
    v.setMoedaNoPlural(u8("Dólares"));
    EXPECT_EQ(v.texto(), u8("ZERO DÓLARES"));
    v.setValor(1);
    EXPECT_EQ(v.texto(), u8("UM DÓLAR"));
    v.setValor(0.01L);
    EXPECT_EQ(v.texto(), u8("UM CENTAVO DE DÓLAR"));
    v.setValor(1000000);
    EXPECT_EQ(v.texto(), u8("UM MILHÃO DE DÓLARES"));
    v.setTipoDoTexto(ttMinuscula);
    EXPECT_EQ(v.texto(), u8("um milhão de dólares"));
}

// A new name that equals the stored one apart from case is ignored. Reais therefore leaves REAIS
// stored, and once dólares is stored, DÓLARES does not replace it. texto() still uppercases the
// stored name.
TEST(TValorPorExtenso, ACurrencyNameDifferingOnlyInCaseIsIgnored) {
    TValorPorExtenso v;
    v.setValor(2);
    v.setMoedaNoPlural(u8("Reais"));
    v.setMoedaNoSingular(u8("real"));
    EXPECT_EQ(v.moedaNoPlural(), u8("REAIS"));
    EXPECT_EQ(v.moedaNoSingular(), u8("REAL"));
    // The plural really changes here, because dólares differs from REAIS by more than case.
    v.setMoedaNoPlural(u8("dólares"));
    v.setMoedaNoPlural(u8("DÓLARES"));
    EXPECT_EQ(v.moedaNoPlural(), u8("dólares"));
    EXPECT_EQ(v.texto(), u8("DOIS DÓLARES"));
}

// Attaching the label writes the current text at once, replacing "antes". After that, the value,
// the text type and the currency name each rewrite it.
TEST(TValorPorExtenso, LabelFollowsEveryChange) {
    QLabel label(u8("antes"));
    TValorPorExtenso v;
    v.setValor(2.5L);
    v.setLabelAssociado(&label);
    EXPECT_EQ(label.text(), u8("DOIS REAIS, CINQUENTA CENTAVOS"));

    v.setValor(21);
    EXPECT_EQ(label.text(), u8("VINTE E UM REAIS"));
    v.setTipoDoTexto(ttMinuscula);
    EXPECT_EQ(label.text(), u8("vinte e um reais"));
    v.setMoedaNoPlural(u8("DÓLARES"));
    EXPECT_EQ(label.text(), u8("vinte e um dólares"));
    // The singular name takes effect when the value becomes 1.
    v.setMoedaNoSingular(u8("DÓLAR"));
    v.setValor(1);
    EXPECT_EQ(label.text(), u8("um dólar"));
}

// Detaching leaves the label with the last text it got (TRÊS REAIS). Later values change only
// texto().
TEST(TValorPorExtenso, ClearingTheLabelLeavesItsText) {
    QLabel label;
    TValorPorExtenso v;
    v.setValor(3);
    v.setLabelAssociado(&label);
    v.setLabelAssociado(nullptr);
    v.setValor(4);
    EXPECT_EQ(label.text(), u8("TRÊS REAIS"));
    EXPECT_EQ(v.texto(), u8("QUATRO REAIS"));
}

// Nothing tells the converter that the label was destroyed. labelAssociado() must still report
// null afterwards, and later changes must not write to it.
TEST(TValorPorExtenso, ADestroyedLabelIsForgotten) {
    auto label = std::make_unique<QLabel>();
    TValorPorExtenso v;
    v.setLabelAssociado(label.get());
    label.reset();
    EXPECT_EQ(v.labelAssociado(), nullptr);
    v.setValor(7); // must not touch the destroyed label
    EXPECT_EQ(v.texto(), u8("SETE REAIS"));
}

} // namespace
} // namespace cp
