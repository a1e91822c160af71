/*
 * Holds the message-box texts of the submission, document and counter windows as inline constants,
 * plus small functions that fill a template's placeholders with QString::arg. The fixed texts are
 * ready to show, except kEntidadeNaoEncontrada, whose "%1" the caller fills, and the two "ERRO ao
 * ..." prefixes, which end in ": " so that the caller can append the error text.
 */
#pragma once

#include <QString>

// Texts of the submission, document and counter control windows, kept together so that they can
// be found. Line breaks are "\r" as the message boxes get them.
namespace SubmissionMessages {

// Titles and captions.
inline const QString kAtencao = QStringLiteral("Atenção");
inline const QString kErro = QStringLiteral("Erro");
inline const QString kInformacao = QStringLiteral("Informação");
inline const QString kEnvioCaption = QStringLiteral("Controle de Envios ao TCE");
inline const QString kEnvioListTitle = QStringLiteral("Visualizar Envios ao TCE");
inline const QString kDocumentoCaption = QStringLiteral("Controle de Documentos da Liquidação");
inline const QString kContadorCaption = QStringLiteral("Controle TCE");

// Submission window.
inline const QString kUfNaoRegistrada = QStringLiteral("UF Não Registrada na Entidade");
inline const QString kMesInvalido = QStringLiteral("Mês Inválido");
inline const QString kEmpresaObrigatoria =
    QStringLiteral("Código da Empresa precisa ser Informado!");
inline const QString kAnoInvalido = QStringLiteral("Ano Inválido");
inline const QString kDataObrigatoria = QStringLiteral("Data de Envio precisa ser Informada!");
inline const QString kEnvioExcluido = QStringLiteral("Controle de Envio excluído com Sucesso!");
inline const QString kErroSalvar = QStringLiteral("ERRO ao Salvar o Registro: ");
inline const QString kErroExcluir = QStringLiteral("ERRO ao Excluir o Registro: ");
// The count goes in unpadded: 7 gives ".: 7 Registros encontrados.".
inline QString registrosEncontrados(int count)
{
    return QStringLiteral(".: %1 Registros encontrados.").arg(count);
}
// A month recorded twice for the same entity and year.
inline QString envioJaRegistrado(int mes, int ano)
{
    // The month is padded to two digits with '0' and the year is left as given, so month 3 reads
    // "03/" followed by the year.
    return QStringLiteral("O envio do mês %1/%2 desta entidade já está registrado.")
        .arg(mes, 2, 10, QLatin1Char('0'))
        .arg(ano);
}
// Shown when an update or delete of a submission finds no row to change.
inline const QString kEnvioNaoEncontrado =
    QStringLiteral("Este registro foi excluído por outro usuário!!");
// The placeholder stays open here; SubmissionRegister::save fills it with the entity code it could
// not find.
inline const QString kEntidadeNaoEncontrada = QStringLiteral("Entidade não encontrada: %1");

// Document window.
inline const QString kNfAnulada = QStringLiteral("NF ANULADA");
inline const QString kEscolherPeriodo = QStringLiteral("Escolher um período !");
inline const QString kEscolherEntidade = QStringLiteral("Escolher Entidade!");
inline const QString kNadaAListar = QStringLiteral("Nada a listar!");
inline const QString kErroGravarNf = QStringLiteral("Erro ao Gravar o Registro da NF !");
inline const QString kErroGravar = QStringLiteral("Erro ao Gravar o Registro!");
inline const QString kNfGravada = QStringLiteral("Registro NF Gravado com Sucesso!!!");
inline const QString kRegistroGravado = QStringLiteral("Registro Gravado com Sucesso!!!");

// Checks of typed document numbers, series and counters (row numbers count from 1).
inline QString numeroInvalido(int row, const QString &text)
{
    // Only words the message: the caller decides that the text is not a valid integer and passes
    // the row number and the text as typed.
    return QStringLiteral("Linha %1: o número \"%2\" não é um número inteiro válido.")
        .arg(row)
        .arg(text);
}
inline QString serieLonga(int row, const QString &text)
{
    // The limit of 8 is written into the text only and is not compared here.
    return QStringLiteral("Linha %1: a série \"%2\" tem mais de 8 caracteres.").arg(row).arg(text);
}
inline QString mesInicioInvalido(int row, const QString &text)
{
    return QStringLiteral("Linha %1: o mês de início \"%2\" deve ser de 1 a 12.")
        .arg(row)
        .arg(text);
}
inline QString contadorAbaixo(const QString &tipo, int ano, qint64 typed, qint64 highest)
{
    // "%4" appears twice and both places take `highest`, because arg replaces every occurrence of
    // the lowest remaining placeholder. With typed 5 and highest 9, the text reads "não pode ser
    // 5: o número 9 ..." and, after the "\r" break, "maior que 9.".
    return QStringLiteral("O controle %1 de %2 não pode ser %3: o número %4 já foi dado a um "
                          "documento da liquidação.\rInforme um valor igual ou maior que %4.")
        .arg(tipo)
        .arg(ano)
        .arg(typed)
        .arg(highest);
}

} // namespace SubmissionMessages
