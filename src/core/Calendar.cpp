#include "core/Calendar.h"

namespace cp {

QString DiaDaSemana(const QDate& date) {
    if (!date.isValid())
        return {};
    // QDate counts Monday as 1 and Sunday as 7.
    static const char16_t* const names[] = {u"Segunda-Feira", u"Terça-Feira", u"Quarta-Feira",
                                            u"Quinta-Feira",  u"Sexta-Feira", u"Sábado",
                                            u"Domingo"};
    return QString::fromUtf16(names[date.dayOfWeek() - 1]);
}

} // namespace cp
