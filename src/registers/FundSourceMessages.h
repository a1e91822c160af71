/*
 * Holds the user-facing texts of the fund-source registers as inline constants, plus two functions
 * that append a value supplied at run time to a fixed text. FundSourceDetails throws several of
 * them in a SicomError: the three required-field texts come from check, kVinculoJaExiste and
 * kErroGravar from save, kVinculoComEmpenhos from remove, and kDigiteCodigoGrupo, kGrupoJaExiste
 * and kGrupoEmUso from saveDetail and removeDetail. Being inline, each constant has a single
 * instance shared by every file that includes the header.
 */
#pragma once

#include <QString>

// Texts of the fund-source registers (correction of the sources, details and sub-details,
// balance-sheet links), kept together so that they can be found. Line breaks are "\r" as the
// message boxes get them.
namespace FundSourceMessages {

inline const QString kAtencao = QStringLiteral("Atenção");
inline const QString kConfirma = QStringLiteral("Confirma");
inline const QString kErro = QStringLiteral("Erro");
inline const QString kInformacao = QStringLiteral("Informação");

// Captions and titles.
inline const QString kConfigFonteCaption = QStringLiteral("Configurar Fonte de Recurso");
inline const QString kPortaria = QStringLiteral("PORTARIA TC/MS Nº 69/2013 SUBANEXO VI");
inline const QString kPesqFonteCaption = QStringLiteral("TCE - MS");
inline const QString kPesqGrupoTitle = QStringLiteral("Pesquisa Fonte de Recurso - Grupo");
inline const QString kPesqEspecificacaoTitle =
    QStringLiteral("Pesquisa Fonte de Recurso - Especificação");
inline const QString kPesqVinculoCaption = QStringLiteral("Pesquisa de Vínculos");
inline const QString kPesqVinculoTitle =
    QStringLiteral("   PESQUISA CÓDIGO DE APLICAÇÃO (VÍNCULO)");
inline const QString kCadVinculoCaption = QStringLiteral("Cadastro de Vínculo...");
inline const QString kCadVinculoTitle = QStringLiteral("   CADASTRO DE VINCULOS");
inline const QString kCadVingrupoCaption = QStringLiteral("Cadastro de Grupos de Vínculos");
inline const QString kCadVingrupoTitle = QStringLiteral("   GRUPO DE VINCULOS");
inline const QString kConfigVinculoTitle =
    QStringLiteral("Parametrizar Informação do Balanço com a Fonte de Recurso");
inline const QString kPesquisarHint =
    QStringLiteral("< Digite aqui para Pesquisar por Categoria >");
inline const QString kSomenteComFicha =
    QStringLiteral("Mostrar somente Vinculos com ficha ou conta");

// The correction list.
inline const QString kGrupo = QStringLiteral("Grupo ");
inline const QString kEspecificacao = QStringLiteral("Especificação ");
inline const QString kDetalhamento = QStringLiteral("Detalhamento ");
inline const QString kInvalido = QStringLiteral("Inválido");
inline const QString kRubricaInvalida = QStringLiteral(
    "Rúbrica inválida para consistência. Verifique em Configurações > Config.Receita");
// The caller's folder is appended at the very end of the fixed text.
inline QString compatibilidadeNaoEncontrada(const QString &folder)
{
    return QStringLiteral("Arquivo \"TCEMS_VALIDA_FONTE_REC.XML\" não encontrado na pasta \"") +
           folder;
}
// Each of these three ends in "Erro: " so that the caller can append the text of the failing
// error.
inline const QString kErroConta =
    QStringLiteral("Erro na atualização da Fonte de Recurso na Conta Banco.\rErro: ");
inline const QString kErroDespesa =
    QStringLiteral("Erro na atualização da Fonte de Recurso na Despesa.\rErro: ");
inline const QString kErroReceita =
    QStringLiteral("Erro na atualização da Fonte de Recurso na Receita.\rErro: ");
inline const QString kAtualizacaoEfetuada = QStringLiteral("Atualização Efetuada!");
inline const QString kSubDetalheGenerico =
    QStringLiteral("recursos que não se enquadram nos detalh");

// Detail searches.
inline const QString kEscolhaVinculo =
    QStringLiteral("Clique duas vezes sobre o grupo e escolha o vínculo!");
// The criterion text follows a "\r", so it shows on its own line under the fixed text.
inline QString nenhumVinculoCompativel(const QString &criterion)
{
    return QStringLiteral("Nenhum Vínculo Compatível com o Critério envolvido! \rIncluir Vínculos "
                          "abaixo conforme regra do TCE: \r") +
           criterion;
}

// Details and sub-details.
inline const QString kVinculoInterno = QStringLiteral(
    "Atenção esse vinculo não pode ser modificado devido ser um vínculo de controle interno do "
    "sistema!\rNo caso esta liberado apenas o campo \"Vínculo TCE\"!!!");
// Returned by check when the detail code is blank after padCode, which leaves a blank code blank.
inline const QString kGrupoObrigatorio = QStringLiteral("Grupo deve ser preenchido! Verifique!");
inline const QString kCodigoObrigatorio = QStringLiteral("Código deve ser preenchido! Verifique!");
// Returned when tipo is blank; classe has no message here because check does not require it.
inline const QString kTipoObrigatorio = QStringLiteral("O Tipo deve ser informado.!");
inline const QString kExcluirVinculo = QStringLiteral("Excluir Vinculo?");
// Thrown by remove as soon as one DESPES row uses the pair.
inline const QString kVinculoComEmpenhos =
    QStringLiteral("Não pode ser eliminado! Esse Vinculo possui empenhos cadastrados");
// Thrown by saveDetail before any transaction starts, when the padded code is blank.
inline const QString kDigiteCodigoGrupo = QStringLiteral("Digite o Códito do Grupo!");
inline const QString kExcluirGrupo = QStringLiteral("Excluir Grupo de Vinculo?");
// Serves two cases: deleting a detail that still has sub-details, and changing the code of such a
// detail in saveDetail.
inline const QString kGrupoEmUso =
    QStringLiteral("Não pode ser eliminado! Essa Grupo de Vínculo esta sendo usado !");
// Thrown by save only when the key is new or changed and the pair already exists.
inline const QString kVinculoJaExiste =
    QStringLiteral("Já existe um Vínculo com este Grupo e Código! Verifique!");
inline const QString kGrupoJaExiste =
    QStringLiteral("Já existe um Grupo de Vínculo com este Código! Verifique!");
// Paired in save with a technical second text when the UPDATE changed other than one row.
inline const QString kErroGravar = QStringLiteral("Erro ao gravar o Vínculo.");

// Balance-sheet links.
inline const QString kSalvoComSucesso = QStringLiteral("Salvo com sucesso!");
// Both texts end in ": " so that the unknown value can be appended.
inline const QString kBalancoDesconhecido = QStringLiteral("Tipo de Balanço desconhecido: ");
inline const QString kLinhaDesconhecida =
    QStringLiteral("Vínculo com o Balanço Geral não pertence ao Tipo de Balanço: ");

} // namespace FundSourceMessages
