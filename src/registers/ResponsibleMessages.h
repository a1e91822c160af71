#pragma once

#include <QString>

// Texts of the responsible-persons register, kept together so that they can be found.
namespace ResponsibleMessages {

inline const QString kCaption = QStringLiteral("Cadastro de Responsáveis");
inline const QString kPaginaCadastro = QStringLiteral(" Cadastro ");
inline const QString kPaginaVisualizar = QStringLiteral(" Visualizar ");
inline const QString kDigiteParaPesquisar = QStringLiteral("Digite para Pesquisar");
inline const QString kCampoPesquisa = QStringLiteral("Campo para Pesquisa:");

// Checks of "Confirmar".
inline const QString kEmpresaObrigatoria =
    QStringLiteral("Código da Empresa do Responsável precisa ser Informado!");
inline const QString kCpfInvalido = QStringLiteral("CPF do Responsável Inválido!");
inline const QString kTipoCargoObrigatorio = QStringLiteral("Tipo de Cargo necessário informar!");
inline QString entidadeNaoCadastrada(qint64 empresa)
{
    return QStringLiteral("A Entidade %1 não está cadastrada!").arg(empresa);
}
inline QString dataInvalida(const QString &label)
{
    return QStringLiteral("Data inválida no campo \"%1\", favor redigitá-la.").arg(label);
}

// Saving and deleting.
inline QString erroSalvar(const QString &error)
{
    return QStringLiteral("ERRO ao Salvar o Registro: ") + error;
}
inline QString erroExcluir(const QString &error)
{
    return QStringLiteral("ERRO ao Excluir o Registro: ") + error;
}
inline const QString kExcluido = QStringLiteral("Responsável excluido com Sucesso!");
inline const QString kRegistroExcluidoPorOutro =
    QStringLiteral("Este registro foi excluído por outro usuário!!");
inline const QString kErroAbrir = QStringLiteral("Erro ao Abrir o Registro!");

// The list page's status line.
inline QString registrosEncontrados(int count)
{
    return QStringLiteral(".: %1 Registros encontrados.").arg(count);
}

// The first filling from the entity table failed (nothing was written; it runs again on the
// next opening).
inline QString erroImportar(const QString &error)
{
    return QStringLiteral("Não foi possível trazer os responsáveis do cadastro de entidades: ") +
           error;
}

} // namespace ResponsibleMessages
