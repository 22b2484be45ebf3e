#pragma once

#include "data/Query.h"

#include <QObject>

namespace cp::data {

// Read-only lookup lists, fetched whole.
class TDmLk : public QObject {
    Q_OBJECT
public:
    explicit TDmLk(QObject* parent = nullptr);

    Query* QLKUf;
    Query* QLocFornecedores;
    Query* QLkUsuarios;
    Query* QLkCidade;
    Query* QLocPlano;

    // The plans of accounts offered for payables of the logged-in company, narrowed by
    // one extra condition line.
    void AbrePlanosPagamento(const QString& condition);
};

} // namespace cp::data
