/*
 * Prints the installation's configuration paths and then a summary of its database: the client
 * record, the highest schema script number and the list of entities. The path lines come only from
 * Settings and are written before the database is opened, so they still appear when opening or
 * querying fails. Any SicomError from the database stage ends the command with an
 * environment-failure exit code.
 */
#include "cli/Commands.h"

#include "cli/CliCommon.h"
#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/Settings.h"
#include "data/Sql.h"

#include <QFileInfo>

// "info": where the installation is and what its database holds.
int runInfo(QStringList args)
{
    const Settings settings = Cli::settingsFrom(args);
    // Whatever Cli::settingsFrom leaves in args is an unknown option, reported before anything is
    // printed.
    if (!args.isEmpty()) {
        Cli::err() << "Opção desconhecida: " << args.first() << "\n";
        return Cli::UsageError;
    }
    QTextStream &out = Cli::out();
    out << "Arquivo de configuração: " << settings.iniPath()
        << (QFileInfo::exists(settings.iniPath()) ? "" : " (não encontrado)") << "\n"
        << "Exercício: " << settings.ano() << "\n"
        << "Base de dados: " << settings.databasePath()
        << (settings.serverMode() ? " (servidor)" : " (local, embarcada)") << "\n"
        << "Pasta do exercício: " << settings.CaminhoDB(QStringLiteral("D")) << "\n"
        << "Tabelas do tribunal: " << settings.CaminhoDB(QStringLiteral("TD")) << "\n"
        << "Pasta de dados do usuário: " << Settings::userDataDir() << "\n";
    try {
        QSqlDatabase db = Connection::open(settings);
        const ResultSet client = Sql::select(
            db, QStringLiteral("SELECT MEXER, COD_MUNIC, CLNT1 FROM CADCLI"));
        // Only the first CADCLI row is read; an empty table skips the client line rather than
        // failing.
        if (!client.isEmpty())
            out << "Cliente: " << client.text(0, QStringLiteral("CLNT1")).trimmed()
                << " (município " << client.text(0, QStringLiteral("COD_MUNIC")) << ", exercício "
                << client.text(0, QStringLiteral("MEXER")) << ")\n";
        out << "Versão da estrutura: "
            << Sql::scalar(db, QStringLiteral("SELECT MAX(NROSCRIPT) FROM VERSAO")).toString()
            << "\n";
        const ResultSet entities = Sql::select(
            db, QStringLiteral("SELECT EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO_TCE "
                               "FROM TABEMPRESA ORDER BY EMPRESA"));
        out << "Entidades:\n";
        for (int i = 0; i < entities.size(); ++i)
            out << "  " << entities.text(i, QStringLiteral("EMPRESA")) << " - "
                << entities.text(i, QStringLiteral("NOME")).trimmed() << " (órgão "
                << entities.text(i, QStringLiteral("CODAUDESP")) << ", unidade "
                << entities.text(i, QStringLiteral("COD_UNID")) << ", tipo "
                << entities.text(i, QStringLiteral("TIPO_TCE")) << ")\n";
        // Reached only when every query succeeded; the error path returns without this call.
        Connection::close();
    } catch (const SicomError &e) {
        Cli::err() << e.message() << "\n";
        // The detail line is printed only when the error carries one.
        if (!e.detail().isEmpty())
            Cli::err() << "  " << e.detail() << "\n";
        return Cli::EnvironmentFailure;
    }
    return Cli::Success;
}
