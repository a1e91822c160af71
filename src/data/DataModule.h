#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class Interaction;

// Small services every window and report relies on: the user-action log, the report header,
// the signature check, entity groups and the one-statement helper.
namespace DataModule {

// Appends one row to the user-action log LOG. `t` is the action code: "I" included, "A" altered,
// "E" excluded, "X" reversed, "P" paid, "AN" annulled. `onde` is the register, `qual` the key.
// `usuario` is the suite's logged-in user (settings LOGIN/Usuario). Throws SicomError.
void acao(const QSqlDatabase &db, const QString &usuario, const QString &t, const QString &onde,
          const QString &qual);

// The header printed on reports: the entity's own name, address and CNPJ when it prints under
// its own name (MNOME = "T"), else the installation's.
struct ReportHeader
{
    QString nomeEntidade;
    QString enderecoEntidade;
    QString cnpjEntidade;
};
ReportHeader Retorna_Entidade(const QSqlDatabase &db, int entidade);

// True when the report may go on: the entity (code normalised to an integer text) has a row in
// the signature file ASSINATURA_RELATORIO.XML of the year's folder, or the user chose not to
// define signatures now. False when the user answered Yes (the caller opens the signature
// register). The file is created empty when missing.
bool VerificaAssinatura(const QString &yearFolder, const QString &codEmp,
                        Interaction &interaction);

// Entity codes of an entity group, as "(1,2,5) " for an IN list, or "" for an empty group.
QString ACHA_GRUPO(const QSqlDatabase &db, int grupo);
// Entity codes of a group as a dataset filter on `campo`: "( (campo = 1 )  OR (campo = 2 ) )".
QString ACHA_GRUPO_XML(const QSqlDatabase &db, const QString &campo, int grupo);

// Runs one statement that returns no rows. A failure shows "Erro no processo de gravação do
// registro.\rTente Novamente!" and returns false, so that no caller reports success after it.
bool ExecSQL(const QSqlDatabase &db, const QString &sql, const QVariantList &params,
             Interaction &interaction);

// Fields of the signature file.
QString signatureFileName();

} // namespace DataModule
