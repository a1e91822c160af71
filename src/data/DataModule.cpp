/*
 * Small database and report services built on Sql::select and Sql::execute. They cover an
 * action-log insert stamped with the server's clock, the report-header lookup, a search for the
 * entity's row in the year's signature table, and entity-group codes rendered as an SQL IN list or
 * a dataset filter. Both group functions share one query helper. If the signature table file is
 * missing, DataPacket creates it first. SicomError from the SQL helpers propagates everywhere
 * except in ExecSQL.
 */
#include "data/DataModule.h"

#include "common/FileNames.h"
#include "common/SicomError.h"
#include "data/DataPacket.h"
#include "data/Interaction.h"
#include "data/Sql.h"

#include <QDir>
#include <QFileInfo>

namespace DataModule {

namespace {

// No ORDER BY is given, so the codes come in whatever order the engine returns them.
QList<qint64> groupMembers(const QSqlDatabase &db, int grupo)
{
    const ResultSet rs = Sql::select(
        db, QStringLiteral("select EMPRESA from TABEMPREL WHERE GRUPO = ?"), {grupo});
    QList<qint64> codes;
    for (int i = 0; i < rs.size(); ++i)
        codes << rs.integer(i, QStringLiteral("EMPRESA"));
    return codes;
}

// Builds the blank signature table: a six-character entity code, then for each of the three
// positions a print flag, name, role, CPF and an i4 type; widths only become WIDTH attributes.
DataPacket emptySignatures()
{
    const QString text = QStringLiteral("string");
    QList<DataPacketField> fields{{QStringLiteral("COD_EMPRESA"), text, 6, {}}};
    for (const char *side : {"ESQUERDA", "CENTRO", "DIREITA"}) {
        const QString s = QString::fromLatin1(side);
        fields << DataPacketField{QStringLiteral("FAZ_") + s, QStringLiteral("boolean"), 0, {}};
        fields << DataPacketField{QStringLiteral("NOME_") + s, text, 200, {}};
        fields << DataPacketField{QStringLiteral("CARGO_") + s, text, 200, {}};
        fields << DataPacketField{QStringLiteral("CPF_") + s, text, 20, {}};
        fields << DataPacketField{QStringLiteral("TIPO_") + s, QStringLiteral("i4"), 0, {}};
    }
    return DataPacket(fields);
}

} // namespace

QString signatureFileName()
{
    return QStringLiteral("ASSINATURA_RELATORIO.XML");
}

void acao(const QSqlDatabase &db, const QString &usuario, const QString &t, const QString &onde,
          const QString &qual)
{
    // Lookup is exact and case-sensitive; an unknown code leaves the action text empty, and the
    // row is still inserted.
    static const QList<QPair<QString, QString>> actions{
        {QStringLiteral("I"), QStringLiteral("INCLUIU ")},
        {QStringLiteral("A"), QStringLiteral("ALTEROU ")},
        {QStringLiteral("E"), QStringLiteral("EXCLUIU ")},
        {QStringLiteral("X"), QStringLiteral("ESTORNOU")},
        {QStringLiteral("P"), QStringLiteral("PAGOU")},
        {QStringLiteral("AN"), QStringLiteral("ANULOU")}};
    QString action;
    for (const auto &[code, text] : actions)
        if (code == t)
            action = text;
    // The date and time come from the database server, not the workstation.
    const ResultSet now = Sql::select(
        db, QStringLiteral("SELECT CURRENT_TIME HORA,CURRENT_DATE DIA FROM RDB$DATABASE"));
    // User, register and key are cut to 40, 50 and 40 characters; longer values are shortened, not
    // rejected.
    Sql::execute(db,
                 QStringLiteral("INSERT INTO LOG (USUARIO,DATA,HORA,ACAO,TIPO,CODIGO) "
                                "VALUES (?,?,?,?,?,?)"),
                 {usuario.left(40), now.value(0, QStringLiteral("DIA")),
                  now.value(0, QStringLiteral("HORA")), action, onde.left(50), qual.left(40)});
}

ReportHeader Retorna_Entidade(const QSqlDatabase &db, int entidade)
{
    ReportHeader header;
    const ResultSet entity =
        Sql::select(db, QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"), {entidade});
    // The entity's own data is used only when its row exists and MNOME trims to exactly "T";
    // otherwise, including an unknown code, the first CADCLI row is used.
    if (!entity.isEmpty() && entity.text(0, QStringLiteral("MNOME")).trimmed() == QLatin1String("T")) {
        header.nomeEntidade = entity.text(0, QStringLiteral("NOME")).trimmed();
        const QString codTce = entity.text(0, QStringLiteral("COD_TCE")).trimmed();
        // Example: NOME "Prefeitura" and COD_TCE "123" give "Prefeitura  (Cód. TCE - 123)".
        if (!codTce.isEmpty())
            header.nomeEntidade += QStringLiteral("  (Cód. TCE - ") + codTce + QLatin1Char(')');
        header.enderecoEntidade = entity.text(0, QStringLiteral("ENDERECO")).trimmed();
        header.cnpjEntidade = entity.text(0, QStringLiteral("CGC")).trimmed();
        return header;
    }
    const ResultSet client = Sql::select(db, QStringLiteral("SELECT * FROM CADCLI"));
    if (!client.isEmpty()) {
        header.nomeEntidade = client.text(0, QStringLiteral("CLNT1")).trimmed();
        header.enderecoEntidade = client.text(0, QStringLiteral("ENDERE")).trimmed();
        header.cnpjEntidade = client.text(0, QStringLiteral("CGC")).trimmed();
    }
    return header;
}

bool VerificaAssinatura(const QString &yearFolder, const QString &codEmp,
                        Interaction &interaction)
{
    const QString path = FileNames::findOrNew(yearFolder, signatureFileName());
    DataPacket signatures;
    // When the file is missing, it is saved as the blank table before the search, so the search
    // finds nothing and the question is asked.
    if (QFileInfo::exists(path)) {
        signatures = DataPacket::load(path);
    } else {
        signatures = emptySignatures();
        signatures.save(path);
    }
    // "0012" and "12" are the same entity.
    const QString code = QString::number(codEmp.trimmed().rightJustified(4, QLatin1Char('0'))
                                             .toLongLong());
    // Traced: " 0012 " trims to "0012", pads unchanged and becomes "12"; non-numeric text becomes
    // "0". COD_EMPRESA is compared as trimmed text, so a stored "0012" does not match.
    for (const DataPacketRow &row : signatures.rows)
        if (row.value(QStringLiteral("COD_EMPRESA")).trimmed() == code)
            return true;
    Interaction::Question question;
    question.title = QStringLiteral("Definir Assinaturas?");
    question.text = QStringLiteral("Relatório sem Assinatura definida para a Entidade: \"%1\" \n"
                       "Deseja definir as assinaturas agora?\n\n"
                       "Obs.: Caso escolha \"NÃO\" o relatório será apresentado sem as "
                       "assinaturas.")
            .arg(code);
    question.defaultYes = false;
    return !interaction.ask(question);
}

QString ACHA_GRUPO(const QSqlDatabase &db, int grupo)
{
    const QList<qint64> codes = groupMembers(db, grupo);
    // An empty group gives an empty string, which callers must not splice after IN.
    if (codes.isEmpty())
        return QString();
    QStringList texts;
    for (qint64 code : codes)
        texts << QString::number(code);
    // Example: members 1, 2 and 5 give "(1,2,5) ", with a trailing space for the SQL that follows.
    return QLatin1Char('(') + texts.join(QLatin1Char(',')) + QStringLiteral(") ");
}

QString ACHA_GRUPO_XML(const QSqlDatabase &db, const QString &campo, int grupo)
{
    const QList<qint64> codes = groupMembers(db, grupo);
    if (codes.isEmpty())
        return QString();
    // Traced with campo "EMP" and members 1, 2: "( (EMP = 1 ) " plus " OR (EMP = 2 ) ", trimmed,
    // plus " )" gives "( (EMP = 1 )  OR (EMP = 2 ) )". campo is inserted as given, unquoted.
    QString filter = QStringLiteral("( (") + campo + QStringLiteral(" = ")
                     + QString::number(codes.first()) + QStringLiteral(" ) ");
    for (int i = 1; i < codes.size(); ++i)
        filter += QStringLiteral(" OR (") + campo + QStringLiteral(" = ")
                  + QString::number(codes.at(i)) + QStringLiteral(" ) ");
    return filter.trimmed() + QStringLiteral(" )");
}

bool ExecSQL(const QSqlDatabase &db, const QString &sql, const QVariantList &params,
             Interaction &interaction)
{
    // Only SicomError is caught, and its detail is neither shown nor logged here; other exceptions
    // pass through.
    try {
        Sql::execute(db, sql, params);
        return true;
    } catch (const SicomError &) {
        interaction.showMessage(
            QStringLiteral("Erro no processo de gravação do registro.\rTente Novamente!"),
            QStringLiteral("Atenção"), Interaction::MessageKind::Error);
        return false;
    }
}

} // namespace DataModule
