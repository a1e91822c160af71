/*
 * Gathers the fixed texts of the municipality and organ, entity and organ/unit change registers as
 * inline constants, so each text has a single definition shared by every file that includes it.
 * Most are plain strings passed straight to a message box or thrown in a SicomError; dataInvalida,
 * numeroInvalido and cnpjInvalido build a text around a field name or a CNPJ, and
 * kMunicipioSemOrgaos is filled in by its caller through its %1 and %2 markers.
 */
#pragma once

#include <QString>

// Texts of the court-code registers (municipality and organs, entities, organ/unit changes),
// kept together so that they can be found. Line breaks are "\r" as the message boxes get them.
namespace RegisterMessages {

// Titles.
inline const QString kAtencao = QStringLiteral("Atenção");
inline const QString kErro = QStringLiteral("Erro");
inline const QString kInformacao = QStringLiteral("Informação");

// Window captions.
inline const QString kMunicipioCaption =
    QStringLiteral("Configuração do Código do Municipio e dos Tipos de Orgãos");
inline const QString kEntidadeCaption = QStringLiteral("Configurações da Entidade");
inline const QString kAltOrgUnidCaption = QStringLiteral("TCE - MS");
inline const QString kAltOrgUnidTitle = QStringLiteral("Alteração de Orgão / Unidade Orçamentária");
inline const QString kLocEmpresaCaption = QStringLiteral("TCE - MT");
inline const QString kLocEmpresaTitle = QStringLiteral("Pesquisa Entidades");
inline const QString kBalancoGeralCaption =
    QStringLiteral("Definição da Entidade para o Balanço Geral");

// Municipality and organ file.
inline const QString kEscolhaMunicipio =
    QStringLiteral("Escolha um Municipio para listar as Opções ja cadastradas!");
inline const QString kErroGravarMunicipio =
    QStringLiteral("Erro ao Gravar o Registro do Municipio!");
inline const QString kNaoExistemParaAlterar =
    QStringLiteral("Não existem registros para alterar!!!");
// The required-field texts of the organ file are returned by OrganFile::check in field order, the
// first failing field's text only.
inline const QString kCodMunicipioObrigatorio =
    QStringLiteral("Campo \"Código do Municipio\" Obrigatório!!!");
inline const QString kMunicipioObrigatorio = QStringLiteral("Campo \"Municipio\" Obrigatório!!!");
inline const QString kCodOrgaoObrigatorio =
    QStringLiteral("Campo \"Código do Orgão\" Obrigatório!!!");
inline const QString kDescricaoOrgaoObrigatorio =
    QStringLiteral("Campo \"Descrição do Orgão\" Obrigatório!!!");
inline const QString kTipoOrgaoObrigatorio =
    QStringLiteral("Campo \"Tipo de Orgão\" Obrigatório!!!");
// Returned when any row of the organ file, of any municipality, already has the typed organ code.
inline const QString kCodOrgaoJaExiste =
    QStringLiteral("O Código do Orgão informado ja existe no Cadastro!!!");
// Used twice: for a typed organ code that is not a whole number, and during import for an organ
// code of the court's list that is not one.
inline const QString kCodOrgaoInvalido =
    QStringLiteral("O Código do Orgão deve ser um número inteiro!");
// Reached only once the municipality code field is filled but cannot be read as a whole number.
inline const QString kCodMunicipioInvalido =
    QStringLiteral("O Código do Municipio deve ser um número inteiro!");
inline const QString kRegistroGravado = QStringLiteral("Registro Gravado com Sucesso!!!");
// Thrown by OrganFile::remove for an index outside the rows, which covers an empty file.
inline const QString kNaoHaParaExcluir = QStringLiteral("Não há Registros para Excluir!");
inline const QString kNaoHaParaAlterar = QStringLiteral("Não há Registros para Alterar!");
inline const QString kDesejaExcluir = QStringLiteral("Deseja realmente Excluir o Registro?");
inline const QString kRegistroExcluido = QStringLiteral("Registro Excluído com Sucesso!!!");
// %1 takes the municipality code and %2 the reference file name, in that order, as
// createForMunicipality fills them: 9999 and MS_municipio_orgaos.xml give "O Municipio 9999 não
// consta da tabela de orgãos do Tribunal (MS_municipio_orgaos.xml)."
inline const QString kMunicipioSemOrgaos =
    QStringLiteral("O Municipio %1 não consta da tabela de orgãos do Tribunal (%2).");

// Entities.
inline const QString kTipoOrgaoNaoDefinido = QStringLiteral(
    "Cadastro de TIPO DE ORGAO ainda não definido.\r\rEntre em Configurações > "
    "\"Municipio/Tipo de Orgão\" para criar a nova tabela de inserção de Códigos e volte a "
    "abrir esta janela.");
// The plain texts of the entity register below are used as they stand, with no marker to fill.
inline const QString kNenhumOrgao = QStringLiteral("Nenhum Orgão foi escolhido...");
inline const QString kOrgaoObrigatorio =
    QStringLiteral("O campo Orgão da Entidade é de preenchimento obrigatório para validação dos "
                   "arquivos SICOM");
inline const QString kOrgaoEmUso = QStringLiteral(
    "Este Código de Orgão ja esta sendo utilizado por outra Entidade. Escolha Outro!");
inline const QString kErroGravar = QStringLiteral("Erro ao Gravar o Registro!");
inline const QString kErroExcluir = QStringLiteral("Erro ao Excluir o Registro!");
// Same wording as ResponsibleMessages::kRegistroExcluidoPorOutro, but a separate definition, so
// changing one leaves the other as it is.
inline const QString kRegistroExcluidoPorOutro =
    QStringLiteral("Este registro foi excluído por outro usuário!!");

// Organ/unit changes.
inline const QString kOrgaoOrigemObrigatorio = QStringLiteral("Campo Orgão Origem Obrigatório!");
inline const QString kUnidadeOrigemObrigatorio =
    QStringLiteral("Campo Unidade Origem Obrigatório!");
inline const QString kOrgaoDestinoObrigatorio = QStringLiteral("Campo Orgão Destino Obrigatório!");
inline const QString kUnidadeDestinoObrigatorio =
    QStringLiteral("Campo Unidade Destino Obrigatório!");
inline const QString kDataInicioObrigatorio = QStringLiteral("Data Inicio Obrigatório!");
inline const QString kDataFimObrigatorio = QStringLiteral("Data Fim Obrigatório!");
inline const QString kEntidadeObrigatorio = QStringLiteral("Campo Entidade Obrigatório!");
// A typed date or number that cannot be read, naming the field ("Data Inicio", ...).
inline QString dataInvalida(const QString &field)
{
    // The field name is quoted into the text: dataInvalida(kCampoDataInicio) gives Data inválida
    // no campo "Data Inicio", favor redigitá-la.
    return QStringLiteral("Data inválida no campo \"%1\", favor redigitá-la.").arg(field);
}
inline QString numeroInvalido(const QString &field)
{
    // Built like dataInvalida; the endings redigitá-la and redigitá-lo agree with "data" and
    // "número", so each function suits only its own kind of field.
    return QStringLiteral("Número inválido no campo \"%1\", favor redigitá-lo!").arg(field);
}
inline const QString kDataFimAnterior =
    QStringLiteral("A \"Data Fim\" não pode ser anterior à \"Data Inicio\"!");
// Field names of the change register, as its labels show them.
inline const QString kCampoEntidade = QStringLiteral("Entidade");
// Passing one of these to dataInvalida or numeroInvalido names the field as the register's label
// shows it.
inline const QString kCampoOrgaoOrigem = QStringLiteral("Orgão Origem");
inline const QString kCampoUnidadeOrigem = QStringLiteral("Unidade Origem");
inline const QString kCampoOrgaoDestino = QStringLiteral("Orgão Destino");
inline const QString kCampoUnidadeDestino = QStringLiteral("Unidade Destino");
inline const QString kCampoDataInicio = QStringLiteral("Data Inicio");
inline const QString kCampoDataFim = QStringLiteral("Data Fim");

// Entity CNPJ with wrong check digits: stored only when the person confirms (old documents of
// the suite's table are not refused).
inline QString cnpjInvalido(const QString &cnpj)
{
    // Ends in a yes/no question, so it belongs in a box that lets the person confirm or refuse;
    // the two "\r" leave a blank line between the finding and the question.
    return QStringLiteral("O CNPJ \"%1\" da entidade não é válido (dígitos verificadores não "
                          "conferem).\r\rDeseja gravar assim mesmo?")
        .arg(cnpj);
}

} // namespace RegisterMessages
