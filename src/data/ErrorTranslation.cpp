/*
 * Turns exceptions and database error texts into Portuguese Reports for the user. fromException
 * rethrows a stored exception and classifies it into an Error with a source and a message, plus a
 * code when a known Firebird text appears. appException reads that Error and dispatches on its
 * source to the code table, the dataset-layer rules, a fixed conversion text or the generic rules,
 * and gives no report for access violations. Tratar_Erro works on a raw message instead,
 * collecting several reports and calling a BlockLookup when the message mentions the maintenance
 * lock.
 */
#include "data/ErrorTranslation.h"

#include "common/SicomError.h"

#include <QRegularExpression>

#include <stdexcept>

namespace ErrorTranslation {

namespace {

using Kind = Interaction::MessageKind;

// Dialog titles: kAttention is the default of info, kStructure heads table-definition mismatches,
// and kError heads every report of Tratar_Erro.
const QString kAttention = QStringLiteral("Atenção");
const QString kStructure = QStringLiteral("ERRO DE ESTRUTURA");
const QString kError = QStringLiteral("Erro");

// How to bring the table definitions up to date.
const QString kUpdateAdvice = QStringLiteral(
    "Atualize as definições das tabelas (Estrutor) pelo atualizador automático do sistema ou "
    "baixe a versão mais recente na página de downloads do fornecedor.");

// Starts with \r so it can be appended right after a sentence. dataAccess and other add it to each
// missing-table or missing-field report.
QString updateBlock()
{
    return QStringLiteral("\rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- "
                          "Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\r") +
           kUpdateAdvice;
}

// Each report built here is informational and asks for no action. Callers change kind or action
// afterwards where needed, as the key-violation and reconnect cases do.
Report info(const QString &text, const QString &title = kAttention)
{
    return Report{title, text, Kind::Information, Action::None};
}

// The first name quoted in a message: 'NAME' as the dataset layer writes it, else "NAME".
QString quotedName(const QString &message)
{
    // Single quotes are tried first, so for Field 'A' in "B" the result is A. A message with no
    // quotes gives an empty string.
    static const QRegularExpression single(QStringLiteral("'([^']*)'"));
    static const QRegularExpression dbl(QStringLiteral("\"([^\"]*)\""));
    QRegularExpressionMatch m = single.match(message);
    if (m.hasMatch())
        return m.captured(1);
    m = dbl.match(message);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The dataset a dataset-layer message names before its colon ("CdsAux: Field 'X' not found").
QString datasetName(const QString &message)
{
    // For "CdsAux: Field 'X' not found" the colon is at 6 and the quote at 14, giving CdsAux. When
    // a quote comes before the colon, or no ": " appears after position 0, the name is empty, so a
    // colon inside quoted text is never taken for a dataset.
    const qsizetype colon = message.indexOf(QLatin1String(": "));
    const qsizetype quote = message.indexOf(QLatin1Char('\''));
    if (colon <= 0 || (quote >= 0 && quote < colon))
        return QString();
    return message.left(colon).trimmed();
}

// The word that follows a fragment of a database message ("Table unknown - NOME - At line").
QString nameAfter(const QString &message, const QString &fragment)
{
    // The search ignores case, but the returned word keeps the message's own spelling. For "Table
    // unknown - NOME - At line", " - " is skipped and the word stops at the next space, giving
    // NOME. A missing fragment gives an empty string.
    qsizetype at = message.indexOf(fragment, 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    at += fragment.size();
    static const QString separators = QStringLiteral(" -:\t\r\n");
    while (at < message.size() && separators.contains(message.at(at)))
        ++at;
    qsizetype end = at;
    while (end < message.size() && !message.at(end).isSpace())
        ++end;
    return message.mid(at, end - at);
}

QString fieldCaption(const QString &field)
{
    // Only these two field names get a readable caption; any other name is shown as it is.
    if (field.compare(QLatin1String("PercConsumo"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Percentual de Consumo");
    if (field.compare(QLatin1String("PercPerda"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Percentual da Perda");
    return field;
}

Report reconnectReport(const QString &message)
{
    // The raw message follows the banner directly with no separator. Action::Reconnect asks the
    // caller to retry the connection.
    Report report = info(QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + message);
    report.action = Action::Reconnect;
    return report;
}

bool containsAnyCase(const QString &text, const QString &fragment)
{
    return text.contains(fragment, Qt::CaseInsensitive);
}

// Rules for the errors of the query and dataset layer, in order.
Report dataAccess(const Error &error)
{
    // Rules are tried top to bottom and the first match wins, so order matters. The exact text
    // "Key violation" is caught first as a warning, while longer messages containing it fall
    // through to the later rule that also shows the raw text.
    const QString &m = error.message;
    // The field comes from the first quoted name and the table from the dataset name before the
    // colon; either may come out empty.
    if (m.contains(QLatin1String("Field"), Qt::CaseInsensitive) &&
        containsAnyCase(m, QStringLiteral("NOT FOUND"))) {
        return info(QStringLiteral("O Campo \"") + quotedName(m) +
                        QStringLiteral("\" não foi encontrado na tabela ") + datasetName(m) +
                        QStringLiteral("!! ") + updateBlock(),
                    kStructure);
    }
    if (m.contains(QLatin1String("Field"), Qt::CaseInsensitive) &&
        containsAnyCase(m, QStringLiteral("IS NOT OF THE EXPECTED TYPE"))) {
        return info(QStringLiteral("O Tipo do Campo \"") + quotedName(m) +
                        QStringLiteral("\" foi modificado !!  \rAtualize a estrutura dos "
                                       "arquivos!!!\rEntre no \"Módulo Principal\"- Menu "
                                       "\"Utilitarios\"-\"Correção da Base de Dados\" - "
                                       "\"Correção da Estrutura\"!!!\r\r") +
                        kUpdateAdvice,
                    kStructure);
    }
    if (m == QLatin1String("Key violation")) {
        Report r = info(QStringLiteral("Não foi possível inserir este Registro. Violação de "
                                       "Chave!!"));
        r.kind = Kind::Warning;
        return r;
    }
    if (m == QLatin1String("Master has detail records. Cannot delete or modify."))
        return info(QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado "
                                   "em outro(s) cadastro(s).\r\rVerifique e tente novamente..."));
    if (m.contains(QLatin1String("a valid date")))
        return info(QStringLiteral("Data inválida, favor redigitá-la."));
    if (m.contains(QLatin1String("must have a value")))
        return info(QStringLiteral("O Campo ") + quotedName(m) +
                    QStringLiteral(" deve ser preenchido!!"));
    if (m.contains(QLatin1String("Record locked by another user")))
        return info(QStringLiteral("Acesso ao registro foi negado.\r\rO mesmo esta em uso por "
                                   "outro usuário.\r\rVerifique, ou tente mais tarde."));
    if (m == QLatin1String("Record/Key deleted"))
        return info(QStringLiteral("Este registro foi excluído por outro usuário!!"));
    if (m.contains(QLatin1String("Field value required")))
        return info(QStringLiteral("O Campo ") + quotedName(m) +
                    QStringLiteral(" deve ser preenchido!!"));
    if (m == QLatin1String("Cannot perform this operation on a closed dataset"))
        return info(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!"));
    if (m.contains(QLatin1String("There is no default printer currently selected")))
        return info(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como "
                                   "padrão."));
    // The file name is taken from quotes when present, else from after the last "File:", else from
    // the word after the phrase itself.
    if (m.contains(QLatin1String("Table does not exist"))) {
        QString file = quotedName(m);
        if (file.isEmpty()) {
            const qsizetype at = m.lastIndexOf(QLatin1String("File:"));
            file = at >= 0 ? m.mid(at + 5).trimmed()
                           : nameAfter(m, QStringLiteral("Table does not exist"));
        }
        return info(QStringLiteral("O Arquivo não existe. -> ") + file);
    }
    if (m.contains(QLatin1String("Dataset not in edit or insert mode")))
        return info(QStringLiteral("O Arquivo não está em modo edição ou inserção!!"));
    if (m.contains(QLatin1String("Cannot focus a disable")))
        return info(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!"));
    if (m.contains(QLatin1String("empty dataset")))
        return info(QStringLiteral("Operação inválida em uma tabela vazia!!"));
    if (m.contains(QLatin1String("Circular datalinks are not")))
        return info(QStringLiteral("Ocorreu um Circular Datalink!!"));
    if (m.contains(QLatin1String("is not a valid floating point")))
        return info(QStringLiteral("Número inválido favor redigitá-lo!"));
    if (m.contains(QLatin1String("Key violation")))
        return info(QStringLiteral("Violação de chave primária! Código já existe! Verifique! \r") +
                    m);
    if (m.contains(QLatin1String("Invalid input value.")))
        return info(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione "
                                   "[Esc] para retornar o conteúdo anterior"));
    if (m.contains(QLatin1String("is not a valid value for field"))) {
        // "<value> is not a valid value for field '<field>'. The allowed range is <min> to <max>"
        static const QRegularExpression range(
            QStringLiteral("^\\s*(.*?)\\s+is not a valid value for field\\s+'([^']*)'.*?"
                           "range is\\s+(\\S+)\\s+to\\s+([^\\s.]+(?:\\.\\d+)?)"),
            QRegularExpression::DotMatchesEverythingOption);
        // For "150 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100",
        // this gives value 150, field PercPerda shown as Percentual da Perda, and limits 0 and
        // 100. The optional \.\d+ keeps a decimal such as 99.99, while a period that ends the
        // sentence is dropped.
        const QRegularExpressionMatch x = range.match(m);
        // Without a match, the value and both limits are empty and only the field, read from
        // quotes, is filled in.
        const QString value = x.hasMatch() ? x.captured(1) : QString();
        const QString field = x.hasMatch() ? x.captured(2) : quotedName(m);
        return info(QStringLiteral("O Valor Informado de: <") + value +
                    QStringLiteral("%> é Inválido!!  O Valor do Campo  <") + fieldCaption(field) +
                    QStringLiteral(">  deve estar entre  <") + x.captured(3) +
                    QStringLiteral(">  e  <") + x.captured(4) + QStringLiteral("%>"));
    }
    // A connection failure reported through this layer asks for a reconnect.
    if (containsAnyCase(m, QStringLiteral("UNABLE TO COMPLETE")))
        return reconnectReport(m);
    // Unmatched messages show the text meant for people when there is one, else the raw message.
    return info(error.personText.isEmpty() ? m : error.personText);
}

// Rules for any other failure, read on the upper-cased message.
Report other(const Error &error)
{
    const QString &m = error.message;
    // Fragments are searched on an upper-cased copy, but names are cut from the original message
    // so their case is kept.
    const QString upper = m.toUpper();
    if (upper.contains(QLatin1String("TABLE UNKNOWN")))
        return info(QStringLiteral("A Tabela \"") + nameAfter(m, QStringLiteral("TABLE UNKNOWN")) +
                        QStringLiteral("\" não foi encontrada no banco de dados !! ") +
                        updateBlock(),
                    kStructure);
    if (upper.contains(QLatin1String("COLUMN UNKNOWN")))
        return info(QStringLiteral("O Campo \"") + nameAfter(m, QStringLiteral("COLUMN UNKNOWN")) +
                        QStringLiteral("\" não foi encontrado na tabela !! ") + updateBlock(),
                    kStructure);
    if (upper.contains(QLatin1String("UNABLE TO COMPLETE")))
        return reconnectReport(m);
    // The generic fallback, which like dataAccess prefers personText over the raw message.
    return info(QStringLiteral("O seguinte erro ocorreu...\rErro:") +
                (error.personText.isEmpty() ? m : error.personText));
}

// One entry of kCodeRules: the Portuguese text for a Firebird error code, and whether the original
// message is appended after it.
struct CodeRule
{
    int code;
    const char *text; // Portuguese message
    bool appendMessage;
};

// Searched linearly by firebirdCode. Each code appears once, so at most one rule applies.
const CodeRule kCodeRules[] = {
    {335544321, "Expressão numérica inválida ou string truncada. Contate Suporte", false},
    {335544324, "Endereço inválido para o Banco de dados. Conexão não está Ativa", true},
    {335544346, "Tabelas de Sistema Corrompidas", false},
    {335544363, "Operação inválida. Transação inválida ou Nula. Reinicie o Computador ", false},
    {335544375,
     "O serviço do servidor de banco de dados (Firebird) não está em execução.\r\rCausas "
     "prováveis:\r- o servidor foi desligado ou reiniciado;\r- o serviço do Firebird foi parado "
     "ou não foi iniciado;\r- a rede entre esta estação e o servidor está fora do ar.\r\rContate "
     "o responsável pela rede.",
     false},
    {335544402, "Internal ERROR. ", true},
    {335544404,
     "Foi detectada uma corrupção na base de dados!\r\rAnote o módulo que estava em uso e a "
     "operação que estava fazendo e entre em contato com o suporte técnico antes de continuar.",
     false},
    {335544415, "Internal ERROR. ", true},
    {335544451,
     "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo "
     "atualizado por outro Usuário",
     false},
    {335544466,
     "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não "
     "foram excluídos",
     false},
    {335544472, "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador",
     true},
    {335544517, "Exceção encontrata no banco de dados. ", true},
    {335544531, "Voce não pode entrar com um Registro NULO.", false},
    {335544665, "Chave Primária já existente. Regitro não pode ser duplicado", false},
    {335544676, "Falta de Memória no Servidor Interbase", false},
    {335544706, "O Nome do Servidor não foi Encontrado ", true},
    {335544721, "O servidor de rede selecionado no SetupServer não foi encontrado ", true},
    {335544722, "Erro na Conexão de Rede Local ", true},
    {335544726, "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede", false},
    {335544741,
     "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na "
     "\rlocalidade selecionada ou tente mais tarde.",
     false},
    {335544751, "O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido",
     false},
    {335544753, "Usuário Já Existente no Interbase", false},
    {335544754, "Erro Adicionando Usuário", false},
    {335544755, "Erro Modificando dados do Usuário", false},
    {335544756, "Erro deletando Usuário do Servidor Interbase", false},
};

// Firebird's own texts of the coded errors (the start of each, before any argument).
struct CodeText
{
    int code;
    const char *text;
};

// firebirdCodeFromText matches these texts anywhere in a message, ignoring case. 335544415 and
// 335544517 have no text here, so that function never returns the first and returns the second
// only through the user-exception pattern.
const CodeText kCodeTexts[] = {
    {335544321, "arithmetic exception, numeric overflow, or string truncation"},
    {335544324, "invalid database handle"},
    {335544346, "corrupt system table"},
    {335544363, "no transaction for request"},
    {335544375, "unavailable database"},
    {335544402, "internal error"},
    {335544404, "database corrupted"},
    {335544451, "update conflicts with concurrent update"},
    {335544466, "violation of FOREIGN KEY constraint"},
    {335544472, "Your user name and password are not defined"},
    {335544531, "Column used in a PRIMARY constraint must be NOT NULL"},
    {335544665, "violation of PRIMARY or UNIQUE KEY constraint"},
    {335544676, "sort error: not enough memory"},
    {335544706, "The specified name was not found in the hosts file"},
    {335544721, "Unable to complete network request to host"},
    {335544722, "Failed to establish a connection"},
    {335544726, "Error reading data from the connection"},
    {335544741, "connection lost to database"},
    {335544751, "The network protocol specified is invalid"},
    {335544753, "The user name specified was not found in the security database"},
    {335544754, "An error occurred while attempting to add the user"},
    {335544755, "An error occurred while attempting to modify the user record"},
    {335544756, "An error occurred while attempting to delete the user record"},
};

} // namespace

std::optional<Report> firebirdCode(int code, const QString &message)
{
    // The first rule with the same code gives the report. An appended message follows the text
    // with no separator beyond the text's own trailing space. An unknown code gives no value.
    for (const CodeRule &rule : kCodeRules) {
        if (rule.code != code)
            continue;
        QString text = QString::fromUtf8(rule.text);
        if (rule.appendMessage)
            text += message;
        return info(text);
    }
    return std::nullopt;
}

int firebirdCodeFromText(const QString &text)
{
    // The text found earliest in the message decides the code. A message starting "violation of
    // FOREIGN KEY constraint" gives 335544466 even if "internal error" appears later. No match
    // returns 0, which fromException treats as uncoded.
    int found = 0;
    qsizetype first = -1;
    for (const CodeText &entry : kCodeTexts) {
        const qsizetype at = text.indexOf(QLatin1String(entry.text), 0, Qt::CaseInsensitive);
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
            found = entry.code;
        }
    }
    // A user exception raised by a procedure or trigger: "exception 3 - NAME - text".
    static const QRegularExpression userException(QStringLiteral("(^|[\\s-])exception \\d+"));
    // The pattern needs "exception" and a number, at the start or after whitespace or a dash. It
    // wins only when it comes before every table text, and then gives the code of the
    // database-exception rule in kCodeRules.
    const QRegularExpressionMatch m = userException.match(text);
    if (m.hasMatch() && (first < 0 || m.capturedStart() < first))
        found = 335544517;
    return found;
}

std::optional<Report> appException(const Error &error)
{
    // AccessViolation yields no report. The return after the switch covers a source value outside
    // the listed cases.
    switch (error.source) {
    case Source::FirebirdClient:
        return firebirdCode(error.code, error.message);
    case Source::DataAccess:
        return dataAccess(error);
    case Source::Conversion:
        return info(QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados "
                                   "estão dentro da faixa permitida! O seguinte Erro Ocorreu:") +
                    error.message);
    case Source::AccessViolation:
        return std::nullopt;
    case Source::Other:
        return other(error);
    }
    return std::nullopt;
}

Error fromException(const std::exception_ptr &error)
{
    Error result;
    try {
        std::rethrow_exception(error);
    } catch (const SicomError &e) {
        // The detail is matched when present and the message otherwise. The message itself is kept
        // as personText, shown when no rule fits.
        const QString text = e.detail().isEmpty() ? e.message() : e.detail();
        result.message = text;
        result.personText = e.message();
        const int code = firebirdCodeFromText(text);
        // This check comes before the code lookup, so such a message goes to the dataset-layer
        // rules and their reconnect report. That happens even though kCodeTexts also lists a text
        // starting "Unable to complete" for 335544721.
        if (text.contains(QLatin1String("UNABLE TO COMPLETE"), Qt::CaseInsensitive)) {
            result.source = Source::DataAccess;
        } else if (code != 0) {
            result.source = Source::FirebirdClient;
            result.code = code;
        } else if (text.contains(QLatin1String("TABLE UNKNOWN"), Qt::CaseInsensitive) ||
                   text.contains(QLatin1String("COLUMN UNKNOWN"), Qt::CaseInsensitive)) {
            // An unknown table or column goes to other, which names it; any remaining text goes to
            // dataAccess.
            result.source = Source::Other;
        } else {
            result.source = Source::DataAccess;
        }
    } catch (const std::invalid_argument &e) {
        // invalid_argument and out_of_range derive from std::exception, so these handlers must
        // come before the general one for them to count as conversion failures.
        result.source = Source::Conversion;
        result.message = QString::fromLocal8Bit(e.what());
    } catch (const std::out_of_range &e) {
        result.source = Source::Conversion;
        result.message = QString::fromLocal8Bit(e.what());
    } catch (const std::exception &e) {
        result.source = Source::Other;
        result.message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        result.source = Source::Other;
        result.message = QStringLiteral("Erro desconhecido.");
    }
    return result;
}

QString logText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const SicomError &e) {
        // Log form is "message | detail [where]", with the detail part left out when empty.
        QString text = e.message();
        if (!e.detail().isEmpty())
            text += QStringLiteral(" | ") + e.detail();
        return text + QStringLiteral(" [") + e.where() + QLatin1Char(']');
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("exceção desconhecida");
    }
}

QString Tratar_Erro_RETORNA(qsizetype i, const QString &msg)
{
    // An index outside the message gives just a line break.
    if (i < 0 || i >= msg.size())
        return QStringLiteral("\r");
    // With i at the F of `FK_ITEM" on table`, the excerpt is \rFK_ITEM" and includes the next
    // double quote. Without a quote it runs to the end of the message.
    const qsizetype quote = msg.indexOf(QLatin1Char('"'), i);
    const qsizetype end = quote < 0 ? msg.size() : quote + 1;
    return QStringLiteral("\r") + msg.mid(i, end - i);
}

QList<Report> Tratar_Erro(const QString &msg, const BlockLookup &lookup)
{
    // Unlike dataAccess, the checks below are not exclusive: each matching case adds its own
    // report, so one message can give several. The fallback report is added only when none
    // matched.
    const QString upper = msg.toUpper();
    const QString attention = QStringLiteral("Atenção!!! \r\r");
    auto error = [](const QString &text) {
        return Report{kError, text, Kind::Error, Action::None};
    };
    QList<Report> reports;

    // A deadlock ends the handling at once with a single warning that asks to quit.
    if (upper.contains(QLatin1String("DEADLOCK"))) {
        reports << Report{
            kAttention,
            QStringLiteral("Ocorreram Problemas e o sistema será finalizado!\r\rTente "
                           "novamente! Se persistir o problema entre em contato com "
                           "seu representante ou suporte técnico, informando o "
                           "problema abaixo.\r\rDescrição do problema: \r") +
                msg,
            Kind::Warning, Action::Quit};
        return reports;
    }
    // Positions are found on the original message, ignoring case, so Tratar_Erro_RETORNA cuts its
    // excerpt from that same text.
    const qsizetype anulado =
        msg.indexOf(QLatin1String("VALOR_MENOR_ANULADO"), 0, Qt::CaseInsensitive);
    if (anulado >= 0)
        reports << error(attention +
                         QStringLiteral("Erro de checagem! Com essa alteração o valor poderá "
                                        "ficar negativo devido já existir uma anulação! \rA "
                                        "Operação será cancelada.\r\r Checagem:") +
                         Tratar_Erro_RETORNA(anulado, msg));
    const qsizetype fk = msg.indexOf(QLatin1String("FK_"), 0, Qt::CaseInsensitive);
    if (fk >= 0)
        reports << error(attention +
                         QStringLiteral("Existem Registros que dependem do Registro que você "
                                        "está tentando alterar ou excluir...\rA Operação será "
                                        "cancelada.\r\r Erro de chave estrangeira:") +
                         Tratar_Erro_RETORNA(fk, msg));
    // The message is shown upper-cased in this report and in the unknown-column one.
    if (upper.contains(QLatin1String("UNIQUE INDEX")) || upper.contains(QLatin1String("PK_")))
        reports << error(attention +
                         QStringLiteral("Violação de Chave Primária! Registro já "
                                        "Existe...\r\rA Operação será cancelada.\r") +
                         upper);
    if (upper.contains(QLatin1String("MUST HAVE A VALUE")))
        reports << error(attention +
                         QStringLiteral("Campo de Preenchimento Obrigatório!!!\r\rFavor "
                                        "Informar um Valor"));
    if (upper.contains(QLatin1String("COLUMN UNKNOWN")))
        reports << error(attention +
                         QStringLiteral("Campo não encontrado na Tabela do Banco de "
                                        "Dados...\rEfetuar Atualização do ESTRUTOR...\r\rPode "
                                        "ser Necessário Atualizar o Banco do Exercicio "
                                        "Anterior\r\rErro Campo Não Encontrado:") +
                         upper);
    // These phrases are matched on the upper-cased copy. QString::toUpper also upper-cases
    // accented letters such as ç and ã, so the literals are written in upper case too.
    if (upper.contains(QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!")) ||
        upper.contains(QStringLiteral("FALHA CATASTRÓFICA"))) {
        // With no lookup, or a lookup that cannot read the lock, this case adds nothing and the
        // fallback report below is used. A database that is not blocked shows the raw message
        // alone.
        const std::optional<DatabaseBlock> block = lookup ? lookup() : std::nullopt;
        if (block) {
            if (!block->blocked)
                reports << error(msg);
            else
                reports << error(attention +
                                 QStringLiteral("Operação não permitida, banco de dados "
                                                "bloqueado para manutenção!\r\rA Operação será "
                                                "cancelada.\r\rUsuário responsável pelo "
                                                "bloqueio: ") +
                                 block->user + QStringLiteral("\rMensagem do usuário: ") +
                                 block->message + QStringLiteral("\r\rErro:") + msg);
        }
    }
    if (reports.isEmpty())
        reports << error(QStringLiteral("Ocorreram Problemas...\r") + msg);
    return reports;
}

QString displayText(const QString &text)
{
    QString result = text;
    // \r\n is replaced first so a Windows line end becomes one \n, not two.
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

} // namespace ErrorTranslation
