#pragma once

// Every question the program puts to SPVERIFICAACESSO, in one place: the area ("tabela")
// and the action, written as the refusal message shows them. TABELAS and TIPOACAO must
// hold these names for rights to be granted.
namespace cp::data::acessos {

struct Acesso {
    const char* tabela;
    const char* acao;
};

// Login dialog, before the password is compared.
inline constexpr Acesso Login{"Financeiro", "Contas a Pagar"};
// Main window menus and the settings menu.
inline constexpr Acesso Configuracoes{"Configuracoes", "Acessar"};
inline constexpr Acesso Usuarios{"Usuarios", "Acessar"};
inline constexpr Acesso Empresa{"Empresa", "Acessar"};
// Payment window: checked before "Excluir pagamento?".
inline constexpr Acesso ExcluirPagamento{"Contas a Pagar", "Excluir"};
// Paid installments: reversing asks its question first, changing checks before reading.
inline constexpr Acesso EstornarPagamento{"Contas Pagas", "Estornar"};
inline constexpr Acesso AlterarPagamento{"Contas Pagas", "Alterar"};
// Portfolio-cheque search, "Configurar Grade".
inline constexpr Acesso GradeChequesReceber{"GRADE", "Cheques a Receber"};
inline constexpr Acesso CadastrarFornecedor{"Fornecedores", "Cadastrar"};
inline constexpr Acesso AlterarFornecedor{"Fornecedores", "Alterar"};
inline constexpr Acesso CadastrarFuncionario{"Funcionarios", "Cadastrar"};
inline constexpr Acesso AlterarFuncionario{"Funcionarios", "Alterar"};
inline constexpr Acesso InativarFuncionario{"Funcionarios", "Inativar"};
inline constexpr Acesso AtivarFuncionario{"Funcionarios", "Ativar"};
// A cash row of a purchase ('CO') or sale ('VE'): refusal cancels the insertion silently.
inline constexpr Acesso DinheiroCompra{"Compra", "Dinheiro"};
inline constexpr Acesso DinheiroVenda{"Venda", "Dinheiro"};

} // namespace cp::data::acessos
