#pragma once

#include "masterdata/TFEditorSimples.h"

// The employee editor over Dm().QFuncionarios: the name only. F6 saves, F7 cancels and
// Esc does nothing, so a stray Esc never drops a typed name.
class TFFuncionario : public TFEditorSimples {
    Q_OBJECT
public:
    explicit TFFuncionario(QWidget* parent = nullptr);
};
