/*
 * Checks that DiaDaSemana gives the Portuguese weekday name with capitals and hyphen, such as
 * "Segunda-Feira", and empty text for a null or impossible date.
 */
#include "core/Calendar.h"

#include <gtest/gtest.h>

namespace cp {
namespace {

// One full week from a Sunday to a Saturday, plus a leap day and a date in 1900, each paired with
// its expected name.
TEST(DiaDaSemana, NamesEveryDayOfAWeek) {
    const struct {
        QDate date;
        const char* name;
    } cases[] = {
        {QDate(2023, 12, 31), "Domingo"},     {QDate(2024, 1, 1), "Segunda-Feira"},
        {QDate(2024, 1, 2), "Terça-Feira"},   {QDate(2024, 1, 3), "Quarta-Feira"},
        {QDate(2024, 1, 4), "Quinta-Feira"},  {QDate(2024, 1, 5), "Sexta-Feira"},
        {QDate(2024, 1, 6), "Sábado"},        {QDate(2024, 2, 29), "Quinta-Feira"},
        {QDate(1900, 1, 1), "Segunda-Feira"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiaDaSemana(c.date), QString::fromUtf8(c.name))
            << c.date.toString().toStdString();
}

TEST(DiaDaSemana, InvalidDateGivesEmptyText) {
    EXPECT_TRUE(DiaDaSemana(QDate()).isEmpty());
    // QDate(2024, 2, 30) is an invalid QDate, so it must give the same empty text as a null date.
    EXPECT_TRUE(DiaDaSemana(QDate(2024, 2, 30)).isEmpty());
}

} // namespace
} // namespace cp
